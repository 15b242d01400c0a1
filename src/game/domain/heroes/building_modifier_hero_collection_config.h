#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/big_numbers/big_double.h"
#include "common/processing_pipelines/stat_value.h"
#include "common/reactive_assets/reactive_asset.h"
#include "common/sheets/table.h"

namespace px::heroes {

// The set bonuses of the ships: the lowest level among a ship's heroes picks one row of the ship's set.
struct BuildingModifierHeroCollectionConfig {
    struct Modifier {
        std::string id;
        BigDouble value;
        processing_pipelines::Mode mode = processing_pipelines::Mode::Add;
        bool operator==(const Modifier&) const = default;
    };
    struct SetLevelConfig {
        int32_t minHeroLevel = 0;
        std::vector<Modifier> modifiers;
        bool operator==(const SetLevelConfig&) const = default;
    };
    struct HeroSetConfig {
        std::string buildingId;
        // The last row whose minimum the ship's lowest hero level reaches applies.
        std::vector<SetLevelConfig> setLevelConfigs;
        bool operator==(const HeroSetConfig&) const = default;
    };

    // At most one a ship.
    std::vector<HeroSetConfig> heroSetConfigs;

    // One set per group of rows keyed by "HeroSetBuildingId", its rows grouped by "SetMinHeroLevel", each with
    // "Modifier" sub-rows. Throws sheets::SheetError naming the row and column of a cell that does not read.
    static BuildingModifierHeroCollectionConfig FromSheet(const sheets::Table& table);

    bool operator==(const BuildingModifierHeroCollectionConfig&) const = default;
};

// Holds the set bonuses for the container.
using BuildingModifierHeroCollectionConfigReactiveAsset =
    reactive_assets::ReactiveAsset<BuildingModifierHeroCollectionConfig>;

}  // namespace px::heroes
