#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/big_numbers/big_double.h"
#include "common/sheets/table.h"

namespace px::prestige {

// Row n of a table belongs to prestige level n. Row 0 is the default row with both multipliers 0, read by a ship
// that was never unlocked; row 1 holds the multipliers of an unlocked ship that has not prestiged yet.

struct PrestigeBuildingLevelConfig {
    BigDouble shardCostMultiplier;
    BigDouble damageMultiplier;
    bool operator==(const PrestigeBuildingLevelConfig&) const = default;
};

// A ship's price and damage multipliers by its prestige level.
struct PrestigeBuildingConfig {
    std::string buildingId;
    std::vector<PrestigeBuildingLevelConfig> levelConfigs;

    int MaxPrestigeLevel() const { return static_cast<int>(levelConfigs.size()) - 1; }
    bool operator==(const PrestigeBuildingConfig&) const = default;
};

struct PrestigeLevelUpgradeLevelConfig {
    BigDouble shardCostMultiplier;
    BigDouble levelUpgradeValueMultiplier;
    bool operator==(const PrestigeLevelUpgradeLevelConfig&) const = default;
};

// A level upgrade's price and value multipliers by the prestige level of the ship that owns it.
struct PrestigeLevelUpgradeConfig {
    std::string levelUpgradeId;
    std::vector<PrestigeLevelUpgradeLevelConfig> levelConfigs;

    int MaxPrestigeLevel() const { return static_cast<int>(levelConfigs.size()) - 1; }
    bool operator==(const PrestigeLevelUpgradeConfig&) const = default;
};

// The prestige tables of the ships and of the level upgrades. Immutable once built.
class PrestigeConfig {
public:
    template <class V>
    using ById = std::map<std::string, V, std::less<>>;

    PrestigeConfig() = default;
    // A later table with the same id replaces an earlier one in the look-ups.
    PrestigeConfig(std::vector<PrestigeBuildingConfig> prestigeBuildingConfigs,
                   std::vector<PrestigeLevelUpgradeConfig> prestigeLevelUpgradeConfigs);

    // Groups the sheet by "Id"; a group whose id is in buildingIds becomes a ship table, any other an upgrade
    // table. Each table starts with the default row, then a row per "PrestigeLevel" cell of the group, numbered
    // by order from 1. Throws sheets::SheetError.
    static PrestigeConfig FromSheet(const sheets::Table& table, std::span<const std::string_view> buildingIds);
    // The same with the game's ten ship ids.
    static PrestigeConfig FromSheet(const sheets::Table& table);

    const ById<PrestigeBuildingConfig>& BuildingPrestigeConfigs() const { return buildingPrestigeConfigs_; }
    const ById<PrestigeLevelUpgradeConfig>& LevelUpgradeConfigs() const { return levelUpgradeConfigs_; }
    // Null when the sheet has no table for the id.
    const PrestigeBuildingConfig* FindBuilding(std::string_view buildingId) const;
    const PrestigeLevelUpgradeConfig* FindLevelUpgrade(std::string_view levelUpgradeId) const;

    std::span<const PrestigeBuildingConfig> PrestigeBuildingConfigs() const { return prestigeBuildingConfigs_; }
    std::span<const PrestigeLevelUpgradeConfig> PrestigeLevelUpgradeConfigs() const {
        return prestigeLevelUpgradeConfigs_;
    }

private:
    std::vector<PrestigeBuildingConfig> prestigeBuildingConfigs_;
    std::vector<PrestigeLevelUpgradeConfig> prestigeLevelUpgradeConfigs_;
    ById<PrestigeBuildingConfig> buildingPrestigeConfigs_;
    ById<PrestigeLevelUpgradeConfig> levelUpgradeConfigs_;
};

}  // namespace px::prestige
