/*
 * Turns the mission table into typed configs. ReadClaimableMissionCollectionConfig resolves the
 * type name of each item, appends a config to the list of that kind, lets ReadShared fill the
 * common part and then reads the two columns special to the kind. Configs() joins the three lists
 * into one sequence of pointers.
 */
#include "game/domain/claimable_missions/claimable_mission_config.h"

#include <optional>

#include <fmt/format.h>

#include "common/sheets/sheet_error.h"

namespace px::claimable_missions {

namespace {

// The match is exact, including case, so neither "reachbuildingtier" nor "0" is accepted. No match
// gives nullopt, which leaves it to the caller to report the item and its origin.
std::optional<ClaimableMissionType> TypeNamed(std::string_view name) {
    for (const auto& [memberName, value] : sheets::EnumNames<ClaimableMissionType>::values) {
        if (memberName == name) return value;
    }
    return std::nullopt;
}

// Takes the base type so that one function serves the three kinds. The id is the key of the table
// item, handed in by the caller.
void ReadShared(const sheets::TableItem& item, const std::string& id, ClaimableMissionConfig& config) {
    config.id = id;
    config.missionIndex = item.Get<int32_t>("MissionIndex");
    config.description = item.Get<std::string>("Description");
    config.claimRewards = item.Get<inventory::SerializableInventoryItemCollection>("ClaimRewards");
}

}  // namespace

// The pointers refer to elements inside this object, so they do not carry over to a copy of it.
// The sequence ignores missionIndex: a tier mission at position 5 comes before an upgrade mission
// at position 0.
std::vector<const ClaimableMissionConfig*> ClaimableMissionCollectionConfig::Configs() const {
    std::vector<const ClaimableMissionConfig*> configs;
    configs.reserve(Count());
    for (const auto& config : reachBuildingTierMissionConfigs) configs.push_back(&config);
    for (const auto& config : reachLevelUpgradeMissionConfigs) configs.push_back(&config);
    for (const auto& config : reachBuildingPrestigeLevelMissionConfigs) configs.push_back(&config);
    return configs;
}

ClaimableMissionCollectionConfig ReadClaimableMissionCollectionConfig(const sheets::Table& table) {
    ClaimableMissionCollectionConfig collection;
    for (const auto& [id, item] : table.GetTableItems("Id")) {
        // Read as text, so that an unknown name can be quoted in the error together with the
        // mission's id.
        const auto typeName = item.Get<std::string>("MissionType");
        const std::optional<ClaimableMissionType> type = TypeNamed(typeName);
        if (!type) {
            throw sheets::SheetError(sheets::SheetErrorKind::Format,
                                     fmt::format("Invalid mission type {} for {}", typeName, id), "missiontype",
                                     item.Origin().firstRow, item.Origin().file);
        }
        // There is no default branch, because TypeNamed yields only values listed in EnumNames. A
        // new kind needs an entry there, a case here, and a list that Count() and Configs() cover
        // too.
        switch (*type) {
            case ClaimableMissionType::ReachBuildingTier: {
                // Filled in place through a reference that is used only until the next
                // emplace_back, which may move the elements. If a cell fails to read, the
                // exception discards the whole collection, so no half-filled config gets out.
                auto& config = collection.reachBuildingTierMissionConfigs.emplace_back();
                ReadShared(item, id, config);
                config.buildingId = item.Get<std::string>("BuildingId");
                config.tier = item.Get<int32_t>("BuildingTier");
                break;
            }
            case ClaimableMissionType::ReachBuildingPrestigeLevel: {
                auto& config = collection.reachBuildingPrestigeLevelMissionConfigs.emplace_back();
                ReadShared(item, id, config);
                config.buildingId = item.Get<std::string>("BuildingId");
                config.prestigeLevel = item.Get<int32_t>("BuildingPrestigeLevel");
                break;
            }
            case ClaimableMissionType::ReachLevelUpgradeLevel: {
                auto& config = collection.reachLevelUpgradeMissionConfigs.emplace_back();
                ReadShared(item, id, config);
                config.levelUpgradeId = item.Get<std::string>("LevelUpgradeId");
                config.level = item.Get<int32_t>("LevelUpgradeLevel");
                break;
            }
        }
    }
    return collection;
}

}  // namespace px::claimable_missions
