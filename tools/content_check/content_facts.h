#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/inventory/serializable_inventory_item_collection.h"
#include "common/processing_pipelines/stat_value.h"
#include "game/bootstrapping/game_content_records.h"

// What several rules derive from the records: the stats start-up creates, every modifier and item list of the
// content with the row it came from, and who owns an upgrade.
namespace px::content_check {

enum class StatType { Int, Float, BigDouble };

// The stats start-up creates, by id: the fixed ones, four per attacking ship, a weight per crafting rarity and an
// effectivity per level upgrade of the stat kind.
std::map<std::string, StatType, std::less<>> StartUpStats(const game::GameContentRecords& records);

// A modifier as it can be in force: a level's value times one of the prestige multipliers it may be scaled by.
struct ModifierUse {
    std::string_view file;
    int row = 0;
    // The upgrade id, or "level N" for a level's tap modifier.
    std::string source;
    std::string statId;
    processing_pipelines::Mode mode = processing_pipelines::Mode::Add;
    double value = 0;
};
std::vector<ModifierUse> AllModifierUses(const game::GameContentRecords& records);

// A list of items the content grants or charges.
struct ItemListUse {
    std::string_view file;
    int row = 0;
    // "the completion rewards of level 3", for messages.
    std::string what;
    const inventory::SerializableInventoryItemCollection* items = nullptr;
};
std::vector<ItemListUse> AllItemLists(const game::GameContentRecords& records);

// The claimable mission rewards and the rocket's modifiers, appended (mission_rules.cpp).
void AppendMissionItemLists(const game::GameContentRecords& records, std::vector<ItemListUse>& lists);
void AppendLiveOpsItemLists(const game::GameContentRecords& records, std::vector<ItemListUse>& lists);
void AppendBattlePassItemLists(const game::GameContentRecords& records, std::vector<ItemListUse>& lists);
void AppendMissionModifierUses(const game::GameContentRecords& records, std::vector<ModifierUse>& uses);

// The multipliers an upgrade's values are scaled by: 1 for an upgrade excluded from prestige or without a table,
// else those of prestige rows 1 and up.
std::vector<double> ValueMultipliers(const game::GameContentRecords& records,
                                     const level_upgrades::LevelUpgradeConfig& upgrade);

// The ships that list the upgrade, then the sanctuary when it can select it.
std::vector<const ships::BuildingConfig*> OwnersOf(const game::GameContentRecords& records, std::string_view upgradeId);
const ships::SanctuaryBuildingConfig* Sanctuary(const game::GameContentRecords& records);
bool IsSanctuarySelectable(const game::GameContentRecords& records, std::string_view upgradeId);

// Sheet rows: of the upgrade's level (its first row when the level has none), of level n of the levels sheet, of
// the item keyed by id in the ships and prestige sheets.
int UpgradeRow(const game::GameContentRecords& records, std::string_view upgradeId, int level = 0);
int LevelRow(const game::GameContentRecords& records, int level);
int ShipRow(const game::GameContentRecords& records, std::string_view shipId);
int PrestigeRow(const game::GameContentRecords& records, std::string_view id);

}  // namespace px::content_check
