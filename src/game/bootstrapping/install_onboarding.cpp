/*
 * Binds the pointer and dialogue controllers, then has the factory create the onboarding flows
 * from the saved progress. Each flow is bound under its own id, entered in a map by id and handed
 * to the controller that connects the flows to the save data. InstallSaving looks that map up to
 * watch for completed flows, so this step has to run before it.
 */
#include <memory>
#include <string>
#include <vector>

#include "common/onboarding/onboarding_dialogue_controller.h"
#include "common/onboarding/onboarding_flow_controller.h"
#include "common/onboarding/onboarding_pointer_controller.h"
#include "game/bootstrapping/bootstrap_project.h"
#include "game/domain/onboarding/onboarding_config.h"
#include "game/domain/onboarding/onboarding_flow_save_data_controller.h"
#include "game/domain/onboarding/project_onboarding_flow_factory.h"

namespace px::game {

// The flows start in the initialize pass, after everything they look up is bound.
void BootstrapProjectInternal::InstallOnboarding() {
    using namespace onboarding;
    Bind<OnboardingPointerController>(std::make_shared<OnboardingPointerController>());
    Bind<IOnboardingDialogueController>(std::make_shared<OnboardingDialogueController>());
    const auto config = Get<OnboardingConfig>();
    // The level-upgrade views publish the first upgrade's buttons as pointer anchors.
    Bind<std::string>(config->firstUpgradeId, BindingKey("FirstUpgradeId"));
    const auto factory = Bind<ProjectOnboardingFlowFactory>(std::make_shared<ProjectOnboardingFlowFactory>(*config));
    factory->Dispose();

    // The flows are kept twice: the map serves lookups by id, while the list keeps the order of
    // creation and is moved into the save data controller at the end.
    auto byId = std::make_shared<OnboardingFlowsById>();
    std::vector<std::shared_ptr<IOnboardingFlowController>> flows;
    for (const auto& flow : factory->Create(*saveData_->onboardingSaveData)) {
        Bind<IOnboardingFlowController>(flow, BindingKey(flow->Id()));
        byId->TryAdd(flow->Id(), flow);
        flows.push_back(flow);
    }
    Bind<OnboardingFlowsById>(byId);
    Bind<OnboardingFlowSaveDataController>(
        std::make_shared<OnboardingFlowSaveDataController>(saveData_->onboardingSaveData, std::move(flows)));
}

}  // namespace px::game
