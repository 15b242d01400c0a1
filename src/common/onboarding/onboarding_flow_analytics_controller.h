#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/onboarding/onboarding_flow_controller.h"
#include "core/rx/subscription.h"
#include "sdk/analytics/analytics_service.h"

namespace px::onboarding {

// Reports each tutorial flow that completes after it started, as the event "onboarding_<n>_completed" with the
// flow's number from the table and no parameters. A flow complete or auto-completed at start never starts and so
// never reports. A started flow missing from the table throws std::out_of_range. The game's start-up does not
// install it.
class OnboardingFlowAnalyticsController final : public initializables::IInitializable,
                                                public dependency_injection::IDisposable {
public:
    OnboardingFlowAnalyticsController(std::shared_ptr<analytics::IAnalyticsService> analyticsService,
                                      std::vector<std::shared_ptr<IOnboardingFlowController>> onboardingFlows,
                                      std::map<std::string, int32_t> onboardingFlowNumericIds);

    void Initialize() override;
    void Dispose() override;

private:
    std::shared_ptr<analytics::IAnalyticsService> analyticsService_;
    std::vector<std::shared_ptr<IOnboardingFlowController>> onboardingFlows_;
    std::map<std::string, int32_t> onboardingFlowNumericIds_;
    rx::SubscriptionBag disposables_;
};

}  // namespace px::onboarding
