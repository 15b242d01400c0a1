#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/big_numbers/big_double.h"
#include "common/inventory/inventory_item.h"
#include "common/processing_pipelines/stat_value.h"
#include "common/sheets/table.h"

namespace px::space_exploration {

// One stat modifier of a rocket tier or an upgrade level.
struct RocketModifierConfig {
    // The stat it goes onto.
    std::string id;
    BigDouble value;
    processing_pipelines::Mode mode = processing_pipelines::Mode::Add;

    bool operator==(const RocketModifierConfig&) const = default;
};

// The rocket's tiers. The tier follows the player's "rocket-xp"; only the current tier's speed and modifiers are
// in force.
struct SpaceExplorationMissionRocketConfig {
    struct TierConfig {
        std::string displayName;
        // Added to the rocket speed stat while the tier is current; above 0.
        BigDouble explorationSpeed;
        // The frames of the rocket's animation.
        std::vector<std::string> rocketSprite;
        // The "rocket-xp" total at which the tier is reached.
        int32_t rocketXpRequired = 0;
        std::vector<RocketModifierConfig> modifiers;

        bool operator==(const TierConfig&) const = default;
    };

    // Entry 0 is an empty placeholder that is never current; the real tiers are 1, 2, ...
    std::vector<TierConfig> tiers;

    int32_t MaxTier() const { return static_cast<int32_t>(tiers.size()) - 1; }

    bool operator==(const SpaceExplorationMissionRocketConfig&) const = default;
};

// One upgrade track beside the rocket, levelled with "soft-currency"; each level bought awards "rocket-xp".
struct SpaceExplorationMissionRocketUpgradeConfig {
    struct Level {
        int32_t rocketXpReward = 0;
        // The price of reaching this level.
        inventory::SerializableBigNumberStackableInventoryItem levelUpCost{"soft-currency", BigDouble::Zero()};
        // The track's whole effect at this level; rows are not added up.
        std::vector<RocketModifierConfig> modifiers;

        bool operator==(const Level&) const = default;
    };

    // The track's key in bindings and in the save record.
    std::string id;
    std::string displayName;
    std::string icon;
    // Row 0 is the state before any purchase.
    std::vector<Level> levels;

    int32_t MaxLevel() const { return static_cast<int32_t>(levels.size()) - 1; }

    bool operator==(const SpaceExplorationMissionRocketUpgradeConfig&) const = default;
};

// Reads the rocket sheet: one tier per item of the column "Tier", after the placeholder, with "DisplayName",
// "ExplorationSpeed", "RocketXpRequired", "RocketSprite" (frame names separated by '|') and the sub-rows
// "Modifier" (Id, Value, Mode). Throws sheets::SheetError naming file, row and column.
SpaceExplorationMissionRocketConfig ReadSpaceExplorationMissionRocketConfig(const sheets::Table& table);

// Reads the upgrade sheet: one track per item of the column "Id", with "DisplayName" and "Icon", and its levels
// keyed by "Level" from row 0: "RocketXpReward", "SoftCurrencyLevelUpCost" and the sub-rows "Modifier". Throws
// sheets::SheetError naming file, row and column.
std::vector<SpaceExplorationMissionRocketUpgradeConfig> ReadSpaceExplorationMissionRocketUpgradeConfigs(
    const sheets::Table& table);

}  // namespace px::space_exploration
