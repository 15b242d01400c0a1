/*
 * Sells upgrade levels and finds the ship that owns an upgrade. A purchase looks up the upgrade,
 * refuses one at its top level, takes the price from the inventory and then raises the level.
 * Owners are searched through the ships' configurations, then among the sanctuary's upgrades, and
 * remembered by upgrade id.
 */
#include "game/domain/level_upgrades/level_upgrade_level_controller.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "game/domain/ids/building_ids.h"
#include "game/domain/ships/sanctuary_building.h"

namespace px::level_upgrades {

std::shared_ptr<ships::IBuilding> FindUpgradeOwner(const ships::BuildingsById& buildings,
                                                   std::string_view levelUpgradeId, const LevelUpgradePtr& upgrade) {
    for (const auto& [id, building] : buildings) {
        if (std::ranges::find(building->Config().levelUpgradeIds, levelUpgradeId) !=
            building->Config().levelUpgradeIds.end()) {
            return building;
        }
    }
    // No configuration lists the id, so the sanctuary's own upgrades are searched. These are
    // compared by pointer: the very same upgrade object must be among them.
    const auto* sanctuary = buildings.Find(std::string(ids::BuildingIds::SanctuaryBuilding));
    if (sanctuary == nullptr) return nullptr;
    auto asSanctuary = std::dynamic_pointer_cast<ships::ISanctuaryBuilding>(*sanctuary);
    if (asSanctuary &&
        std::ranges::find(asSanctuary->SanctuaryUpgrades(), upgrade) != asSanctuary->SanctuaryUpgrades().end()) {
        return *sanctuary;
    }
    return nullptr;
}

LevelUpgradeLevelController::LevelUpgradeLevelController(std::shared_ptr<inventory::IInventoryItemCollection> inventory,
                                                         ships::BuildingsById buildings, UpgradesById upgrades)
    : inventory_(std::move(inventory)), buildings_(std::move(buildings)), upgrades_(std::move(upgrades)) {}

const LevelUpgradePtr& LevelUpgradeLevelController::Upgrade(std::string_view levelUpgradeId) const {
    auto found = upgrades_.find(levelUpgradeId);
    if (found == upgrades_.end()) throw std::out_of_range("No upgrade found with id: " + std::string(levelUpgradeId));
    return found->second;
}

std::shared_ptr<ships::IBuilding> LevelUpgradeLevelController::GetBuildingForUpgrade(std::string_view levelUpgradeId) {
    // The first answer is kept for the controller's lifetime. A failed search throws before
    // anything is stored, so it is repeated on the next call.
    if (auto cached = ownerCache_.find(levelUpgradeId); cached != ownerCache_.end()) return cached->second;
    auto owner = FindUpgradeOwner(buildings_, levelUpgradeId, Upgrade(levelUpgradeId));
    if (!owner) {
        throw std::out_of_range("No ship found for upgrade and not sanctuary upgrade with id: " +
                                std::string(levelUpgradeId));
    }
    ownerCache_.emplace(std::string(levelUpgradeId), owner);
    return owner;
}

bool LevelUpgradeLevelController::TryLevelUpLevelUpgrade(std::string_view levelUpgradeId) {
    const LevelUpgradePtr& upgrade = Upgrade(levelUpgradeId);
    const int32_t level = upgrade->CurrentLevel().Value();
    const int32_t maxLevel = upgrade->Config().MaxLevel();
    // Must precede the price lookup, since GetCostForLevel throws for a level above MaxLevel.
    if (level >= maxLevel)
        throw std::logic_error(fmt::format("{0} already at max level {1}", levelUpgradeId, maxLevel));
    // At level 3 this pays the price of level 4. Payment comes before LevelUp, so a refusal leaves
    // the level untouched and observers of the level find the price already taken.
    if (!inventory_->TryRemove(upgrade->GetCostForLevel(level + 1))) return false;
    upgrade->LevelUp();
    return true;
}

}  // namespace px::level_upgrades
