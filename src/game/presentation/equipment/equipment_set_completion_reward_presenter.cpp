/*
 * Drives two claimable rewards, one for a single set and one for all sets, through the same cycle.
 * Binding a model presents the reward, merges the properties it depends on into one signal and
 * redraws from that signal. The redraw reads the current values from the completion controller and
 * hands them to the shared view parts. A click checks the same conditions again, claims through
 * the controller and then sends the icons flying.
 */
#include "game/presentation/equipment/equipment_set_completion_reward_presenter.h"

#include <algorithm>

#include "core/rx/frame_streams.h"
#include "core/rx/subject.h"
#include "game/presentation/ship_detail/ship_detail_views.h"

namespace px::presentation::equipment {

namespace {

// Every change of the property, as one signal into `into`.
template <typename T>
rx::Subscription Forward(const rx::ReadOnlyProperty<T>& source, const std::shared_ptr<rx::Subject<>>& into) {
    // The value is dropped on purpose: UpdateView reads the current values itself, so sources of
    // different types can share one signal.
    return source.AsObservable().Subscribe([into](const T&) { into->OnNext(); });
}

}  // namespace

// The two groups are always opposites, so an already claimed reward shows the same objects as one
// that isn't complete yet. The counts only fill the text; they don't decide whether the reward can
// be claimed.
void RewardViewParts::ShowClaimable(bool canClaim, int done, int all) const {
    ship_detail::SetActive(notClaimableObjects, !canClaim);
    ship_detail::SetActive(claimableObjects, canClaim);
    if (ui_kit::TextView* text = setProgressText.Get()) {
        text->Set(done, 0);
        text->Set(all, 1);
    }
}

// Purely visual, and called after the claim has been made: without a controller, a source or a
// pixel rectangle the icons are skipped and the claim stands.
void RewardViewParts::FlyFrom(flying_icons::IFlyingIconsController* icons,
                              const inventory::SerializableInventoryItemCollection& items) const {
    if (!icons || !flyingIconsSource) return;
    if (const auto pixels = flyingIconsSource->PixelRect()) {
        icons->Show(pixels->Center(), items.Items());
    }
}

// The order matters: the base takes the model out of the parameter before the rest is moved, and
// reward_ reads settings_, the member, which is declared before it and so already filled.
EquipmentSetCompletionRewardPresenter::EquipmentSetCompletionRewardPresenter(Settings settings)
    : EquipmentSetViewBase(std::move(settings.model)),
      settings_(std::move(settings)),
      reward_(settings_.parts.rewardPresenter) {}

void EquipmentSetCompletionRewardPresenter::OnModelChanged(
    const std::shared_ptr<const px::equipment::EquipmentSetConfig>& set) {
    // While set_ is null, UpdateView and OnClaimClicked do nothing, which covers each early return
    // below.
    set_ = nullptr;
    if (set->id.empty()) return;
    completion_ = settings_.setCompletionController ? settings_.setCompletionController->Value() : nullptr;
    const auto& levels = settings_.equipmentLevelController ? settings_.equipmentLevelController->Value() : nullptr;
    if (!completion_ || !levels) return;
    set_ = set;
    items_ = levels->EquipmentBySetIds().Find(set->id);
    // Only the first reward item is presented, while a claim passes the whole collection to the
    // flying icons.
    if (!set->setUnlockReward.Items().empty()) reward_.Present(set->setUnlockReward.Items().front());

    auto changes = std::make_shared<rx::Subject<>>();
    if (items_) {
        // Crafting an item changes the progress text even when the set's completion stays the
        // same, so the items are watched besides the two completion flags.
        for (const auto& item : *items_) ModelSubscriptions() += Forward(item->IsUnlocked(), changes);
    }
    ModelSubscriptions() += Forward(completion_->GetHasCompletedSet(set->id), changes);
    ModelSubscriptions() += Forward(completion_->GetHasClaimedRewardForSet(set->id), changes);
    ModelSubscriptions() +=
        changes->AsObservable().Pipe(rx::SampleEveryFrame()).Subscribe([this, changes](rx::Unit) { UpdateView(); });
    if (auto* button = settings_.parts.claimButton.Get()) {
        ModelSubscriptions() += button->OnClick().Subscribe([this](rx::Unit) {
            OnClaimClicked();
            // Redraws right after the claim instead of waiting for the next sampled frame.
            UpdateView();
        });
    }
    UpdateView();
}

void EquipmentSetCompletionRewardPresenter::OnModelChangedToNull() {
    set_ = nullptr;
    completion_ = nullptr;
    items_ = nullptr;
}

void EquipmentSetCompletionRewardPresenter::UpdateView() {
    if (!set_ || !completion_) return;
    // The controller decides on completion, not the counts below. With four items, all unlocked,
    // and the set complete but unclaimed, this shows 4 of 4 and the claimable objects; after the
    // claim it still shows 4 of 4, but with the other group.
    const bool canClaim =
        completion_->GetHasCompletedSet(set_->id).Value() && !completion_->GetHasClaimedRewardForSet(set_->id).Value();
    const int all = items_ ? static_cast<int>(items_->size()) : 0;
    const int done = items_ ? static_cast<int>(std::ranges::count_if(
                                  *items_, [](const auto& item) { return item->IsUnlocked().Value(); }))
                            : 0;
    settings_.parts.ShowClaimable(canClaim, done, all);
}

void EquipmentSetCompletionRewardPresenter::OnClaimClicked() {
    if (!set_ || !completion_) return;
    // Checked against the controller again, because the view is redrawn on a sampled frame and can
    // lag behind; this keeps a second click from claiming twice.
    if (!completion_->GetHasCompletedSet(set_->id).Value() || completion_->GetHasClaimedRewardForSet(set_->id).Value())
        return;
    completion_->ClaimReward(set_->id);
    settings_.parts.FlyFrom(settings_.flyingIconsController ? settings_.flyingIconsController->Value().get() : nullptr,
                            set_->setUnlockReward);
}

AllSetCompletionRewardPresenter::AllSetCompletionRewardPresenter(Settings settings)
    : ReactiveAssetReferenceComponent(std::move(settings.model)),
      settings_(std::move(settings)),
      reward_(settings_.parts.rewardPresenter) {}

void AllSetCompletionRewardPresenter::OnModelChanged(
    const std::shared_ptr<px::equipment::IEquipmentSetCompletionRewardController>& completion) {
    // Stored before the final UpdateView, which returns without drawing while completion_ is null.
    completion_ = completion;
    sets_ = settings_.setConfigCollection ? settings_.setConfigCollection->Value() : nullptr;
    const auto& reward = completion->AllSetCompletionReward().Items();
    if (!reward.empty()) reward_.Present(reward.front());
    if (auto* button = settings_.parts.claimButton.Get()) {
        ModelSubscriptions() += button->OnClick().Subscribe([this](rx::Unit) { OnClaimClicked(); });
    }
    auto changes = std::make_shared<rx::Subject<>>();
    ModelSubscriptions() += Forward(completion->HasClaimedAllSetCompletionReward(), changes);
    ModelSubscriptions() += Forward(completion->HasCompletedAllSets(), changes);
    if (sets_) {
        // Each set's own flag is watched as well, since the progress moves with every completed
        // set and not just with the last one.
        for (const auto& [id, set] : *sets_)
            ModelSubscriptions() += Forward(completion->GetHasCompletedSet(id), changes);
    }
    ModelSubscriptions() +=
        changes->AsObservable().Pipe(rx::SampleEveryFrame()).Subscribe([this, changes](rx::Unit) { UpdateView(); });
    UpdateView();
}

void AllSetCompletionRewardPresenter::UpdateView() {
    if (!completion_) return;
    const bool canClaim =
        completion_->HasCompletedAllSets().Value() && !completion_->HasClaimedAllSetCompletionReward().Value();
    // Counts sets rather than items: two complete sets out of four show 2 of 4. Without a set
    // collection the text reads 0 of 0, while canClaim still follows the controller.
    int done = 0;
    int all = 0;
    if (sets_) {
        for (const auto& [id, set] : *sets_) {
            ++all;
            done += completion_->GetHasCompletedSet(id).Value() ? 1 : 0;
        }
    }
    settings_.parts.ShowClaimable(canClaim, done, all);
}

void AllSetCompletionRewardPresenter::OnClaimClicked() {
    if (!completion_) return;
    // Same guard as for a single set: complete and not yet claimed, read at the moment of the
    // click.
    if (!completion_->HasCompletedAllSets().Value() || completion_->HasClaimedAllSetCompletionReward().Value()) return;
    completion_->ClaimAllSetCompletionReward();
    settings_.parts.FlyFrom(settings_.flyingIconsController ? settings_.flyingIconsController->Value().get() : nullptr,
                            completion_->AllSetCompletionReward());
}

}  // namespace px::presentation::equipment
