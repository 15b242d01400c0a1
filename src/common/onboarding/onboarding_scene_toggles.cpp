/*
 * Switches scene objects and animations by the progress of the tutorial. Three of the components
 * look up a flow by id and react to its completion; one of them also obeys signals from the bus,
 * and the fourth waits for a button click instead. When the set of flows or the bus is replaced,
 * the subscriptions made on the old one are dropped before new ones are made.
 */
#include "common/onboarding/onboarding_scene_toggles.h"

#include "common/onboarding/onboarding_signals.h"

namespace px::onboarding {

namespace {

// An unknown id and an id with an empty entry throw alike.
const IOnboardingFlowController& FlowOf(const OnboardingFlowsById& flows, const std::string& id) {
    const auto* flow = flows.Find(id);
    if (!flow || !*flow) throw std::out_of_range("No onboarding flow has the id " + id);
    return **flow;
}

}  // namespace

void EnableObjectOnOnboardingSignal::OnEnabled() {
    // The default comes before the subscriptions, so that it cannot overwrite a state they
    // deliver.
    SetObjectsActive(settings_.isActiveByDefault);
    if (settings_.onboardingFlowControllers) {
        disposables_ += settings_.onboardingFlowControllers->Subscribe(
            [this](const std::shared_ptr<OnboardingFlowsById>& flows) { FollowFlows(flows); });
        // Flow subscriptions have their own bag because they are replaced with each new set of
        // flows; this entry empties it when the component is disabled.
        disposables_ += rx::Subscription([this] { flowSubscriptions_.Clear(); });
    }
    if (settings_.signalBus) {
        // Holds the subscription to the current bus, shared by the bus callback, which replaces
        // it, and the cleanup below, which ends it.
        auto signals = std::make_shared<rx::Subscription>();
        disposables_ +=
            settings_.signalBus->Subscribe([this, signals](const std::shared_ptr<signal_bus::ISignalBus>& bus) {
                signals->Dispose();
                if (!bus) return;
                *signals =
                    bus->AsObservable<ObjectActivationSignal>().Subscribe([this](const ObjectActivationSignal& signal) {
                        if (signal.key == settings_.signalKey) SetObjectsActive(signal.isActive);
                    });
            });
        disposables_ += rx::Subscription([signals] { signals->Dispose(); });
    }
}

void EnableObjectOnOnboardingSignal::FollowFlows(const std::shared_ptr<OnboardingFlowsById>& flows) {
    flowSubscriptions_.Clear();
    if (!flows) return;
    if (!settings_.enableWhenFlowIsCompletedKey.empty()) {
        flowSubscriptions_ +=
            FlowOf(*flows, settings_.enableWhenFlowIsCompletedKey).IsCompleted().Subscribe([this](bool completed) {
                SetObjectsActive(completed);
            });
    }
    if (!settings_.disableWhenFlowIsCompletedKey.empty()) {
        flowSubscriptions_ +=
            FlowOf(*flows, settings_.disableWhenFlowIsCompletedKey).IsCompleted().Subscribe([this](bool completed) {
                SetObjectsActive(!completed);
            });
    }
}

void EnableObjectOnOnboardingSignal::SetObjectsActive(bool active) const {
    scene::SetActive(settings_.objectsToEnable, active);
}

void ActivateObjectOnOnboardingFlowCompletion::Start() {
    if (!settings_.onboardingFlowControllers) return;
    // These subscriptions last until destruction, not until disabling: the component switches its
    // own node off and must still hear the flow complete.
    subscriptions_ +=
        settings_.onboardingFlowControllers->Subscribe([this](const std::shared_ptr<OnboardingFlowsById>& flows) {
            flowSubscription_.Dispose();
            if (!flows || DestroyRequested()) return;
            flowSubscription_ =
                FlowOf(*flows, settings_.onboardingFlowKey).IsCompleted().Subscribe([this](bool completed) {
                    // Once removal is requested, later values are ignored, so the object stays on.
                    if (DestroyRequested()) return;
                    GetNode().SetActive(completed);
                    if (completed) Destroy();
                });
        });
    subscriptions_ += rx::Subscription([this] { flowSubscription_.Dispose(); });
}

void OnboardingFlowActiveHandler::OnModelChanged(const std::shared_ptr<OnboardingFlowsById>& flows) {
    ModelSubscriptions() +=
        FlowOf(*flows, settings_.requiredOnboardingFlow).IsCompleted().Subscribe([this](bool completed) {
            if (auto* handler = settings_.activeHandler.Get())
                handler->SetActive(completed == settings_.activateOnCompletion);
        });
}

void PlayAnimationUntilButtonIsClicked::OnEnabled() {
    // Without preferences, or with nothing stored under the key, the button counts as not clicked
    // yet.
    const bool clickedBefore = settings_.preferences && settings_.preferences->GetInt(settings_.preferenceKey, 0) == 1;
    if (auto* button = settings_.button.Get()) {
        click_ = button->OnClick().Subscribe([this](rx::Unit) {
            if (settings_.preferences) settings_.preferences->SetInt(settings_.preferenceKey, 1);
            StopAnimation();
        });
    }
    if (!clickedBefore && settings_.animation) StartRoutine(settings_.animation->Play({})).Forget();
}

void PlayAnimationUntilButtonIsClicked::OnDisabled() {
    click_.Dispose();
    StopAnimation();
}

void PlayAnimationUntilButtonIsClicked::StopAnimation() {
    // Routines stop before the reset, so a running animation cannot write over the state it
    // restores.
    StopRoutines();
    if (settings_.animation) settings_.animation->Reset();
}

}  // namespace px::onboarding
