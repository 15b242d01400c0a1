/*
 * Mirrors live onboarding progress into the save map: Initialize subscribes to each flow's step
 * index and completion, and Dispose drops those subscriptions.
 */
#include "game/domain/onboarding/onboarding_flow_save_data_controller.h"

#include <string>

namespace px::onboarding {

void OnboardingFlowSaveDataController::Initialize() {
    for (const auto& flow : onboardingFlowControllers_) {
        const std::string id = flow->Id();
        if (!SaveData().contains(id)) SaveData().emplace(id, OnboardingFlowSaveData{});
        // The callbacks hold their own copy of id, since they outlive this loop pass and the local
        // string with it.
        subscriptions_ += flow->CurrentStepIndex().Subscribe([this, id](int32_t index) {
            OnSaveDataChanged(index, [this, &id](int32_t value) { SaveData()[id].currentStepIndex = value; });
        });
        subscriptions_ += flow->IsCompleted().Subscribe([this, id](bool completed) {
            OnSaveDataChanged(completed, [this, &id](bool value) { SaveData()[id].isCompleted = value; });
        });
    }
    SetIsInitialized(true);
}

void OnboardingFlowSaveDataController::Dispose() {
    SetIsInitialized(false);
    subscriptions_.Clear();
}

}  // namespace px::onboarding
