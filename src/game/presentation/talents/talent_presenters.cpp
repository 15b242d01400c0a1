/*
 * Shows talent state on screen and turns taps into a selection or a purchase. Each presenter
 * receives its model in OnModelChanged and sets up its views there; the tile button, the info
 * view, the detail panel and the dot also subscribe, so that later changes redraw them. Models are
 * handed down: a cluster passes its talents to its tile slots, and the detail panel passes its
 * talent to its sub-presenters. A tap on a tile only writes the selected talent and a tap on the
 * buy button only calls TryUnlock; the views then follow through the subscriptions, not through
 * the result of the call.
 */
#include "game/presentation/talents/talent_presenters.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/scene_management/scene_management_extensions.h"
#include "core/rx/combine.h"
#include "core/tasks/scheduler.h"
#include "engine/animation/easing.h"
#include "game/domain/ids/item_ids.h"

namespace px::presentation::talents {

namespace {

using ship_detail::SetActive;
constexpr std::string_view Singularity = ids::ItemIds::Match::Singularity;

}  // namespace

// Slots and talents are matched by index, so a cluster of 3 talents in 5 slots fills slots 0 to 2
// and hides 3 and 4. An empty slot reference is skipped but still uses up its index, and the
// talent at that index gets no tile.
void TalentClusterPresenter::OnModelChanged(const px::talents::TalentClusterPtr& cluster) {
    const auto talents = cluster->TalentControllers();
    for (size_t i = 0; i < settings_.talentPresenters.size(); ++i) {
        TalentView* slot = settings_.talentPresenters[i].Get();
        if (!slot) continue;
        if (i < talents.size()) {
            slot->GetNode().SetActive(true);
            slot->Model().Set(talents[i]);
        } else {
            // Only hidden: the slot's model is left as it was until a later cluster fills the slot
            // again.
            slot->GetNode().SetActive(false);
        }
    }
}

void TalentSelectButtonPresenter::OnModelChanged(const TalentPtr& talent) {
    talent_ = talent;
    // Named after its talent, so that a tile can be found and tapped by name.
    GetNode().SetName(talent->Config().id);
    // A fill still running for the previous talent would go on writing over the value set next.
    sliderAnimation_.Cancel();
    if (auto* slider = settings_.progressSlider.Get()) slider->SetValue(talent->IsUnlocked().Value() ? 1 : 0);
    // The current value was just applied without animation, so the first one delivered is skipped;
    // otherwise a tile for an unlocked talent would play the fill each time it is shown.
    ModelSubscriptions() += talent->IsUnlocked().AsObservable().Skip(1).Subscribe([this](bool unlocked) {
        sliderAnimation_.Cancel();
        sliderAnimation_.Start(&TalentSelectButtonPresenter::AnimateSlider, this, unlocked ? 1.0f : 0.0f).Forget();
    });
    if (auto* button = settings_.unlockButton.Get()) {
        ModelSubscriptions() += scene_management::SubscribeWhereSceneIsInteractable(button->OnClick(), *this, [this] {
            // Writes the selection and nothing else. The tile's mark changes through the
            // subscription below, which also clears it when another tile is picked.
            if (settings_.selectedTalent && talent_) settings_.selectedTalent->SetValue(talent_);
        });
    }
    if (settings_.selectedTalent) {
        ModelSubscriptions() += settings_.selectedTalent->Subscribe(
            [this](const TalentPtr& selected) { OnSelectedTalentChanged(selected); });
    }
}

void TalentSelectButtonPresenter::OnSelectedTalentChanged(const TalentPtr& selected) {
    // Without the null check, an empty selection would match a tile that has no talent and mark
    // it.
    SetActive(settings_.selectedObjects, selected != nullptr && selected == talent_);
}

// Eases from the slider's present value, so a run started after a cancelled one goes on from where
// that stopped. From 0 to 1, after 0.15 s of the 0.3 s, the eased t is 0.75 and so is the slider.
// The last frame usually overshoots the duration, and the clamp then ends exactly on the target.
tasks::Task<> TalentSelectButtonPresenter::AnimateSlider(float targetValue) {
    kit::ProgressBarView* slider = settings_.progressSlider.Get();
    if (!slider) co_return;
    const float start = slider->Value();
    float time = 0;
    while (time < AnimateDuration) {
        time += Time().delta;
        const float t = std::clamp(animation::easing::EaseOutQuad(time / AnimateDuration), 0.0f, 1.0f);
        slider->SetValue(start + (targetValue - start) * t);
        co_await tasks::NextFrame();
    }
}

// Cost and canUnlock_ are set before anything subscribes, because UpdateView reads both. Without a
// collection the cost is the one in the config and canUnlock_ stays null, which UpdateView shows
// as not available.
void TalentInfoPresenter::OnModelChanged(const TalentPtr& talent) {
    talent_ = talent;
    canUnlock_ = nullptr;
    talentPointUnlockCost_ = talent->Config().singularityUnlockCost;
    const auto collection =
        settings_.talentCollectionController ? settings_.talentCollectionController.Value() : nullptr;
    if (collection) {
        talentPointUnlockCost_ = [&] {
            const inventory::InventoryItem cost = collection->GetUnlockCost(*talent);
            // A cost that is not an int32_t stack gives null here, and the config's cost is used
            // instead.
            const auto* stack = cost.AsStack<int32_t>();
            return stack ? stack->Amount() : talent->Config().singularityUnlockCost;
        }();
        // The address outlives this call, so the collection must return a reference to a property
        // it keeps, and must itself live as long as this view can update.
        canUnlock_ = &collection->GetCanUnlock(*talent);
        ModelSubscriptions() += canUnlock_->Subscribe([this](bool) { UpdateView(); });
        ModelSubscriptions() +=
            collection->UnlockedTalents().ObserveCountChanged().Subscribe([this](size_t) { UpdateView(); });
    }
    ModelSubscriptions() += talent->IsUnlocked().Subscribe([this](bool) { UpdateView(); });
}

// Redraws everything from the current state, so any of the subscriptions can call it in any order.
// Exactly one of the three view groups is active. Not available wins over unlocked: an owned
// talent shows its unlocked views only while canUnlock_ is still true.
void TalentInfoPresenter::UpdateView() {
    if (!talent_) return;
    const bool available = canUnlock_ && canUnlock_->Value();
    const bool unlocked = talent_->IsUnlocked().Value();
    SetActive(settings_.notAvailableViewObjects, !available);
    SetActive(settings_.unlockedViewObjects, available && unlocked);
    SetActive(settings_.lockedViewObjects, available && !unlocked);

    const px::talents::TalentConfig& config = talent_->Config();
    for (const auto& icon : settings_.icons)
        if (auto* image = icon.Get()) image->SetSprite(config.icon);
    for (const auto& background : settings_.backgroundColorImages)
        if (auto* image = background.Get()) image->SetColor(settings_.defaultBackgroundColor);
    for (const auto& name : settings_.names)
        if (auto* view = name.Get()) view->Set(config.displayName);
    for (const auto& description : settings_.descriptions)
        if (auto* view = description.Get()) view->Set(config.description);

    // All three rows are cleared first, so that a row lit for the previous state does not stay on
    // beside the new one.
    SetTalentPointIcons(settings_.unlockedTalentPointIcons, -1);
    SetTalentPointIcons(settings_.lockedTalentPointIcons, -1);
    SetTalentPointIcons(settings_.notAvailableTalentPointIcons, -1);
    if (available) {
        SetTalentPointIcons(unlocked ? settings_.unlockedTalentPointIcons : settings_.lockedTalentPointIcons,
                            talentPointUnlockCost_);
    }
}

// Shows the first `amount` icons: with 5 icons, 3 lights indexes 0 to 2, and 8 lights all five.
// The index is cast to int because -1 compared as size_t would become a huge number and light
// every icon instead of none.
void TalentInfoPresenter::SetTalentPointIcons(const std::vector<scene::Ref<ui::Image>>& icons, int amount) {
    for (size_t i = 0; i < icons.size(); ++i) {
        if (auto* icon = icons[i].Get()) icon->GetNode().SetActive(static_cast<int>(i) < amount);
    }
}

// The base takes the model out of the argument before the rest moves into settings_.
// costPresenter_ is then built from settings_, which works because settings_ is declared first and
// so is initialised first.
TalentPageBottomDetailPresenter::TalentPageBottomDetailPresenter(Settings settings)
    : TalentView(std::move(settings.model)),
      settings_(std::move(settings)),
      costPresenter_(
          std::make_unique<inventory::presentation::InventoryItemAmountPresenter>(std::move(settings_.costPresenter))) {
}

TalentPageBottomDetailPresenter::~TalentPageBottomDetailPresenter() = default;

void TalentPageBottomDetailPresenter::OnModelChanged(const TalentPtr& talent) {
    talent_ = talent;
    for (const auto& sub : settings_.subPresenters)
        if (auto* view = sub.Get()) view->Model().Set(talent);
    costPresenter_->Present<int32_t>(Singularity, talent->Config().singularityUnlockCost);

    canAfford_.reset();
    const auto collection =
        settings_.talentCollectionController ? settings_.talentCollectionController.Value() : nullptr;
    if (collection) {
        // Held in a member so that the property lives on after this call, for the subscription
        // made below.
        canAfford_.emplace(collection->GetCanAfford(*talent));
        const rx::ReadOnlyProperty<bool>& canUnlock = collection->GetCanUnlock(*talent);
        // Any of the three values changing recolours the button. After a purchase `unlocked` turns
        // true, so the button goes inactive even if the player could pay again.
        ModelSubscriptions() +=
            rx::Derive(
                [](bool canAfford, bool unlocked, bool canUnlockNow) { return canAfford && !unlocked && canUnlockNow; },
                *canAfford_, talent->IsUnlocked(), canUnlock)
                .Subscribe([this](bool buyable) { settings_.buyButtonColorPaletteSwitcher.SetActive(buyable); });
    }
    ModelSubscriptions() += talent->IsUnlocked().Subscribe([this](bool unlocked) {
        scene::SetActive(settings_.unlockedObjects, unlocked);
        scene::SetActive(settings_.lockedObjects, !unlocked);
    });
    if (auto* button = settings_.buyButton.Get()) {
        ModelSubscriptions() +=
            scene_management::SubscribeWhereSceneIsInteractable(button->OnClick(), *this, [this] { OnBuyClicked(); });
    }
}

// Passes the null on, so that the sub-presenters let go of the talent together with the panel.
void TalentPageBottomDetailPresenter::OnModelChangedToNull() {
    talent_ = nullptr;
    canAfford_.reset();
    for (const auto& sub : settings_.subPresenters)
        if (auto* view = sub.Get()) view->Model().Set(nullptr);
}

void TalentPageBottomDetailPresenter::OnBuyClicked() {
    // The button can still be tapped when its colours are inactive; a tap without a talent or on
    // an owned one ends here.
    if (!talent_ || talent_->IsUnlocked().Value()) return;
    const auto collection =
        settings_.talentCollectionController ? settings_.talentCollectionController.Value() : nullptr;
    if (collection) collection->TryUnlock(talent_);
}

void TalentNotificationDotPresenter::OnModelChanged(
    const std::shared_ptr<px::talents::ITalentCollectionController>& talents) {
    // Without an inventory nothing is subscribed and the dot stays as it is.
    const auto inventory = settings_.inventory ? settings_.inventory.Value() : nullptr;
    if (!inventory) return;
    // The amount itself is ignored: it only triggers a fresh check. Both shared pointers are
    // captured by value, so they live as long as the subscription.
    ModelSubscriptions() +=
        inventory->GetStackableItemAmount<int32_t>(Singularity).Subscribe([this, talents, inventory](int32_t) {
            UpdateView(*talents, *inventory);
        });
    // A purchase pays before it unlocks: checked on the payment alone, the talent just bought would still count as
    // affordable and keep the dot lit with nothing left to buy.
    ModelSubscriptions() += talents->UnlockedTalents().ObserveCountChanged().Subscribe(
        [this, talents, inventory](size_t) { UpdateView(*talents, *inventory); });
}

// One talent is enough. With 2 singularity held and locked talents costing 3 and 2, the second
// lights the dot and ends the loop.
void TalentNotificationDotPresenter::UpdateView(const px::talents::ITalentCollectionController& talents,
                                                const inventory::IInventoryItemCollection& inventory) {
    bool affordable = false;
    for (const auto& [id, talent] : talents.AllTalents()) {
        if (!talent->IsUnlocked().Value() && inventory.CanAfford(Singularity, talent->Config().singularityUnlockCost)) {
            affordable = true;
            break;
        }
    }
    if (auto* dot = settings_.notificationDot.Get()) dot->SetActive(affordable);
}

void BetweenTalentSectionPresenter::OnModelChanged(const px::talents::TalentClusterPtr& cluster) {
    cluster_ = cluster;
    // Stays false during the set-up, so that a cluster already unlocked when shown does not flash
    // its highlight.
    isInitialized_ = false;
    fade_.Cancel();
    if (auto* group = settings_.highlightImageCanvasGroup.Get()) group->GetNode().SetActive(false);
    const Color32 color = settings_.highlightColor.Value().ToColor32();
    if (auto* image = settings_.highlightImage.Get()) image->SetColor(settings_.highlightColor.Value());
    if (auto* text = settings_.text.Get()) {
        // Two hex digits per channel: 255, 128, 0, 255 becomes FF8000FF.
        text->Set(fmt::format("{:02X}{:02X}{:02X}{:02X}", unsigned{color.r}, unsigned{color.g}, unsigned{color.b},
                              unsigned{color.a}));
    }
    // Not a coroutine: it has run to its end before the flag is set on the next line.
    AnimateIsUnlocked().Forget();
    isInitialized_ = true;
}

tasks::Task<> BetweenTalentSectionPresenter::AnimateIsUnlocked() {
    const bool unlocked = cluster_ && cluster_->IsUnlocked().Value();
    SetActive(settings_.unlockedViews, unlocked);
    SetActive(settings_.lockedViews, !unlocked);
    if (isInitialized_ && unlocked) HighlightSection();
    // The fade runs in its own scope and is not waited for.
    return tasks::Task<>::Completed();
}

void BetweenTalentSectionPresenter::HighlightSection() {
    fade_.Cancel();
    fade_.Start(&BetweenTalentSectionPresenter::FadeOutHighlight, this).Forget();
}

tasks::Task<> BetweenTalentSectionPresenter::FadeOutHighlight() {
    const auto alpha = [this](float value) {
        if (auto* group = settings_.highlightImageCanvasGroup.Get()) group->SetAlpha(value);
    };
    const auto show = [this](bool active) {
        if (auto* group = settings_.highlightImageCanvasGroup.Get()) group->GetNode().SetActive(active);
    };
    show(true);
    alpha(1);
    float time = 0;
    while (time < HighlightDuration) {
        time += Time().delta;
        // Falls in a straight line: 0.75 s into the 1.5 s gives 0.5. The lower bound catches the
        // last frame, whose time can pass the duration and would give a negative alpha.
        alpha(std::max(0.0f, 1 - time / HighlightDuration));
        co_await tasks::NextFrame();
    }
    alpha(0);
    show(false);
}

}  // namespace px::presentation::talents
