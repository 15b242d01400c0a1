/*
 * Creates onboarding flows from saved progress and keeps each under its id until Dispose, so an id
 * can be used only once in between.
 */
#include "game/domain/onboarding/onboarding_flow_factory.h"

#include <stdexcept>

namespace px::onboarding {

void OnboardingFlowFactory::Dispose() {
    // Callers may still share a flow, so each is disposed explicitly before the map lets go of it.
    for (const auto& [id, flow] : onboardingFlows_) flow->Dispose();
    onboardingFlows_.Clear();
}

std::shared_ptr<OnboardingFlowController> OnboardingFlowFactory::CreateFlow(const std::string& id,
                                                                            const OnboardingSaveData& saveData) {
    const OnboardingFlowSaveData record = GetSaveData(id, saveData);
    auto flow = std::make_shared<OnboardingFlowController>(id, record.currentStepIndex, record.isCompleted,
                                                           GetIsAutoCompleted(id), GetOnboardingFlowSteps(id));
    // On a duplicate id the new flow is dropped and the registered one stays.
    if (!onboardingFlows_.TryAdd(id, flow)) {
        throw std::invalid_argument("An item with the same key has already been added. Key: " + id);
    }
    return flow;
}

OnboardingFlowSaveData OnboardingFlowFactory::GetSaveData(const std::string& id, const OnboardingSaveData& saveData) {
    // An id without a record starts at step 0, not completed; saveData is not changed.
    const auto found = saveData.find(id);
    if (found != saveData.end()) return found->second;
    return {.id = id, .isCompleted = false, .currentStepIndex = 0};
}

}  // namespace px::onboarding
