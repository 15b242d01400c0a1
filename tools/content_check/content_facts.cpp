/*
 * Collects what several rules need to know about the content: the stats that start-up creates, the
 * modifiers and item lists in use, the owners of an upgrade and the sheet rows of things. The
 * lists are built by walking the parsed records and pairing each entry with its file and row,
 * ready to be passed to Violations::Add. UpgradeRow and LevelRow answer 0 when they find nothing,
 * which prints as a violation without a row. Item lists and owners are pointers into the records,
 * so the records must outlive them.
 */
#include "content_facts.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "game/domain/ids/building_ids.h"
#include "game/domain/ids/processing_pipeline_ids.h"
#include "game/domain/ids/rarity_ids.h"

namespace px::content_check {

namespace {

using game::ContentFiles;
using game::GameContentRecords;
using Ids = ids::ProcessingPipelineIds;

// A stat whose id does not depend on the content. StartUpStats adds those whose ids are built from
// an upgrade, a ship or a rarity.
struct FixedStat {
    std::string_view id;
    StatType type;
};

// The size is written out, so change it together with the list. An entry too many does not
// compile, but one too few would leave a trailing stat with an empty id.
constexpr std::array<FixedStat, 46> FixedStats = {{
    {Ids::GameSpeed, StatType::Float},
    {Ids::TapDamageDpsPercentage, StatType::BigDouble},
    {Ids::SpaceExplorationMissionRocketSpeed, StatType::BigDouble},
    {Ids::ExtractorDamage, StatType::BigDouble},
    {Ids::ExtractorTicksPerSecond, StatType::Float},
    {Ids::AttackerDroneAnomalySpawnsPerAttackDuration, StatType::Float},
    {Ids::AttackerDroneAttackCooldownSeconds, StatType::Float},
    {Ids::AttackerDroneAttackDurationSeconds, StatType::Float},
    {Ids::KineticStrikerDamage, StatType::BigDouble},
    {Ids::KineticStrikerAttackDuration, StatType::Float},
    {Ids::KineticStrikerReloadTime, StatType::Float},
    {Ids::AsteroidDrillDamage, StatType::BigDouble},
    {Ids::AsteroidDrillTicksPerAttackDuration, StatType::Int},
    {Ids::AsteroidDrillAttackDuration, StatType::Float},
    {Ids::AsteroidDrillCooldownDuration, StatType::Float},
    {Ids::RocketHubDamage, StatType::BigDouble},
    {Ids::RocketHubTicksPerSecond, StatType::Float},
    {Ids::RocketDoubleExplosionChance, StatType::Float},
    {Ids::RocketDoubleExplosionDamage, StatType::BigDouble},
    {Ids::RocketOnHitPebbleCount, StatType::Int},
    {Ids::RocketOnHitPebbleDamage, StatType::BigDouble},
    {Ids::EnergyProduction, StatType::BigDouble},
    {Ids::KnowledgeProduction, StatType::BigDouble},
    {Ids::DamageIncome, StatType::BigDouble},
    {Ids::MaxIdleTimeSeconds, StatType::Int},
    {Ids::WeakspotDamage, StatType::BigDouble},
    {Ids::WeakspotKnowledgeProductionPercentage, StatType::BigDouble},
    {Ids::WeakspotEnergyProductionPercentage, StatType::BigDouble},
    {Ids::WeakspotDuration, StatType::Float},
    {Ids::WeakspotDurationDamageFactor, StatType::BigDouble},
    {Ids::WeakspotFuseChance, StatType::Float},
    {Ids::WeakspotFuseExplosionDamage, StatType::BigDouble},
    {Ids::WeakspotFuseRadius, StatType::Float},
    {Ids::ExplosionWeakspotDuplicationChance, StatType::Float},
    {Ids::ExplosionWeakspotDuplicationRadius, StatType::Float},
    {Ids::ShardInterestRate, StatType::BigDouble},
    {Ids::ShardInterestRateBoost, StatType::BigDouble},
    {Ids::RocketKnowledgeGainPercentage, StatType::BigDouble},
    {Ids::ExtractorEnergyGainPercentage, StatType::BigDouble},
    {Ids::PebbleSplitChance, StatType::Float},
    {Ids::PebbleMaxSplitCount, StatType::Int},
    {Ids::PebbleExplosionChance, StatType::Float},
    {Ids::PebbleExplosionDamage, StatType::BigDouble},
    {Ids::PebbleExplosionSplitAmountRequired, StatType::Int},
    {Ids::AnomalyCountPebbleSplitChanceBonus, StatType::Float},
    {Ids::PebbleSplitDamage, StatType::BigDouble},
}};

// Each of these ships gets four stats in StartUpStats, with ids built from the ship's id.
constexpr std::array<std::string_view, 3> AttackShips = {ids::BuildingIds::SolarMirrorBuilding,
                                                         ids::BuildingIds::AntiMatterReactorBuilding,
                                                         ids::BuildingIds::LaserBuilding};

// For sheets keyed by an "Id" column.
int KeyedRow(const GameContentRecords& records, std::string_view file, std::string_view id) {
    return records.RowOf(file, "Id", id);
}

}  // namespace

// Maps each stat id to its type, so a rule can test both that a modifier's stat exists and what
// kind of value it takes. The transparent comparison lets callers look up a string_view without
// building a string.
std::map<std::string, StatType, std::less<>> StartUpStats(const GameContentRecords& records) {
    std::map<std::string, StatType, std::less<>> stats;
    for (const auto& upgrade : records.levelUpgrades) {
        // An upgrade that awards items gets no effectivity stat. The cast gives null for the other
        // kinds, and those are the ones added.
        if (dynamic_cast<const level_upgrades::AwardItemLevelUpgradeConfig*>(upgrade.get()) == nullptr) {
            stats.emplace(Ids::GetLevelUpgradeEffectivityFromLevelUpgradeId(upgrade->id), StatType::BigDouble);
        }
    }
    // emplace keeps the entry that is already there, so if an id came up twice the type added
    // first would stand.
    for (const FixedStat& stat : FixedStats) stats.emplace(std::string(stat.id), stat.type);
    for (std::string_view ship : AttackShips) {
        stats.emplace(Ids::GetAttackBuildingDamagePerAttackId(ship), StatType::BigDouble);
        stats.emplace(Ids::GetAttackBuildingAttackDurationId(ship), StatType::Float);
        stats.emplace(Ids::GetAttackBuildingCooldownDurationId(ship), StatType::Float);
        stats.emplace(Ids::GetAttackBuildingAttacksPerAttackDurationId(ship), StatType::Int);
    }
    // The weights are whole numbers, one stat per crafting rarity.
    for (std::string_view rarity : ids::EquipmentCraftingItemRarityIds::All) {
        stats.emplace(Ids::GetEquipmentCraftingItemRarityWeightId(rarity), StatType::Int);
    }
    return stats;
}

// Returns the factors that prestige puts on the values of an upgrade, one for each prestige level
// from 1 up. An upgrade that prestige does not touch gets the single factor 1, so the result is
// never empty.
std::vector<double> ValueMultipliers(const GameContentRecords& records,
                                     const level_upgrades::LevelUpgradeConfig& upgrade) {
    const prestige::PrestigeLevelUpgradeConfig* table = records.prestige.FindLevelUpgrade(upgrade.id);
    // Entry 0 of the table is passed over below, so a table with fewer than two entries would give
    // an empty list. AllModifierUses loops over the factors, and with none it would drop the
    // modifiers of the upgrade without a word.
    if (upgrade.isExcludedFromPrestige || table == nullptr || table->levelConfigs.size() < 2) return {1.0};
    std::vector<double> multipliers;
    for (size_t p = 1; p < table->levelConfigs.size(); ++p) {
        multipliers.push_back(table->levelConfigs[p].levelUpgradeValueMultiplier.ToDouble());
    }
    return multipliers;
}

// Lists modifiers with the values they can take, in the order levels, level upgrades, missions.
// Values are plain doubles here, converted from the sheet's own number type.
std::vector<ModifierUse> AllModifierUses(const GameContentRecords& records) {
    std::vector<ModifierUse> uses;
    for (int level = 1; level <= records.levels.MaxLevel(); ++level) {
        const levels::LevelConfig& config = records.levels[static_cast<size_t>(level)];
        uses.push_back({ContentFiles::Levels, LevelRow(records, level), fmt::format("level {}", level),
                        std::string(Ids::TapDamageDpsPercentage), config.tapDamageModifierMode,
                        config.tapDamageModifierValue.ToDouble()});
    }
    for (const auto& upgrade : records.levelUpgrades) {
        const auto* stat = dynamic_cast<const level_upgrades::ProcessingPipelineLevelUpgradeConfig*>(upgrade.get());
        // Upgrades of other kinds have no stat modifiers to list.
        if (stat == nullptr) continue;
        const std::vector<double> multipliers = ValueMultipliers(records, *stat);
        for (size_t level = 1; level < stat->levels.size(); ++level) {
            for (const level_upgrades::Modifier& modifier : stat->levels[level].modifiers) {
                // One use per prestige factor: a modifier of 2 with the factors 1 and 3 gives the
                // values 2 and 6, both at the same row. A rule that words its finding the same for
                // both still yields one violation, because Violations drops duplicates.
                for (double multiplier : multipliers) {
                    uses.push_back({ContentFiles::LevelUpgrades, UpgradeRow(records, stat->id, static_cast<int>(level)),
                                    stat->id, modifier.id, modifier.mode, modifier.value.ToDouble() * multiplier});
                }
            }
        }
    }
    AppendMissionModifierUses(records, uses);
    return uses;
}

// Pairs each item list with its row and a text that tells a reader which list it is. The entries
// hold pointers to the lists in the records, not copies.
std::vector<ItemListUse> AllItemLists(const GameContentRecords& records) {
    std::vector<ItemListUse> lists;
    for (int level = 1; level <= records.levels.MaxLevel(); ++level) {
        lists.push_back({ContentFiles::Levels, LevelRow(records, level),
                         fmt::format("the completion rewards of level {}", level),
                         &records.levels[static_cast<size_t>(level)].completionRewards});
    }
    for (const auto& upgrade : records.levelUpgrades) {
        // The index is the level that the cost leads to, so entry 0 is passed over.
        for (size_t level = 1; level < upgrade->levelUpCosts.size(); ++level) {
            lists.push_back({ContentFiles::LevelUpgrades, UpgradeRow(records, upgrade->id, static_cast<int>(level)),
                             fmt::format("the cost of level {} of {}", level, upgrade->id),
                             &upgrade->levelUpCosts[level]});
        }
        // Every upgrade can have costs, but awards exist on this kind alone. Such an upgrade can
        // add two lists for one level at the same row, and the text tells them apart.
        if (const auto* award = dynamic_cast<const level_upgrades::AwardItemLevelUpgradeConfig*>(upgrade.get())) {
            for (size_t level = 1; level < award->levels.size(); ++level) {
                lists.push_back({ContentFiles::LevelUpgrades, UpgradeRow(records, upgrade->id, static_cast<int>(level)),
                                 fmt::format("the award of level {} of {}", level, upgrade->id),
                                 &award->levels[level].itemsToAward});
            }
        }
    }
    lists.push_back(
        {ContentFiles::StartingInventory, 2, "the starting inventory", &records.startingInventory.startingInventory});
    // These helpers append to the same vector, so their lists follow the ones above in the order
    // of the calls.
    AppendMissionItemLists(records, lists);
    AppendLiveOpsItemLists(records, lists);
    AppendBattlePassItemLists(records, lists);
    return lists;
}

// Returns all owners and not just the first, so a caller can tell an upgrade without an owner (an
// empty result) from one that is shared.
std::vector<const ships::BuildingConfig*> OwnersOf(const GameContentRecords& records, std::string_view upgradeId) {
    std::vector<const ships::BuildingConfig*> owners;
    for (const auto& ship : records.ships) {
        if (std::ranges::find(ship->levelUpgradeIds, upgradeId) != ship->levelUpgradeIds.end()) {
            owners.push_back(ship.get());
        }
    }
    // The sanctuary keeps its selectable upgrades in a list of its own, which the loop above does
    // not read. The pointer added here cannot be null, because IsSanctuarySelectable is false
    // without a sanctuary.
    if (IsSanctuarySelectable(records, upgradeId)) owners.push_back(Sanctuary(records));
    return owners;
}

const ships::SanctuaryBuildingConfig* Sanctuary(const GameContentRecords& records) {
    // A ship of another type gives null, and so does a null pointer from the lookup, so callers
    // must test the result before using it.
    return dynamic_cast<const ships::SanctuaryBuildingConfig*>(records.FindShip(ids::BuildingIds::SanctuaryBuilding));
}

bool IsSanctuarySelectable(const GameContentRecords& records, std::string_view upgradeId) {
    const ships::SanctuaryBuildingConfig* sanctuary = Sanctuary(records);
    return sanctuary != nullptr &&
           std::ranges::find(sanctuary->sanctuaryUpgradeIds, upgradeId) != sanctuary->sanctuaryUpgradeIds.end();
}

// Finds the row where one level of an upgrade starts. Without the sheet or the upgrade the answer
// is 0. If the upgrade is there but the level cannot be placed, it is the upgrade's first row, so
// the violation still points at the right block.
int UpgradeRow(const GameContentRecords& records, std::string_view upgradeId, int level) {
    const auto table = records.tables.find(ContentFiles::LevelUpgrades);
    if (table == records.tables.end()) return 0;
    const sheets::TableItem* item = table->second.GetTableItems("Id").Find(std::string(upgradeId));
    if (item == nullptr) return 0;
    // Level n starts at the item's n-th non-empty "Level" cell.
    if (const sheets::Cells* levels = item->RawData().Find("level"); levels != nullptr && level > 0) {
        int index = 0;
        // Empty cells belong to the level above them and must not be counted, which is why the
        // increment comes after the test for empty. With the cells "1", "", "2" and a first row of
        // 10, level 2 is found at r = 2, so the result is row 12.
        for (size_t r = 0; r < levels->size(); ++r) {
            if (!(*levels)[r].empty() && ++index == level) return item->Origin().firstRow + static_cast<int>(r);
        }
    }
    // Reached when there is no level column, when the level is 0 or less, or when the upgrade has
    // fewer filled level cells than asked for.
    return item->Origin().firstRow;
}

int LevelRow(const GameContentRecords& records, int level) {
    const auto table = records.tables.find(ContentFiles::Levels);
    if (table == records.tables.end()) return 0;
    int index = 0;
    // The level is the place of the item in the table, counted from 1; the key in the "Level"
    // column is not read. A level below 1 or past the last item ends the loop without a match and
    // gives 0.
    for (const auto& [key, item] : table->second.GetTableItems("Level")) {
        if (++index == level) return item.Origin().firstRow;
    }
    return 0;
}

int ShipRow(const GameContentRecords& records, std::string_view shipId) {
    return KeyedRow(records, ContentFiles::Ships, shipId);
}

int PrestigeRow(const GameContentRecords& records, std::string_view id) {
    return KeyedRow(records, ContentFiles::Prestige, id);
}

}  // namespace px::content_check
