/*
 * Runs one coroutine per locally configured event: EarlyInitialize starts HandleLifeCycle, which
 * waits for each window edge, calls the feature's hooks and flips IsActive, and Dispose cancels
 * it. The current start and end times are shared state: the coroutine moves them on, and
 * GetTimeUntilInActive reads them. After the configured window, a restarting event loops over
 * windows computed from the restart-cycle index.
 */
#include "game/domain/live_ops_events/live_ops_event_local_active_controller.h"

#include <cmath>
#include <utility>

#include "core/math/saturating_int.h"
#include "core/tasks/scheduler.h"

namespace px::live_ops_events {

LiveOpsEventLocalActiveController::LiveOpsEventLocalActiveController(
    LiveOpsEventLocalConfig config, std::shared_ptr<ILiveOpsEventController> eventController,
    std::shared_ptr<const time_provider::ITimeProvider> timeProvider,
    std::shared_ptr<const utilities::IFeatureUnlockCondition> featureUnlockCondition, int32_t currentRestartCycleIndex)
    : config_(std::move(config)),
      eventController_(std::move(eventController)),
      timeProvider_(std::move(timeProvider)),
      featureUnlockCondition_(std::move(featureUnlockCondition)),
      currentRestartCycleIndex_(currentRestartCycleIndex) {}

TimeSpan LiveOpsEventLocalActiveController::GetTimeUntilInActive() const {
    const DateTime now = NowUtc();
    // A non-restarting event keeps its last end time, so this clamp holds the answer at zero
    // afterwards instead of letting it go negative.
    return now > currentEndTime_ ? TimeSpan() : currentEndTime_ - now;
}

void LiveOpsEventLocalActiveController::EarlyInitialize() {
    lifeCycle_.emplace();
    scope_.Start(&LiveOpsEventLocalActiveController::HandleLifeCycle, this, lifeCycle_->Token()).Forget();
}

void LiveOpsEventLocalActiveController::Dispose() {
    if (lifeCycle_) lifeCycle_->Cancel();
    lifeCycle_.reset();
    scope_.Cancel();
}

tasks::Task<> LiveOpsEventLocalActiveController::HandleLifeCycle(tasks::CancellationToken token) {
    currentStartTime_ = config_.StartTime();
    currentEndTime_ = config_.EndTime();
    // Each predicate keeps its own copy of the moment and reads the clock anew on every test, so
    // later changes to the current times cannot move a wait.
    auto reached = [this](const DateTime& moment) { return [this, moment] { return NowUtc() >= moment; }; };

    if (NowUtc() < config_.EndTime()) {
        if (NowUtc() < config_.StartTime()) co_await tasks::WaitUntil(reached(config_.StartTime()), token);
        // The feature is enabled before IsActive turns true, so whoever reacts to the property
        // finds it already enabled.
        eventController_->OnEventEnable();
        isActive_.Set(true);
        co_await tasks::WaitUntil(reached(config_.EndTime()), token);
        eventController_->OnEventDisable();
        isActive_.Set(false);
    }
    if (!config_.restartWhenOver) co_return;

    const TimeSpan window = config_.WindowDuration();
    const TimeSpan cycle = config_.CycleDuration();
    // A cycle of zero or less would never leave the catch-up; content checks reject it.
    if (cycle <= TimeSpan()) co_return;
    // With a start at 1000 s, a 100 s window and a 50 s pause, the cycle is 150 s, and index 2
    // gives a window from 1300 s to 1400 s.
    currentStartTime_ = config_.StartTime() +
                        TimeSpan(std::llround(static_cast<double>(cycle.Ticks()) * currentRestartCycleIndex_.Value()));
    currentEndTime_ = currentStartTime_ + window;
    for (;;) {
        // A window that is already over is skipped without enabling the feature. In the example
        // above, index 0 loaded at 1420 s steps through three restarts and then waits for 1450 s.
        if (NowUtc() < currentEndTime_) {
            co_await tasks::WaitUntil(reached(currentStartTime_), token);
            eventController_->OnEventEnable();
            isActive_.Set(true);
            co_await tasks::WaitUntil(reached(currentEndTime_), token);
            isActive_.Set(false);
            eventController_->OnEventDisable();
        }
        currentStartTime_ = currentStartTime_ + cycle;
        currentEndTime_ = currentEndTime_ + cycle;
        // The index moves before the feature resets, so index subscribers have the new cycle
        // first. At the largest int32_t it stays put instead of wrapping.
        currentRestartCycleIndex_.Set(math::SaturatingAdd(currentRestartCycleIndex_.Value(), 1));
        eventController_->OnEventRestarted();
    }
}

}  // namespace px::live_ops_events
