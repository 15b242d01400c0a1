#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "common/ads/extendable_buff_ad_placement.h"
#include "common/ads/timed_ad_placement_manager.h"
#include "common/dependency_injection/binding_observer.h"
#include "common/flying_icons/flying_icons_controller.h"
#include "common/inventory/inventory_item_presentation_provider.h"
#include "common/reactive_assets/reactive_asset.h"
#include "common/scene_management/scene_loader.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/domain/timed_ad_boosts/timed_ad_boost_collection_controller.h"

namespace px::presentation::ads {

inline constexpr std::string_view InstantIncomePopUpSceneName = "s_InstantIncomeTimedAdPlacementPopUp";
inline constexpr std::string_view TimedAdBoostPopUpSceneName = "s_TimedAdBoostPopUp";
inline constexpr std::string_view TimedAdBoostAlertHolderName = "TimedAdBoostAlertHolder";

using TimedAdManagerAsset = reactive_assets::ReactiveAsset<std::shared_ptr<px::ads::ITimedAdPlacementManager>>;
using IncomeBuffAsset = reactive_assets::ReactiveAsset<std::shared_ptr<px::ads::IIncomeBuffAdPlacement>>;
using AdsSceneLoaderAsset = reactive_assets::ReactiveAsset<std::shared_ptr<scene_management::ISceneLoader>>;

// The live values the ad views share with start-up: the container writes each service into the asset whose Id is
// its binding key. The flying icons and the item presentations are the game's shared slots.
struct AdsAssets {
    std::shared_ptr<TimedAdManagerAsset> manager = std::make_shared<TimedAdManagerAsset>();
    std::shared_ptr<timed_ad_boosts::TimedAdBoostCollectionControllerReactiveAsset> boosts =
        std::make_shared<timed_ad_boosts::TimedAdBoostCollectionControllerReactiveAsset>();
    // Nothing in this game fills it: the income boost button it serves stays empty.
    std::shared_ptr<IncomeBuffAsset> incomeBuff = std::make_shared<IncomeBuffAsset>();
    std::shared_ptr<AdsSceneLoaderAsset> offerPopUpLoader = std::make_shared<AdsSceneLoaderAsset>(
        AdsSceneLoaderAsset::Settings{.id = std::string(InstantIncomePopUpSceneName)});
    std::shared_ptr<AdsSceneLoaderAsset> boostPopUpLoader = std::make_shared<AdsSceneLoaderAsset>(
        AdsSceneLoaderAsset::Settings{.id = std::string(TimedAdBoostPopUpSceneName)});
    std::shared_ptr<flying_icons::FlyingIconsControllerReactiveAsset> flyingIcons;
    std::shared_ptr<inventory::InventoryItemPresentationProviderReactiveAsset> presentationProvider;
};

// The slots above that belong to the ads, for the start-up runner (not the shared two).
inline std::vector<std::shared_ptr<dependency_injection::IBindingObserver>> ReactiveAssetsOf(const AdsAssets& assets) {
    return {assets.manager, assets.boosts, assets.incomeBuff, assets.offerPopUpLoader, assets.boostPopUpLoader};
}

// The boost pop-up's panel under `parent` (in a scene with a SceneRoot): a row for each of `rowCount` boosts
// ("TimedAdBoostRow0"...) and the final boost's ("TimedAdBoostFinalRow"), the next boost's text, and the watch
// button ("TimedAdBoostWatch"); "Close" closes it through its loader.
void BuildTimedAdBoostPopUp(scene::Node& parent, const AdsAssets& assets, size_t rowCount);

// The instant-income pop-up's panel under `parent` (in a scene with a SceneRoot): the offered shards, the offer's
// text and "Watch" ("InstantIncomeWatch"); "Close" closes it through its loader.
void BuildInstantIncomePopUp(scene::Node& parent, const AdsAssets& assets);

// For the game screen: the button that opens the boost pop-up ("TimedAdBoostButton"), with the dot while a boost
// of the row is off (inside the node TimedAdBoostAlertHolderName) and the final boost's time left while it runs.
scene::Node& BuildTimedAdBoostButton(scene::Node& parent, const AdsAssets& assets, ui::RectTransform::Settings rect);

// For the game screen: the timed offer's button ("InstantIncomeOfferButton"), shown while an offer is up with its
// shards and its time left; a tap opens the offer's pop-up.
scene::Node& BuildInstantIncomeOfferButton(scene::Node& parent, const AdsAssets& assets,
                                           ui::RectTransform::Settings rect);

// For the game screen: the income-buff button ("IncomeBoostButton"); no placement fills it in this game.
scene::Node& BuildIncomeBoostButton(scene::Node& parent, const AdsAssets& assets, ui::RectTransform::Settings rect);

// Registers both pop-ups, each on a canvas of its own over the screens; the boost pop-up has a row per configured
// boost. The UI system must outlive the scene manager's scenes.
void RegisterAdsScenes(scene::SceneManager& scenes, ui::UiSystem& ui, AdsAssets assets);

}  // namespace px::presentation::ads
