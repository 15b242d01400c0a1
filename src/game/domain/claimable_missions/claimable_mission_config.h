#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/inventory/serializable_inventory_item_collection.h"
#include "common/sheets/cell_parser.h"
#include "common/sheets/table.h"

namespace px::claimable_missions {

// The kinds of goal, numbered as in the sheet.
enum class ClaimableMissionType : int32_t {
    ReachBuildingTier = 0,
    ReachBuildingPrestigeLevel = 1,
    ReachLevelUpgradeLevel = 2,
};

// What every mission of the chain holds; one record type per kind of goal derives from it.
struct ClaimableMissionConfig {
    virtual ~ClaimableMissionConfig() = default;

    // Also the key of the mission's binding.
    std::string id;
    // The place in the chain: a new game starts at 0 and each claim moves on by 1.
    int32_t missionIndex = 0;
    std::string description;
    inventory::SerializableInventoryItemCollection claimRewards;

    virtual ClaimableMissionType Type() const = 0;

protected:
    ClaimableMissionConfig() = default;
    ClaimableMissionConfig(const ClaimableMissionConfig&) = default;
    ClaimableMissionConfig& operator=(const ClaimableMissionConfig&) = default;
};

// Met while the ship's tier is at least `tier`.
struct ReachBuildingTierMissionConfig final : ClaimableMissionConfig {
    std::string buildingId;
    int32_t tier = 0;
    ClaimableMissionType Type() const override { return ClaimableMissionType::ReachBuildingTier; }
};

// Met while the ship's prestige level is at least `prestigeLevel`.
struct ReachBuildingPrestigeLevelMissionConfig final : ClaimableMissionConfig {
    std::string buildingId;
    int32_t prestigeLevel = 0;
    ClaimableMissionType Type() const override { return ClaimableMissionType::ReachBuildingPrestigeLevel; }
};

// Met while the level upgrade's level is at least `level`.
struct ReachLevelUpgradeMissionConfig final : ClaimableMissionConfig {
    std::string levelUpgradeId;
    int32_t level = 0;
    ClaimableMissionType Type() const override { return ClaimableMissionType::ReachLevelUpgradeLevel; }
};

// Every mission of the chain, one list per kind, each in sheet order.
struct ClaimableMissionCollectionConfig {
    std::vector<ReachLevelUpgradeMissionConfig> reachLevelUpgradeMissionConfigs;
    std::vector<ReachBuildingTierMissionConfig> reachBuildingTierMissionConfigs;
    std::vector<ReachBuildingPrestigeLevelMissionConfig> reachBuildingPrestigeLevelMissionConfigs;

    // The tier missions, then the level-upgrade missions, then the prestige missions: the order in which they are
    // built and bound. Valid while the lists do not change.
    std::vector<const ClaimableMissionConfig*> Configs() const;
    size_t Count() const {
        return reachLevelUpgradeMissionConfigs.size() + reachBuildingTierMissionConfigs.size() +
               reachBuildingPrestigeLevelMissionConfigs.size();
    }
};

// Reads the mission sheet: one mission per item of the column "Id", appended to the list of its "MissionType".
// Throws sheets::SheetError, naming file, row and column, for a cell that does not read and for a type outside
// the three ("Invalid mission type {0} for {1}").
ClaimableMissionCollectionConfig ReadClaimableMissionCollectionConfig(const sheets::Table& table);

}  // namespace px::claimable_missions

template <>
struct px::sheets::EnumNames<px::claimable_missions::ClaimableMissionType> {
    using Type = claimable_missions::ClaimableMissionType;
    static constexpr std::array<std::pair<std::string_view, Type>, 3> values = {{
        {"ReachBuildingTier", Type::ReachBuildingTier},
        {"ReachBuildingPrestigeLevel", Type::ReachBuildingPrestigeLevel},
        {"ReachLevelUpgradeLevel", Type::ReachLevelUpgradeLevel},
    }};
};
