#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "common/processing_pipelines/modifier_handle.h"
#include "common/processing_pipelines/processing_pipeline_stat_property.h"
#include "common/ticks/tickable.h"
#include "core/rx/property.h"
#include "core/rx/subscription.h"
#include "game/domain/attacks/attacks_controller.h"
#include "game/domain/ships/building.h"
#include "game/domain/target/morvantis_controller.h"

namespace px::ships {

class IRocketHubBuilding : public virtual IBuilding {
public:
    // Time since the last rocket over the rocket interval; not clamped, so a long tick shows more than 1.
    virtual const rx::ReadOnlyProperty<float>& ProgressToNextAttack() const = 0;
};

template <class T>
using StatPropertyPtr = std::shared_ptr<processing_pipelines::ProcessingPipelineStatProperty<T>>;

// Fires explosion rockets at random points of the target at a stat-driven rate. Each of its own rockets that hits
// may add a second explosion near the impact and throws a ring of pebbles outward. Needs the runtime's random
// source.
class RocketHubBuilding final : public Building, public IRocketHubBuilding, public ticks::ITickable {
public:
    static constexpr float DoubleExplosionOffsetRadius = 0.5f;
    static constexpr float PebbleOffsetRadius = 0.75f;
    static constexpr float PebbleTimeToHitTarget = 0.5f;
    static constexpr std::string_view EngineerItemId = "rocket-hub-engineer";
    static constexpr std::string_view DoubleExplosionPresentationId = "RocketDoubleExplosion";
    static constexpr std::string_view PebblePresentationId = "PebbleSplit";

    struct Stats {
        StatPropertyPtr<BigDouble> damage;
        StatPropertyPtr<float> ticksPerSecond;
        StatPropertyPtr<float> doubleExplosionChance;
        StatPropertyPtr<BigDouble> doubleExplosionDamage;
        StatPropertyPtr<int32_t> onHitPebbleCount;
        StatPropertyPtr<BigDouble> onHitPebbleDamage;
    };

    RocketHubBuilding(std::shared_ptr<const RocketHubBuildingConfig> config,
                      prestige::PrestigeBuildingConfig prestigeConfig,
                      std::shared_ptr<inventory::IInventoryItemCollection> inventory,
                      std::shared_ptr<attacks::IAttacksController> attacks, std::vector<LevelUpgradePtr> upgrades,
                      Stats stats, std::shared_ptr<target::IMorvantisController> target, int32_t savedTier,
                      int32_t savedPrestigeLevel);
    ~RocketHubBuilding() override;

    const rx::ReadOnlyProperty<float>& ProgressToNextAttack() const override { return progressToNextAttack_; }
    void Tick(float deltaTimeInSeconds) override;
    // Feeds the configured damage and rate into the stats and starts reacting to hits.
    void Initialize() override;
    void Dispose() override;

private:
    void OnHit(attacks::AttackBatch batch);

    std::shared_ptr<const RocketHubBuildingConfig> rocketConfig_;
    std::shared_ptr<attacks::IAttacksController> attacks_;
    std::shared_ptr<target::IMorvantisController> target_;
    Stats stats_;
    rx::Property<float> progressToNextAttack_{0.0f};
    float attackTimer_ = 0;
    std::optional<rx::DerivedProperty<BigDouble>> engineerBonus_;
    std::vector<processing_pipelines::ModifierHandle> modifiers_;
    rx::SubscriptionBag subscriptions_;
};

}  // namespace px::ships
