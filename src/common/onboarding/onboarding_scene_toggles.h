#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/onboarding/onboarding_flow_controller.h"
#include "common/reactive_assets/reactive_asset.h"
#include "common/signal_bus/signal_bus.h"
#include "common/ui/animations/active_handler.h"
#include "common/ui/animations/serializable_animation.h"
#include "common/views/reactive_asset_reference_component.h"
#include "core/rx/subscription.h"
#include "engine/preferences/preferences.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"

// Scene components that the tutorial switches without knowing them. None may sit on an object it switches: that
// would disable it, and it would stop listening.
namespace px::onboarding {

using SignalBusReactiveAsset = reactive_assets::ReactiveAsset<std::shared_ptr<signal_bus::ISignalBus>>;

// Switches its objects on or off by the activation signals of its key, and by a flow's completion; the last event
// wins. Each time it is enabled its objects start from the default state. A flow id not among the flows is
// std::out_of_range.
class EnableObjectOnOnboardingSignal final : public scene::Component {
public:
    struct Settings {
        std::shared_ptr<OnboardingFlowContollerDictionaryReactiveAsset> onboardingFlowControllers;
        std::shared_ptr<SignalBusReactiveAsset> signalBus;
        std::string signalKey;
        bool isActiveByDefault = false;
        // Objects on while this flow is complete.
        std::string enableWhenFlowIsCompletedKey;
        // Objects off while this flow is complete.
        std::string disableWhenFlowIsCompletedKey;
        std::vector<scene::Ref<scene::Node>> objectsToEnable;
    };

    explicit EnableObjectOnOnboardingSignal(Settings settings) : settings_(std::move(settings)) {}

protected:
    void OnEnabled() override;
    void OnDisabled() override { disposables_.Clear(); }

private:
    void SetObjectsActive(bool active) const;
    void FollowFlows(const std::shared_ptr<OnboardingFlowsById>& flows);

    Settings settings_;
    rx::SubscriptionBag disposables_;
    rx::SubscriptionBag flowSubscriptions_;
};

// Keeps its own object off until the flow is complete, then leaves it on and removes itself.
class ActivateObjectOnOnboardingFlowCompletion final : public scene::Component {
public:
    struct Settings {
        std::shared_ptr<OnboardingFlowContollerDictionaryReactiveAsset> onboardingFlowControllers;
        std::string onboardingFlowKey;
    };

    explicit ActivateObjectOnOnboardingFlowCompletion(Settings settings) : settings_(std::move(settings)) {}

protected:
    void Start() override;
    void OnDestroyed() override { subscriptions_.Clear(); }

private:
    Settings settings_;
    rx::SubscriptionBag subscriptions_;
    rx::Subscription flowSubscription_;
};

// Shows its helper's object (with its show animation) exactly while the flow's completion equals
// activateOnCompletion: from the flow's end on, or only until then.
class OnboardingFlowActiveHandler final
    : public views::ReactiveAssetReferenceComponent<std::shared_ptr<OnboardingFlowsById>> {
public:
    struct Settings {
        ModelSettings model;
        scene::Ref<ui_kit::ActiveHandler> activeHandler;
        std::string requiredOnboardingFlow;
        bool activateOnCompletion = true;
    };

    explicit OnboardingFlowActiveHandler(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)), settings_(std::move(settings)) {}

protected:
    void OnModelChanged(const std::shared_ptr<OnboardingFlowsById>& flows) override;

private:
    Settings settings_;
};

// Plays an animation on a button until the player first clicks it; the click is kept in the preferences (1 under
// the key), so the animation never plays again.
class PlayAnimationUntilButtonIsClicked final : public scene::Component {
public:
    struct Settings {
        scene::Ref<ui::Button> button;
        std::unique_ptr<ui_kit::SerializableAnimation> animation;
        std::shared_ptr<Preferences> preferences;
        std::string preferenceKey;
    };

    explicit PlayAnimationUntilButtonIsClicked(Settings settings) : settings_(std::move(settings)) {}

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void StopAnimation();

    Settings settings_;
    rx::Subscription click_;
};

}  // namespace px::onboarding
