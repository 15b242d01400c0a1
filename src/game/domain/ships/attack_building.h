#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "common/processing_pipelines/modifier_handle.h"
#include "common/ticks/tickable.h"
#include "core/rx/property.h"
#include "game/domain/attacks/attacks_controller.h"
#include "game/domain/ships/building.h"
#include "game/domain/ships/burst_phases.h"
#include "game/domain/ships/rocket_hub_building.h"

namespace px::ships {

// A ship that attacks in bursts: reload, a number of shots, reload again. Locked, it neither moves nor fires.
class IAttackBuilding : public virtual IBuilding {
public:
    virtual const rx::ReadOnlyProperty<bool>& IsReloading() const = 0;
    virtual const rx::ReadOnlyProperty<float>& ReloadProgress() const = 0;
    virtual const rx::ReadOnlyProperty<float>& AttackProgress() const = 0;
    // The ship's world position including its idle bob.
    virtual const rx::ReadOnlyProperty<Vec2>& Position() const = 0;
};

// The general burst ship (solar mirror, anti-matter reactor, laser): N shots spread evenly over the attack
// duration, then a reload for the cooldown; the first burst comes one cooldown after the start. Needs the
// runtime's random source, which places the idle bob's phase.
class AttackBuilding final : public Building, public IAttackBuilding, public ticks::ITickable {
public:
    struct Stats {
        StatPropertyPtr<BigDouble> damagePerAttack;
        StatPropertyPtr<int32_t> attacksPerAttackDuration;
        StatPropertyPtr<float> attackDuration;
        StatPropertyPtr<float> cooldownDuration;
    };

    AttackBuilding(std::shared_ptr<const AttackBuildingConfig> config, prestige::PrestigeBuildingConfig prestigeConfig,
                   std::shared_ptr<inventory::IInventoryItemCollection> inventory,
                   std::vector<LevelUpgradePtr> upgrades, std::shared_ptr<attacks::IAttacksController> attacks,
                   Stats stats, Vec2 startingPosition, Vec2 attackPositionOffset, int32_t savedTier,
                   int32_t savedPrestigeLevel);
    ~AttackBuilding() override;

    const rx::ReadOnlyProperty<bool>& IsReloading() const override { return phases_.IsReloading(); }
    const rx::ReadOnlyProperty<float>& ReloadProgress() const override { return phases_.ReloadProgress(); }
    const rx::ReadOnlyProperty<float>& AttackProgress() const override { return phases_.AttackProgress(); }
    const rx::ReadOnlyProperty<Vec2>& Position() const override { return position_; }

    // Feeds the configured numbers into the stats. Throws std::out_of_range for a worker bonus kind that is not
    // built (CooldownReduction, AttacksPerAttackDurationIncrease).
    void Initialize() override;
    void Dispose() override;
    void Tick(float deltaTimeInSeconds) override;

private:
    std::shared_ptr<const AttackBuildingConfig> attackConfig_;
    std::shared_ptr<attacks::IAttacksController> attacks_;
    Stats stats_;
    Vec2 startingPosition_;
    Vec2 attackPositionOffset_;
    rx::Property<Vec2> position_;
    BurstPhases phases_{true};
    IdleBob bob_;
    std::optional<rx::DerivedProperty<BigDouble>> workerBonus_;
    std::vector<processing_pipelines::ModifierHandle> modifiers_;
};

}  // namespace px::ships
