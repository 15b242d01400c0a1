#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/cameras/camera_reactive_asset.h"
#include "common/dependency_injection/binding_observer.h"
#include "common/onboarding/onboarding_dialogue_controller.h"
#include "common/onboarding/onboarding_flow_controller.h"
#include "common/onboarding/onboarding_pointer_controller.h"
#include "common/onboarding/onboarding_scene_toggles.h"
#include "common/reactive_assets/typed_reactive_assets.h"
#include "game/domain/onboarding/onboarding_ids.h"

namespace px::presentation::onboarding {

using px::onboarding::OnboardingAnchorIds;
using AnchorAsset = reactive_assets::SceneNodeReactiveAsset;

// What the tutorial's overlays and the scenes it switches share with start-up, and the scene anchors its pointers
// point at. The anchors are filled by the scenes that hold them, never by start-up, so they are no start-up slots.
struct OnboardingAssets {
    OnboardingAssets() {
        for (std::string_view id :
             {OnboardingAnchorIds::Mothership, OnboardingAnchorIds::BuildMothershipButton,
              OnboardingAnchorIds::FirstUpgradeButton, OnboardingAnchorIds::FirstUpgradeBuyButton}) {
            anchors.emplace(std::string(id), std::make_shared<AnchorAsset>());
        }
    }

    std::shared_ptr<px::onboarding::OnboardingPointerControllerReactiveAsset> pointers =
        std::make_shared<px::onboarding::OnboardingPointerControllerReactiveAsset>();
    std::shared_ptr<px::onboarding::OnboardingDialogueControllerReactiveAsset> dialogue =
        std::make_shared<px::onboarding::OnboardingDialogueControllerReactiveAsset>();
    std::shared_ptr<px::onboarding::OnboardingFlowContollerDictionaryReactiveAsset> flows =
        std::make_shared<px::onboarding::OnboardingFlowContollerDictionaryReactiveAsset>();
    // Shared with the ship detail pop-up's slot.
    std::shared_ptr<px::onboarding::SignalBusReactiveAsset> signalBus =
        std::make_shared<px::onboarding::SignalBusReactiveAsset>();
    // The battle's camera, through which world anchors are seen.
    std::shared_ptr<cameras::CameraReactiveAsset> camera;
    std::map<std::string, std::shared_ptr<AnchorAsset>, std::less<>> anchors;

    // Throws std::out_of_range for an id that names no anchor.
    const std::shared_ptr<AnchorAsset>& Anchor(std::string_view id) const {
        const auto found = anchors.find(id);
        if (found == anchors.end()) throw std::out_of_range("No tutorial anchor has the id " + std::string(id));
        return found->second;
    }
};

// The start-up slots above, for the runner.
inline std::vector<std::shared_ptr<dependency_injection::IBindingObserver>> ReactiveAssetsOf(
    const OnboardingAssets& assets) {
    return {assets.pointers, assets.dialogue, assets.flows, assets.signalBus};
}

}  // namespace px::presentation::onboarding
