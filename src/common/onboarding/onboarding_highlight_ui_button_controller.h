#pragma once

#include <memory>
#include <stack>
#include <string>

#include "common/reactive_assets/reactive_asset.h"
#include "core/rx/reactive_dictionary.h"
#include "engine/render/color.h"

namespace px::onboarding {

// How a button highlight pulses and what it does around the button.
struct OnboardingHighlightUIButtonAnimationConfig {
    // While it shows, touches outside highlighted buttons are blocked.
    bool blockOtherInput = false;
    // A dark shade is shown, and the button is raised above it.
    bool hasDarkBackgroundOverlay = false;
    float scaleUpDurationSeconds = 1;
    float timeInBetweenCyclesSeconds = 0.3f;
    float startScale = 0.6f;
    float highlightCornerRadius = 20;
    Color fillColor = Color::White();
    Color outlineColor = Color::White();
    Color shineColor = Color::White();
};

// A highlight over the button whose scene anchor has this id.
struct OnboardingHighlightUIButtonConfig {
    std::string sceneAnchor;
    std::shared_ptr<const OnboardingHighlightUIButtonAnimationConfig> animationConfig;
};

// One active highlight, a pooled record keyed by its anchor.
struct OnboardingHighlightUIButton {
    std::string sceneAnchor;
    OnboardingHighlightUIButtonConfig config;
    void Set(std::string anchor, OnboardingHighlightUIButtonConfig highlight) {
        sceneAnchor = std::move(anchor);
        config = std::move(highlight);
    }
};

using ActiveHighlights = rx::ReactiveDictionary<std::string, std::shared_ptr<const OnboardingHighlightUIButton>>;

class IOnboardingHighlightUIButtonController {
public:
    virtual ~IOnboardingHighlightUIButtonController() = default;
    virtual const ActiveHighlights& Highlights() const = 0;
    // Throws std::invalid_argument when the anchor is highlighted already.
    virtual void AddHighlight(const OnboardingHighlightUIButtonConfig& config) = 0;
    // Throws std::out_of_range "The scene anchor is not currently highlighted. <anchor>" for one that is not.
    virtual void RemoveHighlight(const std::string& sceneAnchor) = 0;
};

class OnboardingHighlightUIButtonController final : public IOnboardingHighlightUIButtonController {
public:
    const ActiveHighlights& Highlights() const override { return activeHighlights_; }
    void AddHighlight(const OnboardingHighlightUIButtonConfig& config) override;
    void RemoveHighlight(const std::string& sceneAnchor) override;

private:
    ActiveHighlights activeHighlights_;
    std::stack<std::shared_ptr<OnboardingHighlightUIButton>> highlightPool_;
};

using OnboardingHighlightUIButtonControllerReactiveAsset =
    reactive_assets::ReactiveAsset<std::shared_ptr<IOnboardingHighlightUIButtonController>>;

}  // namespace px::onboarding
