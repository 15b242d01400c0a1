#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "common/dependency_injection/binding_observer.h"
#include "game/bootstrapping/game_content_equipment.h"
#include "game/domain/heroes/building_modifier_hero_collection_config.h"
#include "game/domain/heroes/building_modifier_hero_config.h"
#include "game/domain/heroes/building_modifier_hero_gacha_config.h"
#include "game/domain/heroes/building_modifier_hero_rarity_config.h"

namespace px::game {

struct HeroContentFiles {
    static constexpr std::string_view Heroes = "sheets/heroes.csv";
    static constexpr std::string_view Sets = "sheets/heroes_sets.csv";
    static constexpr std::string_view Gacha = "sheets/heroes_gacha.csv";
    static constexpr std::string_view Rarities = "sheets/heroes_rarities.csv";
};

struct HeroContent {
    // In sheet order.
    std::vector<heroes::BuildingModifierHeroConfig> heroes;
    heroes::BuildingModifierHeroCollectionConfig sets;
    heroes::BuildingModifierHeroGachaConfig gacha;
    std::vector<heroes::BuildingModifierHeroRarityConfig> rarities;
};

// Throws sheets::SheetError at the first cell that does not read.
HeroContent ReadHeroContent(const ContentSheetReader& read);

// A BuildingModifierHeroConfig per hero and a BuildingModifierHeroRarityConfig per rarity, each keyed by its id; the
// set bonuses and the draw, Id empty.
void AddHeroAssets(const HeroContent& content,
                   std::vector<std::shared_ptr<dependency_injection::IBindingObserver>>& assets);

}  // namespace px::game
