/*
 * Turns the talent sheets into records and the records into configuration assets.
 * ReadTalentContent fills a TalentContent with the talents and one collection per tab;
 * AddTalentAssets later walks that content and appends the assets, finding a talent's concrete
 * type at run time so that its asset is of that type and not of the shared base.
 */
#include "game/bootstrapping/game_content_talents.h"

#include <string>
#include <utility>

#include "game/bootstrapping/content_asset.h"

namespace px::game {

namespace {

using dependency_injection::IBindingObserver;

// The asset of the talent's own record type; null for a type of no kind.
template <typename T>
std::shared_ptr<IBindingObserver> TryAssetOf(const talents::TalentConfig& config) {
    const auto* typed = dynamic_cast<const T*>(&config);
    return typed == nullptr ? nullptr : ContentAsset<T>(*typed, typed->id);
}

std::shared_ptr<IBindingObserver> TalentAsset(const talents::TalentConfig& config) {
    using namespace talents;
    // The first cast that succeeds decides the asset's type, so a new talent type needs its own
    // line here; a type that matches none gives null, and AddTalentAssets passes over it.
    if (auto asset = TryAssetOf<EmptyTalentConfig>(config)) return asset;
    if (auto asset = TryAssetOf<ProcessingPipelineTalentConfig>(config)) return asset;
    if (auto asset = TryAssetOf<LevelUpgradeEffectivityTalentConfig>(config)) return asset;
    return TryAssetOf<BonusSpaceUnitTalentConfig>(config);
}

}  // namespace

TalentContent ReadTalentContent(const sheets::Table& talents, const sheets::Table& tree) {
    TalentContent content;
    for (auto& config : talents::ReadTalentConfigs(talents)) content.talents.push_back(std::move(config));
    for (const std::string_view tabId : talents::TalentTabIds::All) {
        content.tabs.push_back(talents::TabTalentCollectionConfig::FromSheet(tree, tabId));
    }
    return content;
}

void AddTalentAssets(const TalentContent& content, std::vector<std::shared_ptr<IBindingObserver>>& assets) {
    for (const auto& config : content.talents) {
        if (auto asset = TalentAsset(*config)) assets.push_back(std::move(asset));
    }
    for (const talents::TabTalentCollectionConfig& tab : content.tabs) assets.push_back(ContentAsset(tab, tab.tabId));
}

}  // namespace px::game
