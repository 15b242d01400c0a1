/*
 * Runs the button that opens the battle pass: one class drives its notification dot and click, the
 * other decides whether the button is active at all. The dot follows the pass's rewards and
 * quests. The active state needs a completed onboarding flow, a pass and an events controller, and
 * then follows the schedule of that pass's event. Each trigger leads to a full re-evaluation, so
 * the order in which they fire does not matter.
 */
#include "game/presentation/battle_pass/battle_pass_open_button.h"

#include <utility>

#include "common/onboarding/onboarding_signals.h"
#include "common/scene_management/scene_management_extensions.h"
#include "engine/scene/scene.h"
#include "game/domain/battle_pass/battle_pass_quest.h"

namespace px::presentation::battle_pass {

void OpenBattlePassButtonPresenter::OnModelChanged(const BattlePassPtr& pass) {
    auto redraw = [this, weak = std::weak_ptr(pass)] {
        const auto live = weak.lock();
        auto* dot = settings_.notificationIndicator.Get();
        if (!live || !dot) return;
        // The dot stands for either kind of waiting reward, so a single collectible quest lights
        // it even when no level or repeatable reward can be claimed.
        bool any = live->IsAnyRewardClaimable().Value();
        for (const auto& quest : live->Quests()) any = any || quest->State().Value() == quests::QuestState::Collectible;
        dot->SetActive(any);
    };
    // Covers the quests the pass holds when it becomes the model.
    for (const auto& quest : pass->Quests())
        ModelSubscriptions() += quest->State().Subscribe([redraw](quests::QuestState) { redraw(); });
    ModelSubscriptions() += pass->IsAnyRewardClaimable().Subscribe([redraw](bool) { redraw(); });
    if (auto* button = settings_.button.Get()) {
        ModelSubscriptions() += scene_management::SubscribeWhereSceneIsInteractable(button->OnClick(), *this, [this] {
            // The loader is fetched at click time, so one that becomes available after setup is
            // still used; without one the click does nothing.
            if (const auto loader = settings_.sceneLoader ? settings_.sceneLoader.Value() : nullptr) loader->Load();
        });
    }
}

// Gathers the triggers that can change the answer: a new pass, an activation signal and the flow's
// completion. None of them passes its value on, because Check reads everything itself.
void OpenBattlePassButtonActiveHandler::OnEnabled() {
    if (settings_.battlePass)
        subscriptions_ += settings_.battlePass.Subscribe({.onNext = [this](const BattlePassPtr&) { Check(); }});
    if (settings_.signalBus) {
        if (const auto bus = settings_.signalBus.Value()) {
            subscriptions_ += bus->AsObservable<onboarding::ObjectActivationSignal>().Subscribe(
                [this](const onboarding::ObjectActivationSignal&) { Check(); });
        }
    }
    if (settings_.onboardingFlows) {
        if (const auto flows = settings_.onboardingFlows.Value()) {
            const auto& flow = flows->At(settings_.enableWhenFlowIsCompletedKey);
            flowSubscription_ = flow->IsCompleted().Subscribe([this](bool) { Check(); });
        }
    }
    // Sets the state on enabling even when no source is configured or none reports at once.
    Check();
}

// Besides the triggers, the schedule subscription made by Check has to go too, or it would keep
// switching the button while this handler is disabled.
void OpenBattlePassButtonActiveHandler::OnDisabled() {
    subscriptions_.Clear();
    flowSubscription_.Dispose();
    isActiveSubscription_.Dispose();
}

void OpenBattlePassButtonActiveHandler::Check() {
    // Dropped before anything else, so that the schedule of an earlier pass cannot switch the
    // button back on after a branch below has turned it off.
    isActiveSubscription_.Dispose();
    auto* button = settings_.battlePassButton.Get();
    if (!button) return;
    const auto flows = settings_.onboardingFlows ? settings_.onboardingFlows.Value() : nullptr;
    const bool completed = flows && flows->At(settings_.enableWhenFlowIsCompletedKey)->IsCompleted().Value();
    const BattlePassPtr pass = settings_.battlePass ? settings_.battlePass.Value() : nullptr;
    const auto events = settings_.events ? settings_.events.Value() : nullptr;
    if (!completed || !pass || !events) {
        button->SetActive(false);
        return;
    }
    // The pass's config id is the key of its event, so the lookup must wait until the pass is
    // known to exist.
    const auto& schedule = events->EventActiveControllers().At(pass->Config().id);
    // The callback holds a reference it tests on each change rather than the raw pointer, since
    // the button's node may be gone by then.
    isActiveSubscription_ = schedule->IsActive().Subscribe([ref = scene::Ref(*button)](bool active) {
        if (auto* live = ref.Get()) live->SetActive(active);
    });
}

}  // namespace px::presentation::battle_pass
