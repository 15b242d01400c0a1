#include "game/bootstrapping/game_content_heroes.h"

#include <string>
#include <utility>

#include "common/reactive_assets/reactive_asset.h"

namespace px::game {

namespace {

// The check that calls id copied misreads the dependent Settings type; it is moved.
template <typename T>
std::shared_ptr<dependency_injection::IBindingObserver> HeroAsset(
    T value, std::string id = {}) {  // NOLINT(performance-unnecessary-value-param)
    using A = reactive_assets::ReactiveAsset<T>;
    return std::make_shared<A>(
        typename A::Settings{.id = std::move(id), .defaultValue = std::move(value), .useDefaultValue = true});
}

}  // namespace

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
    for (const auto& hero : content.heroes) assets.push_back(HeroAsset(hero, hero.id));
    for (const auto& rarity : content.rarities) assets.push_back(HeroAsset(rarity, rarity.id));
    assets.push_back(HeroAsset(content.sets));
    assets.push_back(HeroAsset(content.gacha));
}

}  // namespace px::game
