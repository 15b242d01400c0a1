#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/big_numbers/big_double.h"
#include "common/inventory/serializable_inventory_item_collection.h"
#include "common/processing_pipelines/stat_value.h"
#include "common/sheets/table.h"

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

    // Fills the record from the sheet item whose "Id" equals `id`; nothing happens when there is none. Lists are
    // replaced. Throws sheets::SheetError for an unreadable cell.
    void Import(const sheets::Table& table);

protected:
    LevelUpgradeConfig() = default;
    LevelUpgradeConfig(const LevelUpgradeConfig&) = default;
    LevelUpgradeConfig& operator=(const LevelUpgradeConfig&) = default;

    // The kind's own levels, from the item's rows grouped by "Level".
    virtual void ImportOwn(const sheets::TableItem&) {}
};

}  // namespace px::level_upgrades

namespace px::level_upgrades {

struct Modifier {
    // The stat the modifier goes onto.
    std::string id;
    BigDouble value;
    processing_pipelines::Mode mode = processing_pipelines::Mode::Add;
    bool operator==(const Modifier&) const = default;
};

// Puts the modifiers of its current level onto named stats.
struct ProcessingPipelineLevelUpgradeConfig final : LevelUpgradeConfig {
    struct Level {
        // Every modifier in force at the level, not an increment over the level below.
        std::vector<Modifier> modifiers;
        bool operator==(const Level&) const = default;
    };
    // Entry 0 has no modifiers; as long as levelUpCosts.
    std::vector<Level> levels;

protected:
    void ImportOwn(const sheets::TableItem& item) override;
};

// Adds configured items to the inventory for every level reached.
struct AwardItemLevelUpgradeConfig final : LevelUpgradeConfig {
    struct LevelConfig {
        inventory::SerializableInventoryItemCollection itemsToAward;
        bool operator==(const LevelConfig&) const = default;
    };
    // Entry 0 is empty.
    std::vector<LevelConfig> levels;

protected:
    void ImportOwn(const sheets::TableItem& item) override;
};

}  // namespace px::level_upgrades
