#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/inventory/serializable_inventory_item_collection.h"

namespace px::level_upgrades {

// What both kinds of level upgrade share: identity, texts and the price of every level.
struct LevelUpgradeConfig {
    virtual ~LevelUpgradeConfig() = default;

    // Also the key of the upgrade's binding and of its prestige table.
    std::string id;
    std::string displayName;
    std::string description;
    std::string icon;
    bool isAutoBuyAvailable = false;
    // Keeps its level when the ship prestiges and ignores every prestige multiplier.
    bool isExcludedFromPrestige = false;
    // The upgrade button's label, with one argument.
    std::string upgradeButtonFormat;
    // Ship tiers; the smallest is the tier from which the upgrade can be bought.
    std::vector<int32_t> ascensionTiers;
    int32_t sortOrder = 0;
    // Entry 0 is empty; entry n is the price of reaching level n.
    std::vector<inventory::SerializableInventoryItemCollection> levelUpCosts;

    int32_t MaxLevel() const { return static_cast<int32_t>(levelUpCosts.size()) - 1; }

protected:
    LevelUpgradeConfig() = default;
    LevelUpgradeConfig(const LevelUpgradeConfig&) = default;
    LevelUpgradeConfig& operator=(const LevelUpgradeConfig&) = default;
};

}  // namespace px::level_upgrades
