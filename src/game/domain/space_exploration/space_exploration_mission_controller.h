#pragma once

#include <memory>
#include <optional>

#include "common/big_numbers/big_double.h"
#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/reactive_assets/reactive_asset.h"
#include "common/time_provider/time_provider.h"
#include "core/collections/insertion_ordered_map.h"
#include "core/rx/property.h"
#include "core/rx/subscription.h"
#include "core/tasks/cancellation.h"
#include "core/tasks/scope.h"
#include "core/tasks/task.h"
#include "core/time/date_time.h"
#include "core/time/time_span.h"
#include "game/domain/space_exploration/space_exploration_mission_config.h"

namespace px::space_exploration {

// One timed mission: once started it runs for its duration divided by the rocket's speed, counted on UTC
// timestamps so that time away counts, then completes. States (IsInProgress, IsCompleted): not started (false,
// false), in progress (true, false), completed (false, true), which is final.
class ISpaceExplorationMissionController {
public:
    virtual ~ISpaceExplorationMissionController() = default;

    virtual const SpaceExplorationMissionConfig& Config() const = 0;
    // UTC instants; the earliest representable time (tick 0) until the mission starts.
    virtual const rx::ReadOnlyProperty<DateTimeOffset>& CompletionTimestampUtc() const = 0;
    virtual const rx::ReadOnlyProperty<DateTimeOffset>& StartTimestampUtc() const = 0;
    virtual const rx::ReadOnlyProperty<bool>& IsInProgress() const = 0;
    virtual const rx::ReadOnlyProperty<bool>& IsCompleted() const = 0;

    // Starts now; a mission whose duration is 0 completes before the call returns. Throws std::logic_error
    // "Mission already in progress {position}" or "Mission already completed {position}", and "Mission rocket speed
    // must be greater than zero to calculate completion time." while the speed is 0 or less.
    virtual void StartMission() = 0;
};

using MissionPtr = std::shared_ptr<ISpaceExplorationMissionController>;
// The slot in which the pages keep the mission the player selected; it has no stored value.
using SpaceExplorationMissionControllerReactiveAsset = reactive_assets::ReactiveAsset<MissionPtr>;
// Every mission by position, in configuration order.
using MissionsByPosition = InsertionOrderedMap<int32_t, MissionPtr>;

// While a mission runs, a change of the rocket's speed re-times it from its start: a faster rocket shortens it, a
// slower one lengthens it, and one whose new end has passed completes at that change. A reported speed of 0 or
// less (the rocket between two tiers) leaves it as it is. The rest is waited out in real time, unaffected by the
// game's speed, polled at the frame's update. Needs the runtime's scheduler.
class SpaceExplorationMissionController final : public ISpaceExplorationMissionController,
                                                public initializables::IInitializable,
                                                public dependency_injection::IDisposable {
public:
    struct SavedState {
        bool isInProgress = false;
        DateTimeOffset completionTimestampUtc;
        DateTimeOffset startTimestampUtc;
        bool isCompleted = false;
    };

    SpaceExplorationMissionController(std::shared_ptr<const SpaceExplorationMissionConfig> config,
                                      std::shared_ptr<const time_provider::ITimeProvider> timeProvider,
                                      std::shared_ptr<const rx::ReadOnlyProperty<BigDouble>> rocketSpeed,
                                      SavedState saved);
    SpaceExplorationMissionController(const SpaceExplorationMissionController&) = delete;
    SpaceExplorationMissionController& operator=(const SpaceExplorationMissionController&) = delete;

    const SpaceExplorationMissionConfig& Config() const override { return *config_; }
    const rx::ReadOnlyProperty<DateTimeOffset>& CompletionTimestampUtc() const override {
        return completionTimestampUtc_;
    }
    const rx::ReadOnlyProperty<DateTimeOffset>& StartTimestampUtc() const override { return startTimestampUtc_; }
    const rx::ReadOnlyProperty<bool>& IsInProgress() const override { return isInProgress_; }
    const rx::ReadOnlyProperty<bool>& IsCompleted() const override { return isCompleted_; }
    void StartMission() override;

    // A mission restored in progress completes here when its moment has passed, else waits for it; then it
    // follows the speed, whose current value re-times it from its saved start.
    void Initialize() override;
    void Dispose() override;

    // The mission's duration at this speed: the configured seconds divided by max(1, speed), as a 32-bit float,
    // rounded to whole milliseconds. Throws std::logic_error for a speed of 0 or less.
    static TimeSpan DurationAt(const BigDouble& configuredSeconds, const BigDouble& speed);

private:
    TimeSpan CurrentDuration() const { return DurationAt(config_->missionDuration, rocketSpeed_->Value()); }
    DateTimeOffset NowUtc() const { return timeProvider_->GetNowUtc(); }
    void CompleteMissionAfterDelay();
    tasks::Task<> CompleteAfter(TimeSpan remaining, tasks::CancellationToken token);
    void CompleteMission();
    void CancelPendingWait();
    void OnRocketSpeedChanged(const BigDouble& speed);

    std::shared_ptr<const SpaceExplorationMissionConfig> config_;
    std::shared_ptr<const time_provider::ITimeProvider> timeProvider_;
    std::shared_ptr<const rx::ReadOnlyProperty<BigDouble>> rocketSpeed_;
    rx::Property<DateTimeOffset> completionTimestampUtc_;
    rx::Property<DateTimeOffset> startTimestampUtc_;
    rx::Property<bool> isInProgress_;
    rx::Property<bool> isCompleted_;
    std::optional<tasks::CancellationSource> pendingWait_;
    rx::Subscription speedSubscription_;
    tasks::Scope scope_;
};

}  // namespace px::space_exploration
