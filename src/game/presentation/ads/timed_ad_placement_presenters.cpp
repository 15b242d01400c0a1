/*
 * Feeds ad offers to their buttons and pop-up: rewards arrive through subscriptions, the time left
 * is polled every frame, and clicks start ads or load a scene. What belongs to a single timed
 * offer goes into a bag cleared for the next offer, the rest into ModelSubscriptions(). In the
 * pop-up, Show sets up an offer and Watch runs on a click, with isInteractable_ holding back a
 * second watch.
 */
#include "game/presentation/ads/timed_ad_placement_presenters.h"

#include <utility>

#include "common/scene_management/scene_management_extensions.h"
#include "core/rx/frame_streams.h"

namespace px::presentation::ads {

namespace {

// Fills the bars: 30 s left of 120 s gives 0.25. The result is not clamped, and whole must not be
// zero.
float Share(TimeSpan part, TimeSpan whole) {
    return static_cast<float>(part.TotalSeconds() / whole.TotalSeconds());
}

}  // namespace

InstantIncomeTimedAdPlacementButton::InstantIncomeTimedAdPlacementButton(Settings settings)
    : TimedAdPlacementButton(std::move(settings.base)),
      popUpLoader_(std::move(settings.popUpLoader)),
      amount_(std::move(settings.instantIncomeAmountPresenter)),
      activeSlider_(std::move(settings.activeSlider)),
      popUpButton_(std::move(settings.popUpButton)) {}

void InstantIncomeTimedAdPlacementButton::UpdateView(
    const std::shared_ptr<ad_placements::IInstantIncomeTimedAdPlacement>& ad, rx::SubscriptionBag& subscriptions) {
    subscriptions +=
        ad->Reward().Subscribe([this](const inventory::InventoryItem& reward) { amount_.Present(reward); });
    // Held weakly so that the frame subscription doesn't keep the manager alive; once it is gone,
    // the bar keeps its last value.
    const std::weak_ptr<px::ads::ITimedAdPlacementManager> manager = Model().Value();
    subscriptions += rx::EveryUpdate().Subscribe([this, manager](int64_t) {
        const auto live = manager.lock();
        if (live && activeSlider_) activeSlider_->SetValue(Share(live->ActiveTimeLeft(), live->TotalActiveTime()));
    });
    if (popUpButton_) {
        subscriptions += popUpButton_->OnClick().Subscribe([this](const rx::Unit&) {
            if (popUpLoader_ && popUpLoader_.Value()) popUpLoader_.Value()->Load();
        });
    }
}

// settings_ must stay declared before reward_, which is built from it.
InstantIncomeTimedAdPlacementPopUpPresenter::InstantIncomeTimedAdPlacementPopUpPresenter(Settings settings)
    : ReactiveAssetReferenceComponent(std::move(settings.model)),
      settings_(std::move(settings)),
      reward_(settings_.rewardPresenter) {}

void InstantIncomeTimedAdPlacementPopUpPresenter::OnModelChanged(const TimedAdManager& manager) {
    isInteractable_ = true;
    ModelSubscriptions() +=
        manager->ActiveTimedAd().Subscribe([this](const std::shared_ptr<px::ads::ITimedAdPlacement>& active) {
            // Without an active offer, currentAd_ and its click subscription are left alone, so a
            // click can still start the offer on display.
            if (!active) return;
            auto ad = std::dynamic_pointer_cast<ad_placements::IInstantIncomeTimedAdPlacement>(active);
            if (!ad) throw std::bad_cast();
            Show(std::move(ad));
        });
}

void InstantIncomeTimedAdPlacementPopUpPresenter::Show(
    std::shared_ptr<ad_placements::IInstantIncomeTimedAdPlacement> ad) {
    currentAd_ = std::move(ad);
    isInteractable_ = true;
    timedAdSubscriptions_.Clear();
    reward_.Present(currentAd_->Reward().Value());
    if (settings_.descriptionText) settings_.descriptionText->Set(currentAd_->Config().description);
    if (settings_.button) {
        timedAdSubscriptions_ +=
            scene_management::SubscribeWhereSceneIsInteractable(settings_.button->OnClick(), *this, [this](rx::Unit) {
                if (!isInteractable_ || !currentAd_) return;
                // The routine gets its own shared pointer, so it finishes with the offer it began
                // even if Show replaces currentAd_ meanwhile.
                StartRoutine(&InstantIncomeTimedAdPlacementPopUpPresenter::Watch, this, currentAd_).Forget();
            });
    }
}

tasks::Task<> InstantIncomeTimedAdPlacementPopUpPresenter::Watch(
    std::shared_ptr<ad_placements::IInstantIncomeTimedAdPlacement> ad) {
    // A failed watch sets the flag again; after a successful one it stays false until Show or
    // OnModelChanged, which blocks another watch while the pop-up closes.
    isInteractable_ = false;
    if (!co_await ad->Watch()) {
        isInteractable_ = true;
        co_return;
    }
    const auto icons = settings_.flyingIconsController ? settings_.flyingIconsController.Value() : nullptr;
    if (icons && settings_.button) {
        if (const auto* rect = settings_.button->GetNode().Get<ui::RectTransform>()) {
            // Without a pixel rectangle no icons fly, but the pop-up still closes.
            if (const auto pixels = rect->PixelRect()) icons->Show(pixels->Center(), ad->Reward().Value());
        }
    }
    if (settings_.popUpLoader && settings_.popUpLoader.Value()) settings_.popUpLoader.Value()->Unload();
}

void BoostIncomeButtonPresenter::OnModelChanged(const std::shared_ptr<px::ads::IIncomeBuffAdPlacement>& placement) {
    if (settings_.button) {
        ModelSubscriptions() += settings_.button->OnClick().Subscribe([placement](const rx::Unit&) {
            // Read at the moment of the click, so a click does nothing while no ad can be watched.
            if (placement->CanWatchAd().Value()) placement->WatchAd().Forget();
        });
    }
    ModelSubscriptions() += rx::EveryUpdate().Subscribe([this, placement](int64_t) {
        if (settings_.slider)
            settings_.slider->SetValue(Share(placement->ActiveTimeLeft(), placement->MaxActiveTime()));
    });
}

}  // namespace px::presentation::ads
