#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "common/big_numbers/big_double.h"
#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/processing_pipelines/modifier_handle.h"
#include "common/processing_pipelines/processing_pipeline_stat.h"
#include "common/processing_pipelines/processing_pipeline_stat_property.h"
#include "core/rx/observable.h"
#include "core/rx/property.h"
#include "core/rx/reactive_list.h"
#include "core/rx/subject.h"
#include "core/rx/subscription.h"
#include "engine/math/rect.h"
#include "game/domain/anomalies/weakspot_config.h"
#include "game/domain/attacks/attacks_controller.h"
#include "game/domain/target/morvantis_controller.h"

namespace px::anomalies {

// One active anomaly. Two may share a position; the id tells them apart.
struct Weakspot {
    uint64_t id = 0;
    Vec2 position{0.0f, 0.0f};

    bool operator==(const Weakspot&) const = default;
};

struct WeakspotTriggeredPresentationData {
    Vec2 position{0.0f, 0.0f};
    // The shards the anomaly's damage earns (its damage through "DamageIncome").
    BigDouble shardAmountEarned;
};

class IWeakspotController {
public:
    virtual ~IWeakspotController() = default;
    virtual const rx::ReactiveList<Weakspot>& ActiveWeakspots() const = 0;
    virtual rx::Observable<WeakspotTriggeredPresentationData> OnWeakspotTriggered() const = 0;
    // Deals the anomaly's attack now. Throws std::logic_error for an id that is not active.
    virtual void TriggerWeakspot(uint64_t weakspotId) = 0;
    // At a random point of the target.
    virtual void AddWeakspot() = 0;
    virtual void AddWeakspot(Vec2 position) = 0;
};

// Anomalies on the target: each deals one "Weakspot" attack when tapped or when its lifetime, counted on the
// engine's frame clock (not the game speed), runs out; a new one may fuse with the nearest one, both triggering at
// once and an explosion following. Lifetimes need the runtime's scheduler, installed before Initialize.
class WeakspotController final : public IWeakspotController,
                                 public initializables::IInitializable,
                                 public dependency_injection::IDisposable {
public:
    template <typename T>
    using Stat = std::shared_ptr<processing_pipelines::ProcessingPipelineStat<T>>;
    template <typename T>
    using StatProperty = std::shared_ptr<processing_pipelines::ProcessingPipelineStatProperty<T>>;

    static constexpr float MorvantisScaleMultiplier = 2;

    // droneHubDamageMultiplier: the damage multiplier of the drone hub's current prestige level.
    WeakspotController(WeakspotConfig config, std::shared_ptr<target::IMorvantisController> target,
                       std::shared_ptr<attacks::IAttacksController> attacks, StatProperty<BigDouble> weakspotDamage,
                       Stat<float> weakspotDuration, Stat<BigDouble> weakspotDurationDamageFactor,
                       Stat<BigDouble> damageIncome, StatProperty<float> weakspotFuseChance,
                       Stat<BigDouble> weakspotFuseExplosionDamage, StatProperty<float> weakspotFuseRadius,
                       const rx::ReadOnlyProperty<BigDouble>& droneHubDamageMultiplier);
    ~WeakspotController() override;

    const rx::ReactiveList<Weakspot>& ActiveWeakspots() const override { return activeWeakspots_; }
    rx::Observable<WeakspotTriggeredPresentationData> OnWeakspotTriggered() const override {
        return onWeakspotTriggered_.AsObservable();
    }
    void TriggerWeakspot(uint64_t weakspotId) override;
    void AddWeakspot() override;
    void AddWeakspot(Vec2 position) override;

    void Initialize() override;
    void Dispose() override;

private:
    struct Lifetime {
        uint64_t id;
        double endsAt;
    };

    // Where the anomaly stands in the active list, which holds them in the order of their ids (ids only grow).
    std::optional<size_t> ActiveIndex(uint64_t id) const;
    float DrawLifetime() const;
    BigDouble DamageForLifetime(float lifetime) const;
    void TriggerDueWeakspots(double now);

    WeakspotConfig config_;
    std::shared_ptr<target::IMorvantisController> target_;
    std::shared_ptr<attacks::IAttacksController> attacks_;
    StatProperty<BigDouble> weakspotDamage_;
    Stat<float> weakspotDuration_;
    Stat<BigDouble> weakspotDurationDamageFactor_;
    Stat<BigDouble> damageIncome_;
    StatProperty<float> weakspotFuseChance_;
    Stat<BigDouble> weakspotFuseExplosionDamage_;
    StatProperty<float> weakspotFuseRadius_;
    rx::DerivedProperty<BigDouble> baseDamage_;
    rx::ReactiveList<Weakspot> activeWeakspots_;
    // A heap, soonest end on top. An anomaly that went off early leaves its entry until that end comes.
    std::vector<Lifetime> lifetimes_;
    std::vector<uint64_t> due_;
    uint64_t nextId_ = 1;
    rx::Subject<WeakspotTriggeredPresentationData> onWeakspotTriggered_;
    rx::Subscription updates_;
    processing_pipelines::ModifierHandle baseDamageModifier_;
};

}  // namespace px::anomalies
