/*
 * Declares a ship that alternates between bursts of shots and reloading, along with the read-only
 * view of it that other code can watch. The view's reload flag and both progress values come
 * straight from phases_, so there is no second copy to keep in step with the burst. Tiers, prices
 * and prestige stay with the Building base, while ticking, stats and attacks are this class's own.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "common/processing_pipelines/modifier_handle.h"
#include "common/ticks/tickable.h"
#include "core/rx/property.h"
#include "game/domain/attacks/attacks_controller.h"
#include "game/domain/ships/attack_building.h"
#include "game/domain/ships/building.h"
#include "game/domain/ships/burst_phases.h"

namespace px::ships {

// Inherits IBuilding virtually, as Building does, so the ship below has a single IBuilding part
// and Building's overrides serve this view too. Without that, converting the ship to IBuilding
// would be ambiguous.
class IAsteroidDrillBuilding : public virtual IBuilding {
public:
    virtual const AsteroidDrillBuildingConfig& DrillConfig() const = 0;
    virtual const rx::ReadOnlyProperty<Vec2>& Position() const = 0;
    virtual const rx::ReadOnlyProperty<bool>& IsReloading() const = 0;
    virtual const rx::ReadOnlyProperty<float>& ReloadProgress() const = 0;
    virtual const rx::ReadOnlyProperty<float>& AttackProgress() const = 0;
};

// The drill starts in its attack phase and fires one shot every 1 ÷ N seconds until its N shots are out and the
// attack duration has passed, then reloads. Each driller adds shots; its whole base damage follows the prestige
// row. Needs the runtime's random source, which places the idle bob's phase.
class AsteroidDrillBuilding final : public Building, public IAsteroidDrillBuilding, public ticks::ITickable {
public:
    static constexpr Vec2 AttackOffset{0.0f, -1.05f};
    static constexpr std::string_view DrillerItemId = "asteroid-drill-driller";

    struct Stats {
        StatPropertyPtr<BigDouble> damage;
        StatPropertyPtr<int32_t> ticksPerAttackDuration;
        StatPropertyPtr<float> attackDuration;
        StatPropertyPtr<float> cooldownDuration;
    };

    // Attacks and stats come before the upgrades here, unlike in AttackBuilding's constructor.
    AsteroidDrillBuilding(std::shared_ptr<const AsteroidDrillBuildingConfig> config,
                          prestige::PrestigeBuildingConfig prestigeConfig,
                          std::shared_ptr<inventory::IInventoryItemCollection> inventory,
                          std::shared_ptr<attacks::IAttacksController> attacks, Stats stats,
                          std::vector<LevelUpgradePtr> upgrades, int32_t savedTier, int32_t savedPrestigeLevel);
    ~AsteroidDrillBuilding() override;

    const AsteroidDrillBuildingConfig& DrillConfig() const override { return *drillConfig_; }
    const rx::ReadOnlyProperty<Vec2>& Position() const override { return position_; }
    const rx::ReadOnlyProperty<bool>& IsReloading() const override { return phases_.IsReloading(); }
    const rx::ReadOnlyProperty<float>& ReloadProgress() const override { return phases_.ReloadProgress(); }
    const rx::ReadOnlyProperty<float>& AttackProgress() const override { return phases_.AttackProgress(); }

    void Initialize() override;
    void Dispose() override;
    void Tick(float deltaTimeInSeconds) override;

private:
    // Kept beside Building's pointer because that one is private and typed as the base
    // BuildingConfig.
    std::shared_ptr<const AsteroidDrillBuildingConfig> drillConfig_;
    std::shared_ptr<attacks::IAttacksController> attacks_;
    Stats stats_;
    rx::Property<Vec2> position_;
    // False opens with a burst; AttackBuilding passes true and waits out a cooldown first.
    BurstPhases phases_{false};
    IdleBob bob_;
    std::optional<rx::DerivedProperty<BigDouble>> damage_;
    std::optional<rx::DerivedProperty<int32_t>> shots_;
    // Declared last, so on destruction the handles go before damage_ and shots_.
    std::vector<processing_pipelines::ModifierHandle> modifiers_;
};

}  // namespace px::ships
