#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/reactive_assets/reactive_asset.h"
#include "core/rx/property.h"

namespace px::onboarding {

// The lines of one tutorial dialogue, shown in order. A dialogue has at least one line.
struct OnboardingDialogueConfig {
    std::vector<std::string> texts;
    bool operator==(const OnboardingDialogueConfig&) const = default;
};

// The line on screen of the tutorial's dialogue box.
class IOnboardingDialogueController {
public:
    virtual ~IOnboardingDialogueController() = default;
    // None or empty: no dialogue shows. Tells only changes.
    virtual const rx::ReadOnlyProperty<std::optional<std::string>>& CurrentDialogueText() const = 0;
    // Starts the dialogue at its first line, whatever showed. Throws std::invalid_argument for one without lines.
    virtual void Add(const OnboardingDialogueConfig& config) = 0;
    // The next line, or the empty text after the last.
    virtual void AdvanceStep() = 0;
};

class OnboardingDialogueController final : public IOnboardingDialogueController {
public:
    const rx::ReadOnlyProperty<std::optional<std::string>>& CurrentDialogueText() const override {
        return currentDialogueText_;
    }
    void Add(const OnboardingDialogueConfig& config) override;
    void AdvanceStep() override;

private:
    rx::Property<std::optional<std::string>> currentDialogueText_{std::nullopt};
    std::vector<std::string> dialogueTexts_;
    size_t stepIndex_ = 0;
};

using OnboardingDialogueControllerReactiveAsset =
    reactive_assets::ReactiveAsset<std::shared_ptr<IOnboardingDialogueController>>;

}  // namespace px::onboarding
