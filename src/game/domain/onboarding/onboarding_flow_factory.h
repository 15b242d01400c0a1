#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/dependency_injection/container_factory.h"
#include "common/dependency_injection/disposable.h"
#include "common/onboarding/onboarding_flow_controller.h"
#include "core/collections/insertion_ordered_map.h"
#include "game/domain/onboarding/onboarding_flow_save_data.h"

namespace px::onboarding {

using OnboardingFlows = std::vector<std::shared_ptr<OnboardingFlowController>>;

// Builds the flows from their saved records. Bound in the container, it looks services up at the moment a
// condition or a step runs, so the flows may use what later start-up steps bind. Disposing it cancels every flow
// it made.
class OnboardingFlowFactory : public dependency_injection::ContainerFactoryOf<OnboardingFlows, OnboardingSaveData>,
                              public dependency_injection::IDisposable {
public:
    void Dispose() override;

    // What the debug menu calls on the factory; it changes nothing.
    void DebugSkipOnboarding() {}

protected:
    virtual std::function<bool()> GetIsAutoCompleted(const std::string& id) = 0;
    virtual std::vector<OnboardingStep> GetOnboardingFlowSteps(const std::string& id) = 0;

    // Throws std::invalid_argument for a second flow of one id.
    std::shared_ptr<OnboardingFlowController> CreateFlow(const std::string& id, const OnboardingSaveData& saveData);
    // The stored record, or a fresh one that is not stored.
    static OnboardingFlowSaveData GetSaveData(const std::string& id, const OnboardingSaveData& saveData);

    const InsertionOrderedMap<std::string, std::shared_ptr<OnboardingFlowController>>& Flows() const {
        return onboardingFlows_;
    }

private:
    InsertionOrderedMap<std::string, std::shared_ptr<OnboardingFlowController>> onboardingFlows_;
};

}  // namespace px::onboarding
