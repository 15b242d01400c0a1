#include "common/haptics/haptics_enabled_controller.h"

#include <stdexcept>
#include <utility>

namespace px::haptics {

HapticsEnabledController::HapticsEnabledController(Settings settings) : settings_(std::move(settings)) {
    if (!settings_.preferences || !settings_.haptics) {
        throw std::invalid_argument("The haptics switch needs preferences and a haptics device");
    }
    hapticsEnabled_.Set(settings_.preferences->GetInt(preference_keys::HapticsEnabled, 1) != 0);
}

void HapticsEnabledController::SetEnabled(bool isEnabled) {
    settings_.preferences->SetInt(preference_keys::HapticsEnabled, isEnabled ? 1 : 0);
    // Written now, so that the choice outlives a closed game; a failure is logged by the store.
    (void)settings_.preferences->Save();
    settings_.haptics->SetEnabled(isEnabled);
    hapticsEnabled_.Set(isEnabled);
}

void HapticsEnabledController::Initialize() {
    settings_.haptics->SetEnabled(hapticsEnabled_.Value());
}

}  // namespace px::haptics
