/*
 * Turns a prestige sheet into per-level multiplier tables for ships and level upgrades, and looks
 * them up by id. FromSheet sorts the sheet's groups into the two kinds, ReadRows builds each
 * table, and the constructor indexes them for the Find methods.
 */
#include "game/domain/prestige/prestige_config.h"

#include <algorithm>

#include "common/sheets/common_cells.h"
#include "game/domain/ids/building_ids.h"

namespace px::prestige {

namespace {

// Stores copies, so the maps do not depend on the vectors' elements. Of two tables with one id,
// the later wins here while both stay in the vector.
template <class V>
void IndexById(const std::vector<V>& tables, auto id, PrestigeConfig::ById<V>& byId) {
    for (const V& table : tables) byId.insert_or_assign(table.*id, table);
}

// Starts with the zero row so that a prestige level can be used directly as an index: 3 level rows
// give 4 entries, and MaxPrestigeLevel is 3.
template <class Row>
std::vector<Row> ReadRows(const sheets::TableItem& group, auto readRow) {
    std::vector<Row> rows(1, Row{BigDouble::Zero(), BigDouble::Zero()});
    const sheets::Table nested = group.ToTable();
    // The level cell's value is not used; a row's position alone decides its level.
    for (const auto& [level, row] : nested.GetTableItems("PrestigeLevel")) rows.push_back(readRow(row));
    return rows;
}

}  // namespace

PrestigeConfig::PrestigeConfig(std::vector<PrestigeBuildingConfig> prestigeBuildingConfigs,
                               std::vector<PrestigeLevelUpgradeConfig> prestigeLevelUpgradeConfigs)
    : prestigeBuildingConfigs_(std::move(prestigeBuildingConfigs)),
      prestigeLevelUpgradeConfigs_(std::move(prestigeLevelUpgradeConfigs)) {
    // Indexes the members, because the constructor's parameters have already been moved from.
    IndexById(prestigeBuildingConfigs_, &PrestigeBuildingConfig::buildingId, buildingPrestigeConfigs_);
    IndexById(prestigeLevelUpgradeConfigs_, &PrestigeLevelUpgradeConfig::levelUpgradeId, levelUpgradeConfigs_);
}

PrestigeConfig PrestigeConfig::FromSheet(const sheets::Table& table, std::span<const std::string_view> buildingIds) {
    std::vector<PrestigeBuildingConfig> buildings;
    std::vector<PrestigeLevelUpgradeConfig> upgrades;
    for (const auto& [id, group] : table.GetTableItems("Id")) {
        // An id that is not in buildingIds is not rejected: a misspelt ship id is read as an
        // upgrade, with the upgrade columns.
        if (std::ranges::find(buildingIds, std::string_view(id)) != buildingIds.end()) {
            buildings.push_back({id, ReadRows<PrestigeBuildingLevelConfig>(group, [](const sheets::TableItem& row) {
                                     return PrestigeBuildingLevelConfig{row.Get<BigDouble>("ShardCostMultiplier"),
                                                                        row.Get<BigDouble>("BuildingDamageMultiplier")};
                                 })});
        } else {
            upgrades.push_back({id, ReadRows<PrestigeLevelUpgradeLevelConfig>(group, [](const sheets::TableItem& row) {
                                    return PrestigeLevelUpgradeLevelConfig{
                                        row.Get<BigDouble>("ShardCostMultiplier"),
                                        row.Get<BigDouble>("LevelUpgradeValueMultiplier")};
                                })});
        }
    }
    return PrestigeConfig(std::move(buildings), std::move(upgrades));
}

PrestigeConfig PrestigeConfig::FromSheet(const sheets::Table& table) {
    return FromSheet(table, ids::BuildingIds::All);
}

// The map's transparent comparator allows a search by string_view without building a string. The
// pointer refers into this config and must not outlive it.
const PrestigeBuildingConfig* PrestigeConfig::FindBuilding(std::string_view buildingId) const {
    auto found = buildingPrestigeConfigs_.find(buildingId);
    return found == buildingPrestigeConfigs_.end() ? nullptr : &found->second;
}

const PrestigeLevelUpgradeConfig* PrestigeConfig::FindLevelUpgrade(std::string_view levelUpgradeId) const {
    auto found = levelUpgradeConfigs_.find(levelUpgradeId);
    return found == levelUpgradeConfigs_.end() ? nullptr : &found->second;
}

}  // namespace px::prestige
