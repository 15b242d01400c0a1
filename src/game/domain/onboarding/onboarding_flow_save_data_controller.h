#pragma once

#include <memory>
#include <vector>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/onboarding/onboarding_flow_controller.h"
#include "common/saving/save_data_controller.h"
#include "core/rx/subscription.h"
#include "game/domain/onboarding/onboarding_flow_save_data.h"

namespace px::onboarding {

// Copies every flow's step index and completion into its record, under the flow's id, as they change; a flow
// without a record gets a fresh one.
class OnboardingFlowSaveDataController final : public saving::SaveDataController<OnboardingSaveData>,
                                               public initializables::IInitializable,
                                               public dependency_injection::IDisposable {
public:
    OnboardingFlowSaveDataController(std::shared_ptr<OnboardingSaveData> saveData,
                                     std::vector<std::shared_ptr<IOnboardingFlowController>> flows)
        : SaveDataController(std::move(saveData)), onboardingFlowControllers_(std::move(flows)) {}

    void Initialize() override;
    void Dispose() override;

private:
    rx::SubscriptionBag subscriptions_;
    std::vector<std::shared_ptr<IOnboardingFlowController>> onboardingFlowControllers_;
};

}  // namespace px::onboarding
