/*
 * SetTimeLeft stores the remaining seconds and subscribes Step to the frame updates; Step
 * subtracts the real time since the previous frame and closes the window once nothing is left.
 */
#include "game/domain/live_ops_events/live_ops_event_remote_active_controller.h"

#include <utility>

#include "core/rx/frame_streams.h"
#include "core/tasks/scheduler.h"

namespace px::live_ops_events {

LiveOpsEventRemoteActiveController::LiveOpsEventRemoteActiveController(
    std::shared_ptr<ILiveOpsEventController> eventController,
    std::shared_ptr<const utilities::IFeatureUnlockCondition> featureUnlockCondition)
    : eventController_(std::move(eventController)), featureUnlockCondition_(std::move(featureUnlockCondition)) {}

void LiveOpsEventRemoteActiveController::SetTimeLeft(TimeSpan timeLeft) {
    // The old subscription goes first; otherwise two countdowns would subtract the same frames.
    countdown_.Dispose();
    secondsLeft_ = static_cast<float>(timeLeft.TotalSeconds());
    isActive_.Set(secondsLeft_ > 0);
    if (!isActive_.Value()) return;
    eventController_->OnEventEnable();
    lastRealTime_ = tasks::CurrentScheduler().ClockNow(tasks::DelayClock::Realtime);
    countdown_ = rx::EveryUpdate().Subscribe([this](int64_t) { Step(); });
}

void LiveOpsEventRemoteActiveController::Step() {
    const double now = tasks::CurrentScheduler().ClockNow(tasks::DelayClock::Realtime);
    // With 0.010 s left, a frame of 0.016 s leaves -0.006 s and ends the window.
    secondsLeft_ -= static_cast<float>(now - lastRealTime_);
    lastRealTime_ = now;
    if (secondsLeft_ > 0) return;
    isActive_.Set(false);
    // Stopped before the hook runs, so a countdown the feature restarts from OnEventDisable
    // survives.
    countdown_.Dispose();
    eventController_->OnEventDisable();
}

}  // namespace px::live_ops_events
