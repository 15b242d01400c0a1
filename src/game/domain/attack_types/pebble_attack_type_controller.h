#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "common/big_numbers/big_double.h"
#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/processing_pipelines/processing_pipeline_stat.h"
#include "core/rx/observable.h"
#include "core/rx/subject.h"
#include "core/rx/subscription.h"
#include "engine/math/rect.h"
#include "game/domain/anomalies/weakspot_controller.h"
#include "game/domain/attack_types/derived_stat_value.h"
#include "game/domain/attacks/attacks_controller.h"
#include "game/domain/target/morvantis_controller.h"

namespace px::attack_types {

class IPebbleAttackTypeController {
public:
    virtual ~IPebbleAttackTypeController() = default;
    // Where pebbles split.
    virtual rx::Observable<Vec2> OnPebbleSplit() const = 0;
};

// The stats of the pebbles' after-effects.
struct PebbleStats {
    template <typename T>
    using Stat = std::shared_ptr<processing_pipelines::ProcessingPipelineStat<T>>;
    Stat<float> splitChance;
    Stat<float> explosionChance;
    Stat<BigDouble> explosionDamage;
    Stat<int32_t> maxSplitCount;
    Stat<int32_t> explosionSplitAmountRequired;
    Stat<float> anomalyCountSplitChanceBonus;
    Stat<BigDouble> splitDamage;
};

// Tracks every pebble in flight with its generation. An arriving pebble may split into a smaller one that flies
// from the hit point to another point of the target, or, once it has split often enough, burst into an explosion.
// Must subscribe before the first pebble is filed.
class PebbleAttackTypeController final : public IPebbleAttackTypeController,
                                         public initializables::IInitializable,
                                         public dependency_injection::IDisposable {
public:
    // World units per second of a split pebble.
    static constexpr float SplitAttackMovementSpeed = 10;

    PebbleAttackTypeController(std::shared_ptr<attacks::IAttacksController> attacks,
                               std::shared_ptr<anomalies::IWeakspotController> weakspots,
                               std::shared_ptr<target::IMorvantisController> target, PebbleStats stats);

    rx::Observable<Vec2> OnPebbleSplit() const override { return onPebbleSplit_.AsObservable(); }

    void Initialize() override;
    void Dispose() override;

    // The pebbles tracked now.
    size_t ActivePebbleCount() const { return splitCounts_.size(); }

private:
    void OnAttackAdded(attacks::AttackBatch batch);
    void OnHit(attacks::AttackBatch batch);

    std::shared_ptr<attacks::IAttacksController> attacks_;
    std::shared_ptr<anomalies::IWeakspotController> weakspots_;
    std::shared_ptr<target::IMorvantisController> target_;
    PebbleStats stats_;
    DerivedStatValue<float, float> splitChance_;
    DerivedStatValue<int32_t, int32_t> maxSplitCount_;
    DerivedStatValue<float, float> explosionChance_;
    DerivedStatValue<int32_t, int32_t> explosionSplitAmountRequired_;
    DerivedStatValue<float, float> anomalyCountSplitChanceBonus_;
    // The generation of every pebble in flight: 0 for a fired one, its parent's + 1 for a split.
    std::unordered_map<const attacks::Attack*, int32_t> splitCounts_;
    rx::Subject<Vec2> onPebbleSplit_;
    rx::SubscriptionBag subscriptions_;
};

}  // namespace px::attack_types
