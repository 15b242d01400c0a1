#pragma once

#include <string_view>

namespace px::onboarding {

struct OnboardingFlowIds {
    static constexpr std::string_view BuildMothershipFlow = "BuildMothershipFlow";
    static constexpr std::string_view HireExtractorFlow = "HireExtractorFlow";
};

// The keys of the activation signals the flows fire; scene toggles with the same key answer them.
struct OnboardingSignalIds {
    static constexpr std::string_view DisableResourceAndBuildUI = "DisableResourceAndBuildUI";
    static constexpr std::string_view EnableMorvantisFocusCamera = "EnableMorvantisFocusCamera";
    static constexpr std::string_view EnableExtractorFocusCamera = "EnableExtractorFocusCamera";
    static constexpr std::string_view EnableMothershipFocusCamera = "EnableMothershipFocusCamera";
    // Shows the hint to tap the target, until the first shards are in.
    static constexpr std::string_view EnableMothershipPointer = "EnableMothershipPointer";
};

// The scene anchors the tutorial's pointers point at; the scenes publish them under these ids.
struct OnboardingAnchorIds {
    static constexpr std::string_view Mothership = "Mothership";
    static constexpr std::string_view BuildMothershipButton = "BuildMothershipButton";
    // The selection button of the first upgrade in the ship detail pop-up, and its buy button.
    static constexpr std::string_view FirstUpgradeButton = "FirstUpgradeButton";
    static constexpr std::string_view FirstUpgradeBuyButton = "FirstUpgradeBuyButton";
};

}  // namespace px::onboarding
