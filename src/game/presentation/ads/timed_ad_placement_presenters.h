#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "common/ads/extendable_buff_ad_placement.h"
#include "common/ads/timed_ad_placement_manager.h"
#include "common/flying_icons/flying_icons_controller.h"
#include "common/reactive_assets/reactive_asset_reference.h"
#include "common/scene_management/scene_loader.h"
#include "common/ui/animations/active_handler.h"
#include "common/ui/text/text_view.h"
#include "common/views/reactive_asset_reference_component.h"
#include "core/rx/subscription.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/domain/ad_placements/instant_income_timed_ad_placement.h"
#include "game/kit/progress_bar.h"
#include "game/presentation/inventory/inventory_item_amount_presenter.h"

namespace px::presentation::ads {

using TimedAdManager = std::shared_ptr<px::ads::ITimedAdPlacementManager>;

// The main screen's button of a timed offer of type T: shown (with its animation) exactly while an offer is up.
// With `button` set, a tap watches the offer's ad at once; leave it empty where a tap should open a pop-up instead.
// An offer of another type is a programming error (std::bad_cast).
template <typename T>
class TimedAdPlacementButton : public views::ReactiveAssetReferenceComponent<TimedAdManager> {
public:
    struct Settings {
        typename views::ReactiveAssetReferenceComponent<TimedAdManager>::ModelSettings model;
        scene::Ref<ui_kit::ActiveHandler> activeHandler;
        scene::Ref<ui::Button> button;
    };

protected:
    explicit TimedAdPlacementButton(Settings settings)
        : views::ReactiveAssetReferenceComponent<TimedAdManager>(std::move(settings.model)),
          activeHandler_(std::move(settings.activeHandler)),
          button_(std::move(settings.button)) {}

    // Every subscription for the offer goes into `subscriptions`, which the next offer clears.
    virtual void UpdateView(const std::shared_ptr<T>& ad, rx::SubscriptionBag& subscriptions) = 0;

    void OnModelChanged(const TimedAdManager& manager) override {
        this->ModelSubscriptions() +=
            manager->ActiveTimedAd().Subscribe([this](const std::shared_ptr<px::ads::ITimedAdPlacement>& active) {
                timedAdSubscriptions_.Clear();
                const auto ad = std::dynamic_pointer_cast<T>(active);
                if (active && !ad) throw std::bad_cast();
                if (activeHandler_) activeHandler_->SetActive(ad != nullptr);
                if (!ad) return;
                if (button_) {
                    timedAdSubscriptions_ +=
                        button_->OnClick().Subscribe([ad](const rx::Unit&) { ad->Watch().Forget(); });
                }
                UpdateView(ad, timedAdSubscriptions_);
            });
    }
    void OnModelChangedToNull() override { timedAdSubscriptions_.Clear(); }

private:
    scene::Ref<ui_kit::ActiveHandler> activeHandler_;
    scene::Ref<ui::Button> button_;
    rx::SubscriptionBag timedAdSubscriptions_;
};

// The instant-income offer on the main screen: its "shards" (following the offer's reward), its time left as a
// bar falling from 1 to 0, and a tap that opens the offer's pop-up.
class InstantIncomeTimedAdPlacementButton final
    : public TimedAdPlacementButton<ad_placements::IInstantIncomeTimedAdPlacement> {
public:
    struct Settings {
        TimedAdPlacementButton::Settings base;
        reactive_assets::AssetOf<std::shared_ptr<scene_management::ISceneLoader>> popUpLoader;
        inventory::presentation::InventoryItemAmountPresenter::Settings instantIncomeAmountPresenter;
        scene::Ref<kit::ProgressBarView> activeSlider;
        scene::Ref<ui::Button> popUpButton;
    };
    explicit InstantIncomeTimedAdPlacementButton(Settings settings);

protected:
    void UpdateView(const std::shared_ptr<ad_placements::IInstantIncomeTimedAdPlacement>& ad,
                    rx::SubscriptionBag& subscriptions) override;

private:
    reactive_assets::AssetOf<std::shared_ptr<scene_management::ISceneLoader>> popUpLoader_;
    inventory::presentation::InventoryItemAmountPresenter amount_;
    scene::Ref<kit::ProgressBarView> activeSlider_;
    scene::Ref<ui::Button> popUpButton_;
};

// The instant-income offer's pop-up: the reward as it was when the offer became current, the offer's text, and a
// button that watches the ad (once at a time; only while the scene is interactable). A successful watch sends the
// reward's icons flying from the button and closes the pop-up; a failed one leaves it open to try again. An offer
// that ends while the pop-up is open stays shown. The scene must have a SceneRoot.
class InstantIncomeTimedAdPlacementPopUpPresenter final
    : public views::ReactiveAssetReferenceComponent<TimedAdManager> {
public:
    struct Settings {
        ModelSettings model;
        reactive_assets::AssetOf<std::shared_ptr<scene_management::ISceneLoader>> popUpLoader;
        reactive_assets::AssetOf<std::shared_ptr<flying_icons::IFlyingIconsController>> flyingIconsController;
        scene::Ref<ui::Button> button;
        scene::Ref<ui_kit::TextView> descriptionText;
        inventory::presentation::InventoryItemAmountPresenter::Settings rewardPresenter;
    };
    explicit InstantIncomeTimedAdPlacementPopUpPresenter(Settings settings);

protected:
    void OnModelChanged(const TimedAdManager& manager) override;
    void OnModelChangedToNull() override { timedAdSubscriptions_.Clear(); }

private:
    void Show(std::shared_ptr<ad_placements::IInstantIncomeTimedAdPlacement> ad);
    tasks::Task<> Watch(std::shared_ptr<ad_placements::IInstantIncomeTimedAdPlacement> ad);

    Settings settings_;
    inventory::presentation::InventoryItemAmountPresenter reward_;
    std::shared_ptr<ad_placements::IInstantIncomeTimedAdPlacement> currentAd_;
    bool isInteractable_ = true;
    rx::SubscriptionBag timedAdSubscriptions_;
};

// The income-buff offer's button: a tap watches the ad while another one fits; the bar shows the buff's time
// left against its most.
class BoostIncomeButtonPresenter final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<px::ads::IIncomeBuffAdPlacement>> {
public:
    struct Settings {
        ModelSettings model;
        scene::Ref<ui::Button> button;
        scene::Ref<kit::ProgressBarView> slider;
    };
    explicit BoostIncomeButtonPresenter(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

protected:
    void OnModelChanged(const std::shared_ptr<px::ads::IIncomeBuffAdPlacement>& placement) override;

private:
    Settings settings_;
};

}  // namespace px::presentation::ads
