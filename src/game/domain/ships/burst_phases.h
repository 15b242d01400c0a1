#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "core/rx/property.h"

namespace px::ships {

// The reload-then-attack cycle of the drill and the attack ships: a reload until its progress reaches 1, then an
// attack phase that fires `shots` shots, one per interval of time since the last, and ends once the attack
// duration has passed and every shot is out. Main thread; values read at each tick.
class BurstPhases {
public:
    explicit BurstPhases(bool startReloading) : isReloading_(startReloading) {}

    const rx::ReadOnlyProperty<bool>& IsReloading() const { return isReloading_; }
    const rx::ReadOnlyProperty<float>& ReloadProgress() const { return reloadProgress_; }
    const rx::ReadOnlyProperty<float>& AttackProgress() const { return attackProgress_; }

    struct Timing {
        float reloadSeconds;
        float attackSeconds;
        int32_t shots;
        float shotInterval;
        // The drill marks the reload before resetting its progress, the attack ships after.
        bool reloadFlagFirst;
    };

    void Tick(float dt, const Timing& timing, const std::function<void()>& fire) {
        timerSeconds_ += dt;
        if (isReloading_.Value()) {
            reloadProgress_.Set(std::clamp(timerSeconds_ / timing.reloadSeconds, 0.0f, 1.0f));
            if (reloadProgress_.Value() >= 1) {
                isReloading_.Set(false);
                timerSeconds_ = 0;
                attackerTimerSeconds_ = 0;
                attackCount_ = 0;
                attackProgress_.Set(0);
            }
            return;
        }
        attackerTimerSeconds_ += dt;
        attackProgress_.Set(std::clamp(timerSeconds_ / timing.attackSeconds, 0.0f, 1.0f));
        if (attackerTimerSeconds_ >= timing.shotInterval) {
            while (attackCount_ < timing.shots) {
                attackerTimerSeconds_ -= timing.shotInterval;
                fire();
                ++attackCount_;
                if (attackerTimerSeconds_ < timing.shotInterval) break;
            }
        }
        if (attackProgress_.Value() >= 1 && attackCount_ >= timing.shots) {
            if (timing.reloadFlagFirst) isReloading_.Set(true);
            reloadProgress_.Set(0);
            isReloading_.Set(true);
            timerSeconds_ = 0;
        }
    }

private:
    rx::Property<bool> isReloading_;
    rx::Property<float> reloadProgress_{0.0f};
    rx::Property<float> attackProgress_{0.0f};
    float timerSeconds_ = 0;
    float attackerTimerSeconds_ = 0;
    int32_t attackCount_ = 0;
};

// The idle bob: the curve's height at the current point of its cycle, added to the base position.
struct IdleBob {
    float timeSeconds = 0;

    float Step(float dt, float durationSeconds, const std::function<float(float)>& curve) {
        timeSeconds += dt;
        if (!curve || durationSeconds <= 0) return 0;
        return curve(std::fmod(timeSeconds, durationSeconds) / durationSeconds);
    }
};

}  // namespace px::ships
