#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "common/reactive_assets/reactive_asset.h"
#include "common/sheets/table.h"

namespace px::heroes {

// The hero draw's price and the weight of each hero rarity.
struct BuildingModifierHeroGachaConfig {
    struct GachaChanceConfig {
        // "manager" or "commander".
        std::string rarityId;
        float weight = 0;
        bool operator==(const GachaChanceConfig&) const = default;
    };

    // In "hard-currency".
    int32_t singleRollCost = 0;
    std::vector<GachaChanceConfig> gachaChances;

    // Rarity id to weight; a later entry for a rarity replaces an earlier one.
    std::map<std::string, float, std::less<>> GachaWeightsByRarityId() const;

    // "SingleRollCost" from the first row; one chance per row keyed by "RarityId", with "Weight". Throws
    // sheets::SheetError naming the row and column of a cell that does not read.
    static BuildingModifierHeroGachaConfig FromSheet(const sheets::Table& table);

    bool operator==(const BuildingModifierHeroGachaConfig&) const = default;
};

// Holds the draw's configuration for the container.
using BuildingModifierHeroGachaConfigReactiveAsset = reactive_assets::ReactiveAsset<BuildingModifierHeroGachaConfig>;

}  // namespace px::heroes
