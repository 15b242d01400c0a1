#include "common/ui/screen_effects/celebration_text_controller.h"

#include "core/log/log.h"

namespace px::ui_kit {

CelebrationTextController::CelebrationTextController(const rx::Observable<bool>& isBlocked) {
    blocked_ = isBlocked.Subscribe([this](const bool& blocked) {
        isBlocked_ = blocked;
        Recompute();
    });
}

void CelebrationTextController::Enqueue(CelebrationText text) {
    if (static_cast<int>(textQueue_.size()) >= MaxTextCount) {
        log::Warning("Max celebration text count reached. Cannot add more texts. Current count: {}", textQueue_.size());
        return;
    }
    textQueue_.push_back(std::move(text));
    onTextAdded_.OnNext();
}

std::optional<CelebrationText> CelebrationTextController::TryDequeue() {
    if (textQueue_.empty()) return std::nullopt;
    CelebrationText first = std::move(textQueue_.front());
    textQueue_.pop_front();
    return first;
}

void CelebrationTextController::SetEnabled(bool isEnabled) {
    isEnabled_ = isEnabled;
    Recompute();
}

}  // namespace px::ui_kit
