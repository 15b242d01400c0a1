#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "common/ui/animations/active_handler.h"
#include "common/ui/colors/button_color_palette.h"
#include "common/ui/text/text_view.h"
#include "common/views/reactive_asset_reference_component.h"
#include "engine/render/color.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "game/kit/button_look.h"
#include "game/presentation/shop/shop_offer_presenters.h"
#include "game/presentation/top_bar/top_bar_assets.h"

namespace px::presentation::shop {

// The tiles of the shop page. Each takes the shop from its model, finds its offer by category and index (an offer
// the shop does not have throws std::out_of_range) and sets up its views afresh whenever it is enabled.
using ShopTile = views::ReactiveAssetReferenceComponent<ShopControllerPtr>;

// The free daily gems: claimable once a local day; its colours, dot and button follow the claim's availability.
class FreeClaimableHardCurrencyShopOfferPresenter final : public ShopTile {
public:
    struct Settings {
        ModelSettings model;
        std::vector<scene::Ref<ui::Graphic>> availableColorGraphics;
        scene::Ref<ui_kit::ActiveHandler> notificationDot;
        scene::Ref<ShopOfferFreePurchaseOptionPresenter> freePurchaseOptionPresenter;
        scene::Ref<ShopOfferRewardPresenter<px::shop::CurrencyPurchaseReward<int32_t>>> rewardPresenter;
        scene::Ref<PurchaseOptionRequirementsPresenter<px::shop::DailyPurchaseOptionRequirement>>
            dailyRequirementPresenter;
        // The claim button: usable in the claim style while the gems wait, inactive otherwise.
        scene::Ref<ui::Button> claimButton;
        ui_kit::ButtonColorPaletteSwitcher claimButtonColorPaletteSwitcher;
        Color availableColor;
        Color unavailableColor;
    };
    explicit FreeClaimableHardCurrencyShopOfferPresenter(Settings settings)
        : ShopTile(std::move(settings.model)), settings_(std::move(settings)) {}

protected:
    void OnModelChanged(const ShopControllerPtr& shop) override;

private:
    Settings settings_;
};

// A pack of gems with its first-purchase bonus. Packs carry no purchase option: the tile shows them as not for
// sale.
class HardCurrencyShopOfferPresenter final : public ShopTile {
public:
    struct Settings {
        ModelSettings model;
        int32_t index = 1;
        scene::Ref<ShopOfferFirstPurchaseCurrencyRewardPresenter<int32_t>> rewardPresenter;
    };
    explicit HardCurrencyShopOfferPresenter(Settings settings)
        : ShopTile(std::move(settings.model)), settings_(std::move(settings)) {}

protected:
    void OnModelChanged(const ShopControllerPtr& shop) override;

private:
    Settings settings_;
};

// Gems for an amount of "shards", "soft-currency" or "hero-xp" read when the tile is shown; each purchase sends
// the reward's icons flying from the tile. Another reward kind throws std::logic_error.
class ResourceExchangeShopOfferPresenter final : public ShopTile {
public:
    struct Settings {
        ModelSettings model;
        int32_t indexInCategory = 0;
        scene::Ref<ShopOfferCurrencyPurchaseOptionPresenter<int32_t>> purchaseOptionPresenter;
        inventory::presentation::InventoryItemAmountPresenter::Settings rewardPresenter;
        scene::Ref<ui_kit::TextView> titleText;
        FlyingIconsAsset flyingIconsController;
    };
    explicit ResourceExchangeShopOfferPresenter(Settings settings);

protected:
    void OnModelChanged(const ShopControllerPtr& shop) override;

private:
    Settings settings_;
    inventory::presentation::InventoryItemAmountPresenter reward_;
};

// The contents of a special offer, one "{sprite} {amount}" line each, and its title.
struct SpecialOfferContents {
    scene::Ref<ui_kit::TextView> titleText;
    scene::Ref<ui_kit::TextView> contentsText;
    reactive_assets::AssetOf<std::shared_ptr<inventory::IInventoryItemPresentationProvider>> presentationProvider;
};

// The starter pack: its contents and the time left of its window while it is open.
class StarterPackShopOfferPresenter final : public ShopTile {
public:
    struct Settings {
        ModelSettings model;
        scene::Ref<PurchaseOptionRequirementsPresenter<px::shop::LimitedTimePurchaseOptionRequirement>>
            limitedPurchaseOptionRequirementPresenter;
        // The pack's window, bound under the pack's id.
        reactive_assets::AssetOf<std::shared_ptr<px::shop::LimitedTimePurchaseOptionRequirement>> requirement;
        SpecialOfferContents contents;
    };
    explicit StarterPackShopOfferPresenter(Settings settings)
        : ShopTile(std::move(settings.model)), settings_(std::move(settings)) {}

protected:
    void OnModelChanged(const ShopControllerPtr& shop) override;

private:
    Settings settings_;
};

// One of the sequential special offers (index 2 and up); the category view decides whether it shows.
class SequentialSpecialOfferPresenter final : public ShopTile {
public:
    struct Settings {
        ModelSettings model;
        int32_t indexInCategory = 2;
        SpecialOfferContents contents;
    };
    explicit SequentialSpecialOfferPresenter(Settings settings)
        : ShopTile(std::move(settings.model)), settings_(std::move(settings)) {}

protected:
    void OnModelChanged(const ShopControllerPtr& shop) override;

private:
    Settings settings_;
};

// Shows the starter pack and each sequential tile while every option of its offer is available (an offer without
// options is), and the category while any of them shows; redrawn at once and then at most once a frame.
class SpecialOffersCategoryPresenter final : public ShopTile {
public:
    struct Settings {
        ModelSettings model;
        scene::Ref<scene::Node> categoryPresenter;
        scene::Ref<scene::Node> starterPackOfferPresenter;
        std::vector<scene::Ref<scene::Node>> sequentialSpecialOfferPresenters;
    };
    explicit SpecialOffersCategoryPresenter(Settings settings)
        : ShopTile(std::move(settings.model)), settings_(std::move(settings)) {}

protected:
    void OnModelChanged(const ShopControllerPtr& shop) override;

private:
    void Redraw(const px::shop::IShopController& shop);

    Settings settings_;
};

// The dot that tells of the waiting free gems: while the claim is available and the player holds some
// "hard-currency" or ever has.
class ShopPageNotificationDotPresenter final : public ShopTile {
public:
    struct Settings {
        ModelSettings model;
        scene::Ref<ui_kit::ActiveHandler> notificationDot;
        std::shared_ptr<top_bar::InventoryAsset> inventory;
        std::shared_ptr<top_bar::GameSaveDataAsset> saveData;
    };
    explicit ShopPageNotificationDotPresenter(Settings settings)
        : ShopTile(std::move(settings.model)), settings_(std::move(settings)) {}

protected:
    void OnModelChanged(const ShopControllerPtr& shop) override;
    void OnModelChangedToNull() override {
        if (settings_.notificationDot) settings_.notificationDot->SetActive(false);
    }

private:
    Settings settings_;
};

}  // namespace px::presentation::shop
