#include "game/bootstrapping/game_content_talents.h"

#include <string>
#include <utility>

#include "common/reactive_assets/reactive_asset.h"

namespace px::game {

namespace {

using dependency_injection::IBindingObserver;

// The check that calls id copied misreads the dependent Settings type; it is moved.
template <typename T>
std::shared_ptr<IBindingObserver> AssetOf(std::string id, T value) {  // NOLINT(performance-unnecessary-value-param)
    using Asset = reactive_assets::ReactiveAsset<T>;
    return std::make_shared<Asset>(
        typename Asset::Settings{.id = std::move(id), .defaultValue = std::move(value), .useDefaultValue = true});
}

// The asset of the talent's own record type; null for a type of no kind.
template <typename T>
std::shared_ptr<IBindingObserver> TryAssetOf(const talents::TalentConfig& config) {
    const auto* typed = dynamic_cast<const T*>(&config);
    return typed == nullptr ? nullptr : AssetOf<T>(typed->id, *typed);
}

std::shared_ptr<IBindingObserver> TalentAsset(const talents::TalentConfig& config) {
    using namespace talents;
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
    for (const talents::TabTalentCollectionConfig& tab : content.tabs) assets.push_back(AssetOf(tab.tabId, tab));
}

}  // namespace px::game
