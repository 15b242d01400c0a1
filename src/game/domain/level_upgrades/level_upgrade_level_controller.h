#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "common/inventory/inventory_item_collection.h"
#include "game/domain/level_upgrades/level_upgrade.h"
#include "game/domain/ships/building.h"

namespace px::level_upgrades {

// The ship an upgrade belongs to: the first ship, in binding order, whose configuration lists the upgrade id;
// failing that the sanctuary when the upgrade is one of its selectable upgrades; else null.
std::shared_ptr<ships::IBuilding> FindUpgradeOwner(const ships::BuildingsById& buildings,
                                                   std::string_view levelUpgradeId, const LevelUpgradePtr& upgrade);

// Buys the next level of an upgrade, and finds the ship that owns one.
class ILevelUpgradeLevelController {
public:
    virtual ~ILevelUpgradeLevelController() = default;
    // Throws std::out_of_range for an unknown upgrade or one that no ship owns.
    virtual std::shared_ptr<ships::IBuilding> GetBuildingForUpgrade(std::string_view levelUpgradeId) = 0;
    // Pays the next level's price, all or nothing, and levels up; false when the player cannot pay. Throws
    // std::out_of_range for an unknown upgrade and std::logic_error for one at its top level. The unlock rule is
    // the callers' to check.
    virtual bool TryLevelUpLevelUpgrade(std::string_view levelUpgradeId) = 0;
};

class LevelUpgradeLevelController final : public ILevelUpgradeLevelController {
public:
    LevelUpgradeLevelController(std::shared_ptr<inventory::IInventoryItemCollection> inventory,
                                ships::BuildingsById buildings, UpgradesById upgrades);

    std::shared_ptr<ships::IBuilding> GetBuildingForUpgrade(std::string_view levelUpgradeId) override;
    bool TryLevelUpLevelUpgrade(std::string_view levelUpgradeId) override;

private:
    const LevelUpgradePtr& Upgrade(std::string_view levelUpgradeId) const;

    std::shared_ptr<inventory::IInventoryItemCollection> inventory_;
    ships::BuildingsById buildings_;
    UpgradesById upgrades_;
    std::map<std::string, std::shared_ptr<ships::IBuilding>, std::less<>> ownerCache_;
};

}  // namespace px::level_upgrades
