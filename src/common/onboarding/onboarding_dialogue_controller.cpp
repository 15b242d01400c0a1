#include "common/onboarding/onboarding_dialogue_controller.h"

#include <stdexcept>

namespace px::onboarding {

void OnboardingDialogueController::Add(const OnboardingDialogueConfig& config) {
    if (config.texts.empty()) throw std::invalid_argument("A tutorial dialogue needs at least one line");
    stepIndex_ = 0;
    dialogueTexts_ = config.texts;
    currentDialogueText_.Set(dialogueTexts_[0]);
}

void OnboardingDialogueController::AdvanceStep() {
    ++stepIndex_;
    currentDialogueText_.Set(stepIndex_ < dialogueTexts_.size() ? dialogueTexts_[stepIndex_] : std::string());
}

}  // namespace px::onboarding
