/*
 * Reads the four hero sheets into one HeroContent and publishes its records as assets. Each sheet
 * is parsed by its own config type, so the code here decides only which sheet feeds which member
 * and how each record is keyed.
 */
#include "game/bootstrapping/game_content_heroes.h"

#include <string>
#include <utility>

#include "game/bootstrapping/content_asset.h"

namespace px::game {

HeroContent ReadHeroContent(const ContentSheetReader& read) {
    return HeroContent{
        .heroes = heroes::BuildingModifierHeroConfig::AllFromSheet(read(HeroContentFiles::Heroes)),
        .sets = heroes::BuildingModifierHeroCollectionConfig::FromSheet(read(HeroContentFiles::Sets)),
        .gacha = heroes::BuildingModifierHeroGachaConfig::FromSheet(read(HeroContentFiles::Gacha)),
        .rarities = heroes::BuildingModifierHeroRarityConfig::AllFromSheet(read(HeroContentFiles::Rarities)),
    };
}

void AddHeroAssets(const HeroContent& content,
                   std::vector<std::shared_ptr<dependency_injection::IBindingObserver>>& assets) {
    // Heroes share one asset type, as do rarities, so each is passed with its own id to tell it
    // from its siblings.
    for (const auto& hero : content.heroes) assets.push_back(ContentAsset(hero, hero.id));
    for (const auto& rarity : content.rarities) assets.push_back(ContentAsset(rarity, rarity.id));
    assets.push_back(ContentAsset(content.sets));
    assets.push_back(ContentAsset(content.gacha));
}

}  // namespace px::game
