#include "common/onboarding/onboarding_flow_analytics_controller.h"

#include <utility>

#include <fmt/format.h>

namespace px::onboarding {

OnboardingFlowAnalyticsController::OnboardingFlowAnalyticsController(
    std::shared_ptr<analytics::IAnalyticsService> analyticsService,
    std::vector<std::shared_ptr<IOnboardingFlowController>> onboardingFlows,
    std::map<std::string, int32_t> onboardingFlowNumericIds)
    : analyticsService_(std::move(analyticsService)),
      onboardingFlows_(std::move(onboardingFlows)),
      onboardingFlowNumericIds_(std::move(onboardingFlowNumericIds)) {}

void OnboardingFlowAnalyticsController::Initialize() {
    for (const std::shared_ptr<IOnboardingFlowController>& flow : onboardingFlows_) {
        disposables_ += flow->OnStarted().Subscribe([this, flow = flow.get()](rx::Unit) {
            const int32_t number = onboardingFlowNumericIds_.at(flow->Id());
            disposables_ += flow->IsCompleted().Subscribe([this, number](bool completed) {
                if (completed) analyticsService_->LogEvent(fmt::format("onboarding_{}_completed", number));
            });
        });
    }
}

void OnboardingFlowAnalyticsController::Dispose() {
    disposables_.Clear();
}

}  // namespace px::onboarding
