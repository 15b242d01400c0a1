#include "common/onboarding/onboarding_flow_controller.h"

#include <utility>

#include "core/tasks/frame_point.h"
#include "core/tasks/scheduler.h"

namespace px::onboarding {

OnboardingFlowController::OnboardingFlowController(std::string id, int32_t currentStepIndex, bool isCompleted,
                                                   std::function<bool()> isAutoCompleted,
                                                   std::vector<OnboardingStep> steps)
    : id_(std::move(id)),
      isAutoCompleted_(std::move(isAutoCompleted)),
      steps_(std::move(steps)),
      currentStepIndex_(currentStepIndex),
      isCompleted_(isCompleted) {}

OnboardingFlowController::~OnboardingFlowController() {
    scope_.Cancel();
}

void OnboardingFlowController::Initialize() {
    cancellation_.emplace();
    if (isCompleted_.Value()) return;
    if (isAutoCompleted_ && isAutoCompleted_()) {
        isCompleted_.Set(true);
        return;
    }
    scope_.Start(&OnboardingFlowController::Run, this, cancellation_->Token()).Forget();
}

void OnboardingFlowController::Dispose() {
    if (cancellation_) cancellation_->Cancel();
    scope_.Cancel();
}

tasks::Task<> OnboardingFlowController::Run(tasks::CancellationToken token) {
    co_await tasks::Yield(tasks::FramePoint::Update);
    onStarted_.OnNext();
    try {
        while (currentStepIndex_.Value() < static_cast<int32_t>(steps_.size())) {
            co_await steps_[static_cast<size_t>(currentStepIndex_.Value())](token);
            currentStepIndex_.Set(currentStepIndex_.Value() + 1);
        }
        isCompleted_.Set(true);
    } catch (const tasks::CancelledError&) {
        // A cancelled run ends quietly, its index kept for the next start.
    }
}

}  // namespace px::onboarding
