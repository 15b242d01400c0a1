/*
 * Keeps at most one highlight record per scene anchor, moving records between a dictionary that
 * views observe and a pool for reuse. Both methods check the anchor first, so a refused one leaves
 * dictionary and pool unchanged.
 */
#include "common/onboarding/onboarding_highlight_ui_button_controller.h"

#include <stdexcept>
#include <utility>

namespace px::onboarding {

void OnboardingHighlightUIButtonController::AddHighlight(const OnboardingHighlightUIButtonConfig& config) {
    if (activeHighlights_.ContainsKey(config.sceneAnchor)) {
        throw std::invalid_argument("The scene anchor " + config.sceneAnchor + " is highlighted already");
    }
    std::shared_ptr<OnboardingHighlightUIButton> highlight;
    if (highlightPool_.empty()) {
        highlight = std::make_shared<OnboardingHighlightUIButton>();
    } else {
        highlight = highlightPool_.top();
        highlightPool_.pop();
    }
    // Filled before Add, because observers told of the addition read the record.
    highlight->Set(config.sceneAnchor, config);
    activeHighlights_.Add(config.sceneAnchor, highlight);
}

void OnboardingHighlightUIButtonController::RemoveHighlight(const std::string& sceneAnchor) {
    const auto* found = activeHighlights_.Find(sceneAnchor);
    if (!found) throw std::out_of_range("The scene anchor is not currently highlighted. " + sceneAnchor);
    // The pointer is copied out first, since Remove drops the entry that `found` points into.
    auto highlight = std::const_pointer_cast<OnboardingHighlightUIButton>(*found);
    activeHighlights_.Remove(sceneAnchor);
    highlightPool_.push(std::move(highlight));
}

}  // namespace px::onboarding
