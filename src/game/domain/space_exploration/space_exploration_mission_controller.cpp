/*
 * Times one mission by a stored start and end in UTC. StartMission sets both, a change of rocket
 * speed moves the end, and each path goes through CompleteMissionAfterDelay, which completes at
 * once or replaces the pending wait. Initialize resumes a saved mission the same way.
 */
#include "game/domain/space_exploration/space_exploration_mission_controller.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/tasks/scheduler.h"

namespace px::space_exploration {

SpaceExplorationMissionController::SpaceExplorationMissionController(
    std::shared_ptr<const SpaceExplorationMissionConfig> config,
    std::shared_ptr<const time_provider::ITimeProvider> timeProvider,
    std::shared_ptr<const rx::ReadOnlyProperty<BigDouble>> rocketSpeed, SavedState saved)
    : config_(std::move(config)),
      timeProvider_(std::move(timeProvider)),
      rocketSpeed_(std::move(rocketSpeed)),
      completionTimestampUtc_(saved.completionTimestampUtc),
      startTimestampUtc_(saved.startTimestampUtc),
      isInProgress_(saved.isInProgress),
      isCompleted_(saved.isCompleted) {}

TimeSpan SpaceExplorationMissionController::DurationAt(const BigDouble& configuredSeconds, const BigDouble& speed) {
    if (!(speed > BigDouble::Zero())) {
        throw std::logic_error("Mission rocket speed must be greater than zero to calculate completion time.");
    }
    // Speeds below 1 count as 1: 600 seconds stay 600 at speed 0.5 and become 150 at speed 4.
    const float seconds = ToFloat(configuredSeconds / BigDouble::Max(BigDouble::One(), speed));
    return TimeSpan::FromMilliseconds(std::round(static_cast<double>(seconds) * 1000.0));
}

void SpaceExplorationMissionController::StartMission() {
    const std::string position = std::to_string(config_->positionIndex);
    if (isInProgress_.Value()) throw std::logic_error("Mission already in progress " + position);
    if (isCompleted_.Value()) throw std::logic_error("Mission already completed " + position);
    // Worked out before any state changes, so a throw here leaves the mission unstarted.
    const TimeSpan duration = CurrentDuration();
    const DateTimeOffset now = NowUtc();
    startTimestampUtc_.Set(now);
    completionTimestampUtc_.Set(DateTimeOffset::FromUtc(now.UtcDateTime() + duration));
    isInProgress_.Set(true);
    CompleteMissionAfterDelay();
}

void SpaceExplorationMissionController::Initialize() {
    // A mission whose saved end passed while the game was closed completes here, before the
    // current rocket speed can move that end.
    if (isInProgress_.Value() && !isCompleted_.Value()) CompleteMissionAfterDelay();
    speedSubscription_ = rocketSpeed_->Subscribe([this](const BigDouble& speed) { OnRocketSpeedChanged(speed); });
}

void SpaceExplorationMissionController::Dispose() {
    speedSubscription_.Dispose();
    CancelPendingWait();
    scope_.Cancel();
}

void SpaceExplorationMissionController::CompleteMissionAfterDelay() {
    CancelPendingWait();
    const TimeSpan remaining(completionTimestampUtc_.Value().UtcTicks() - NowUtc().UtcTicks());
    if (remaining <= TimeSpan::Zero()) {
        CompleteMission();
        return;
    }
    pendingWait_.emplace();
    scope_.Start(&SpaceExplorationMissionController::CompleteAfter, this, remaining, pendingWait_->Token()).Forget();
}

tasks::Task<> SpaceExplorationMissionController::CompleteAfter(TimeSpan remaining, tasks::CancellationToken token) {
    co_await tasks::Delay(remaining, tasks::DelayClock::Realtime, token);
    CompleteMission();
}

void SpaceExplorationMissionController::CancelPendingWait() {
    if (!pendingWait_) return;
    // The member is emptied before Cancel, so code that Cancel runs finds no pending wait and a
    // nested call returns at once.
    tasks::CancellationSource pending = std::move(*pendingWait_);
    pendingWait_.reset();
    pending.Cancel();
}

void SpaceExplorationMissionController::CompleteMission() {
    CancelPendingWait();
    isInProgress_.Set(false);
    // Set last: the mission chain reacts to this flag and finds the wait gone and the progress
    // flag down.
    isCompleted_.Set(true);
}

void SpaceExplorationMissionController::OnRocketSpeedChanged(const BigDouble& speed) {
    // Ignored rather than passed to DurationAt, which would throw; the end set before stays.
    if (!(speed > BigDouble::Zero())) return;
    if (!isInProgress_.Value() || isCompleted_.Value()) return;
    const TimeSpan duration = DurationAt(config_->missionDuration, speed);
    // Counted from the start, not from now: a 600 second mission whose speed goes from 1 to 2
    // after 200 seconds ends at 300, so 100 remain; after 400 seconds the same change completes it
    // at once.
    completionTimestampUtc_.Set(DateTimeOffset::FromUtc(startTimestampUtc_.Value().UtcDateTime() + duration));
    CompleteMissionAfterDelay();
}

}  // namespace px::space_exploration
