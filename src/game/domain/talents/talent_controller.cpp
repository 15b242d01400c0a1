/*
 * Both ways of starting a talent's effect, and the one way of ending it, run through SetEnabled,
 * whose flag filters out repeated calls.
 */
#include "game/domain/talents/talent_controller.h"

#include <utility>

namespace px::talents {

TalentController::TalentController(std::shared_ptr<const TalentConfig> config, bool isUnlocked)
    : config_(std::move(config)), isUnlocked_(isUnlocked) {}

void TalentController::OnUnlocked() {
    if (isUnlocked_.Value()) return;
    isUnlocked_.Set(true);
    SetEnabled(true);
}

void TalentController::Initialize() {
    if (isUnlocked_.Value()) SetEnabled(true);
}

void TalentController::Dispose() {
    SetEnabled(false);
}

void TalentController::SetEnabled(bool enabled) {
    if (isEnabled_ == enabled) return;
    // Set before the hook runs, so after an Enable that throws, Dispose still calls Disable.
    isEnabled_ = enabled;
    if (enabled) {
        Enable();
    } else {
        Disable();
    }
}

}  // namespace px::talents
