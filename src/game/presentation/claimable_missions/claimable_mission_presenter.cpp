/*
 * Carries the state of a mission chain into the card's nodes. A new chain reaches OnModelChanged,
 * which follows its active mission; OnActiveMissionChanged then hands that mission's config to the
 * config presenter and binds its claimable flag and claim event. Handlers live in two bags:
 * ModelSubscriptions() for what lasts as long as the chain, activeMissionSubscriptions_ for what
 * must go with the mission.
 */
#include "game/presentation/claimable_missions/claimable_mission_presenter.h"

#include "common/scene_management/scene_management_extensions.h"
#include "engine/ui/rect_transform.h"
#include "game/presentation/ship_detail/ship_detail_views.h"

namespace px::presentation::claimable_missions {

ClaimableMissionConfigPresenter::ClaimableMissionConfigPresenter(Settings settings)
    : ReactiveAssetReferenceComponent(std::move(settings.model)),
      descriptionTexts_(std::move(settings.descriptionTexts)) {
    for (auto& reward : settings.rewardPresenters) {
        rewardPresenters_.push_back(
            std::make_unique<inventory::presentation::InventoryItemAmountPresenter>(std::move(reward)));
    }
}

void ClaimableMissionConfigPresenter::OnModelChanged(const MissionConfigPtr& config) {
    for (const auto& text : descriptionTexts_)
        if (auto* view = text.Get()) view->Set(config->description);
    const auto rewards = config->claimRewards.Items();
    // Runs over the slots, not the rewards, so that what the previous mission left is wiped: with
    // two slots and one reward, slot 0 is presented and slot 1 cleared. Rewards past the last slot
    // are not shown.
    for (size_t i = 0; i < rewardPresenters_.size(); ++i) {
        if (i < rewards.size()) {
            rewardPresenters_[i]->Present(rewards[i]);
        } else {
            rewardPresenters_[i]->Clear();
        }
    }
}

void ClaimableMissionPresenter::OnModelChanged(const ChainPtr& chain) {
    // Set before subscribing, because OnActiveMissionChanged reads chain_ and returns early while
    // it is null.
    chain_ = chain;
    ModelSubscriptions() += chain->ActiveMission().Subscribe(
        [this](const px::claimable_missions::ClaimableMissionPtr&) { OnActiveMissionChanged(); });
    // Bound once for the chain rather than once a mission: a claim moves to the next mission inside the click,
    // and a handler bound then must not take the same click and claim that one too.
    if (auto* button = settings_.button.Get()) {
        ModelSubscriptions() += scene_management::SubscribeWhereSceneIsInteractable(button->OnClick(), *this,
                                                                                    [this] { OnButtonClicked(); });
    }
}

void ClaimableMissionPresenter::OnActiveMissionChanged() {
    // Comes before the early returns, so the old mission's handlers are dropped even when no
    // mission follows it.
    activeMissionSubscriptions_.Clear();
    if (!chain_) return;
    const px::claimable_missions::ClaimableMissionPtr mission = chain_->ActiveMission().Value();
    if (auto* button = settings_.button.Get()) button->GetNode().SetActive(mission != nullptr);
    if (!mission) return;
    // The pointer aliases the mission: it points at the config but shares ownership of the
    // mission, so the config cannot dangle while the view holds it.
    if (auto* config = settings_.configPresenter.Get())
        config->Model().Set(MissionConfigPtr(mission, &mission->Config()));
    activeMissionSubscriptions_ += mission->IsClaimable().Subscribe([this](bool claimable) {
        ship_detail::SetActive(settings_.notClaimableObjects, !claimable);
        ship_detail::SetActive(settings_.claimableObjects, claimable);
    });
    activeMissionSubscriptions_ +=
        mission->OnClaimed().Subscribe([this](const inventory::SerializableInventoryItemCollection& rewards) {
            // Looked up at the claim, not at binding, so a controller that arrives later is still
            // used. Without a controller, button or rectangle just the flying icons are skipped.
            const auto icons = settings_.flyingIconsController ? settings_.flyingIconsController.Value() : nullptr;
            const auto* button = settings_.button.Get();
            if (!icons || !button) return;
            if (const auto* rect = button->GetNode().Get<ui::RectTransform>()) {
                if (const auto pixels = rect->PixelRect()) icons->Show(pixels->Center(), rewards.Items());
            }
        });
}

// Asks the chain for its mission at the click, since the handler outlives single missions.
void ClaimableMissionPresenter::OnButtonClicked() {
    if (!chain_) return;
    const px::claimable_missions::ClaimableMissionPtr mission = chain_->ActiveMission().Value();
    if (!mission) return;
    if (mission->IsClaimable().Value()) {
        chain_->TryClaimMission();
    } else {
        chain_->NavigateToMissionTarget();
    }
}

void ClaimableMissionPresenter::OnModelChangedToNull() {
    chain_ = nullptr;
    if (auto* config = settings_.configPresenter.Get()) config->Model().Set(nullptr);
    // This bag is the class's own and has to be emptied here along with the chain.
    activeMissionSubscriptions_.Clear();
}

}  // namespace px::presentation::claimable_missions
