#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/reactive_assets/reactive_asset.h"
#include "common/sheets/table.h"
#include "core/collections/insertion_ordered_map.h"
#include "engine/render/color.h"

namespace px::heroes {

// The look of a hero rarity: its name and colour on the hero pages.
struct BuildingModifierHeroRarityConfig {
    std::string id;
    std::string displayName;
    Color color;

    // One rarity a row keyed by "Id", with "DisplayName" and "Color" (#RRGGBB or #RRGGBBAA). Throws
    // sheets::SheetError naming the row and column of a cell that does not read.
    static std::vector<BuildingModifierHeroRarityConfig> AllFromSheet(const sheets::Table& table);

    bool operator==(const BuildingModifierHeroRarityConfig&) const = default;
};

// In configuration order.
using HeroRaritiesById = InsertionOrderedMap<std::string, std::shared_ptr<const BuildingModifierHeroRarityConfig>>;

// Every rarity's look by id, for the views.
using BuildingModifierHeroRarityConfigDictionaryReactiveAsset =
    reactive_assets::ReactiveAsset<std::shared_ptr<HeroRaritiesById>>;

}  // namespace px::heroes
