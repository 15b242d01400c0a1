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

class IKineticStrikerBuilding : public virtual IBuilding {
public:
    virtual const rx::ReadOnlyProperty<Vec2>& Position() const = 0;
    virtual const rx::ReadOnlyProperty<bool>& IsReloading() const = 0;
    virtual const rx::ReadOnlyProperty<float>& ReloadProgress() const = 0;
    // Rods fired in the current burst.
    virtual const rx::ReadOnlyProperty<int32_t>& CurrentAttackCount() const = 0;
};

// Fires a burst of five rods, rod i at i fifths of the attack duration, each from its own offset, then reloads;
// the first burst comes one reload after the start. Each reloader adds damage scaled by the prestige row. Needs
// the runtime's random source, which places the idle bob's phase.
class KineticStrikerBuilding final : public Building, public IKineticStrikerBuilding, public ticks::ITickable {
public:
    static constexpr int32_t RodCount = 5;
    static constexpr std::string_view ReloaderItemId = "kinetic-striker-reloader";

    struct Stats {
        StatPropertyPtr<BigDouble> damage;
        StatPropertyPtr<float> attackDuration;
        StatPropertyPtr<float> reloadTime;
    };

    KineticStrikerBuilding(std::shared_ptr<const KineticStrikerBuildingConfig> config,
                           prestige::PrestigeBuildingConfig prestigeConfig,
                           std::shared_ptr<inventory::IInventoryItemCollection> inventory,
                           std::shared_ptr<attacks::IAttacksController> attacks, Stats stats,
                           std::vector<LevelUpgradePtr> upgrades, int32_t savedTier, int32_t savedPrestigeLevel);
    ~KineticStrikerBuilding() override;

    const rx::ReadOnlyProperty<Vec2>& Position() const override { return position_; }
    const rx::ReadOnlyProperty<bool>& IsReloading() const override { return isReloading_; }
    const rx::ReadOnlyProperty<float>& ReloadProgress() const override { return reloadProgress_; }
    const rx::ReadOnlyProperty<int32_t>& CurrentAttackCount() const override { return currentAttackCount_; }

    void Initialize() override;
    void Dispose() override;
    void Tick(float deltaTimeInSeconds) override;

private:
    std::shared_ptr<const KineticStrikerBuildingConfig> strikerConfig_;
    std::shared_ptr<attacks::IAttacksController> attacks_;
    Stats stats_;
    rx::Property<Vec2> position_;
    rx::Property<bool> isReloading_{true};
    rx::Property<float> reloadProgress_{0.0f};
    rx::Property<int32_t> currentAttackCount_{0};
    float timerSeconds_ = 0;
    IdleBob bob_;
    std::optional<rx::DerivedProperty<BigDouble>> reloaderBonus_;
    std::vector<processing_pipelines::ModifierHandle> modifiers_;
};

}  // namespace px::ships
