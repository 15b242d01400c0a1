#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/dependency_injection/binding_observer.h"
#include "common/flying_icons/flying_icons_controller.h"
#include "common/inventory/inventory_item_presentation_provider.h"
#include "common/reactive_assets/reactive_asset.h"
#include "common/time_provider/time_provider.h"
#include "common/ui/screen_effects/screen_effect.h"
#include "game/domain/shop/offer_highlight_controller.h"
#include "game/domain/shop/shop_config.h"
#include "game/domain/shop/shop_offer_controller.h"
#include "game/domain/shop/timed_purchase_option_requirements.h"
#include "game/presentation/pages/page_assets.h"
#include "game/presentation/top_bar/top_bar_assets.h"

namespace px::presentation::shop {

inline constexpr std::string_view ShopPageSceneName = "s_ShopPage";

using TimeProviderReactiveAsset = reactive_assets::ReactiveAsset<std::shared_ptr<time_provider::ITimeProvider>>;
using StarterPackRequirementAsset =
    reactive_assets::ReactiveAsset<std::shared_ptr<px::shop::LimitedTimePurchaseOptionRequirement>>;

// The live values the shop page shares with start-up. The inventory, the save record, the item presentations, the
// flying icons and the page controller are the game's shared slots.
struct ShopAssets {
    std::shared_ptr<px::shop::ShopControllerReactiveAsset> shopController =
        std::make_shared<px::shop::ShopControllerReactiveAsset>();
    std::shared_ptr<TimeProviderReactiveAsset> timeProvider = std::make_shared<TimeProviderReactiveAsset>();
    std::shared_ptr<StarterPackRequirementAsset> starterPackRequirement = std::make_shared<StarterPackRequirementAsset>(
        StarterPackRequirementAsset::Settings{.id = std::string(px::shop::ShopIds::StarterPackOffer)});
    std::shared_ptr<top_bar::InventoryAsset> inventory;
    std::shared_ptr<top_bar::GameSaveDataAsset> saveData;
    std::shared_ptr<inventory::InventoryItemPresentationProviderReactiveAsset> presentationProvider;
    std::shared_ptr<flying_icons::FlyingIconsControllerReactiveAsset> flyingIcons;
    std::shared_ptr<pages::PageSceneControllerAsset> pageSceneController;
    // The offers promoted outside the shop, which the game screen's bubble strip shows.
    std::shared_ptr<px::shop::OfferHighlightControllerReactiveAsset> offerHighlights =
        std::make_shared<px::shop::OfferHighlightControllerReactiveAsset>();
    // Played each time the page opens; none plays nothing.
    std::shared_ptr<ui_kit::ScreenEffectReactiveAsset> openedEffect;
};

// The slots above that belong to the shop, for the start-up runner (not the shared ones).
inline std::vector<std::shared_ptr<dependency_injection::IBindingObserver>> ReactiveAssetsOf(const ShopAssets& assets) {
    return {assets.shopController, assets.timeProvider, assets.starterPackRequirement, assets.offerHighlights};
}

}  // namespace px::presentation::shop
