#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "common/scene_management/scene_loader.h"
#include "core/rx/property.h"
#include "game/domain/level_upgrades/level_upgrade.h"
#include "game/domain/ships/building.h"

namespace px::ships {

// Which ship, and which of its level upgrades, the ship detail pop-up shows. Selecting a ship opens the pop-up
// when it is not already open or opening. The selection is not saved.
class IBuildingDetailPopUpPresentationController {
public:
    virtual ~IBuildingDetailPopUpPresentationController() = default;

    // Null until the first selection.
    virtual const rx::ReadOnlyProperty<std::shared_ptr<IBuilding>>& SelectedBuilding() const = 0;
    // Null when no upgrade is selected.
    virtual const rx::ReadOnlyProperty<LevelUpgradePtr>& SelectedLevelUpgrade() const = 0;
    // The upgrade is selected only when the ship is unlocked. Throws std::logic_error for an unknown ship and
    // std::out_of_range for an unknown upgrade of an unlocked ship.
    virtual void SelectBuilding(std::string_view buildingId,
                                std::optional<std::string_view> levelUpgradeId = std::nullopt) = 0;
    // Empty clears the selection. Throws std::logic_error for an unknown upgrade.
    virtual void SelectLevelUpgrade(std::string_view levelUpgradeId) = 0;
    // Step within the selected ship's selection layer, wrapping around, locked ships included. Throw
    // std::logic_error while no ship is selected.
    virtual void SelectNextBuilding() = 0;
    virtual void SelectPreviousBuilding() = 0;
};

class BuildingDetailPopUpPresentationController final : public IBuildingDetailPopUpPresentationController {
public:
    BuildingDetailPopUpPresentationController(BuildingsById buildings, level_upgrades::UpgradesById levelUpgrades,
                                              std::shared_ptr<scene_management::ISceneLoader> buildingDetailPopUp);

    const rx::ReadOnlyProperty<std::shared_ptr<IBuilding>>& SelectedBuilding() const override {
        return selectedBuilding_;
    }
    const rx::ReadOnlyProperty<LevelUpgradePtr>& SelectedLevelUpgrade() const override { return selectedLevelUpgrade_; }
    void SelectBuilding(std::string_view buildingId,
                        std::optional<std::string_view> levelUpgradeId = std::nullopt) override;
    void SelectLevelUpgrade(std::string_view levelUpgradeId) override;
    void SelectNextBuilding() override { Step(+1); }
    void SelectPreviousBuilding() override { Step(-1); }

private:
    void Step(int direction);

    BuildingsById buildings_;
    level_upgrades::UpgradesById levelUpgrades_;
    std::shared_ptr<scene_management::ISceneLoader> buildingDetailPopUp_;
    rx::Property<std::shared_ptr<IBuilding>> selectedBuilding_;
    rx::Property<LevelUpgradePtr> selectedLevelUpgrade_;
};

}  // namespace px::ships
