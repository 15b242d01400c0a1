#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/big_numbers/big_double.h"
#include "engine/math/rect.h"

namespace px::attacks {

class AttacksController;

// How a hit behaves and is drawn. Stored as an int.
enum class AttackType : int32_t { None = 0, Pebble = 1, Anomaly = 2, Explosion = 3, Laser = 4 };

// One hit on its way to the target. Records belong to the attacks controller and are reused once they have
// arrived: whoever keeps one past its hit batch (a projectile view) notes its Generation() when it receives it and
// treats a changed generation as arrived, because the record may already be flying for someone else.
class Attack {
public:
    // Fills every field, with presentation source = source and the target's centre as target position.
    void Set(std::string_view source, AttackType type, const BigDouble& damage, float timeToHitTargetSeconds,
             Vec2 sourcePosition) {
        Set(source, source, type, damage, timeToHitTargetSeconds, sourcePosition, Vec2(0.0f, 0.0f));
    }
    void Set(std::string_view source, std::string_view presentationSource, AttackType type, const BigDouble& damage,
             float timeToHitTargetSeconds, Vec2 sourcePosition, Vec2 targetPosition) {
        this->source = source;
        this->presentationSource = presentationSource;
        this->type = type;
        this->damage = damage;
        this->timeToHitTargetSeconds = timeToHitTargetSeconds;
        this->timeToHitLeftSeconds = timeToHitTargetSeconds;
        this->sourcePosition = sourcePosition;
        this->targetPosition = targetPosition;
    }

    // Counts the record's returns to the free list.
    uint64_t Generation() const { return generation_; }
    // Whether the attack a holder received at that generation has arrived: its time is up, or the record has
    // been recycled since (and may now carry another attack).
    bool HasArrived(uint64_t receivedGeneration) const {
        return generation_ != receivedGeneration || timeToHitLeftSeconds <= 0;
    }

    // A damage source id, one of AttackerIds::All.
    std::string source;
    // The id the views filter on.
    std::string presentationSource;
    AttackType type = AttackType::None;
    BigDouble damage;
    Vec2 sourcePosition{0.0f, 0.0f};
    // (0, 0) is the target's centre.
    Vec2 targetPosition{0.0f, 0.0f};
    float timeToHitTargetSeconds = 0;
    float timeToHitLeftSeconds = 0;

private:
    friend class AttacksController;
    bool inFlight_ = false;
    uint64_t generation_ = 0;
};

}  // namespace px::attacks
