#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/time_provider/time_provider.h"
#include "core/rx/property.h"
#include "core/tasks/cancellation.h"
#include "core/tasks/scope.h"
#include "core/tasks/task.h"
#include "game/domain/live_ops_events/live_ops_event_controller.h"
#include "game/domain/live_ops_events/live_ops_event_local_config.h"

namespace px::live_ops_events {

// Runs a locally configured window on the time provider's UTC clock. The first window opens at its start; a
// restarting event then repeats every cycle, placed from the saved cycle index, which only moves forward: it
// advances at the end of each window, with OnEventRestarted right after OnEventDisable, and cycles that ended
// while the game was closed are caught up at once, one OnEventRestarted each, before the routine first waits.
// Waits are tested once a frame at the update; needs the runtime's scheduler.
class LiveOpsEventLocalActiveController final : public ILiveOpsEventActiveController,
                                                public initializables::IEarlyInitializable,
                                                public dependency_injection::IDisposable {
public:
    LiveOpsEventLocalActiveController(LiveOpsEventLocalConfig config,
                                      std::shared_ptr<ILiveOpsEventController> eventController,
                                      std::shared_ptr<const time_provider::ITimeProvider> timeProvider,
                                      std::shared_ptr<const utilities::IFeatureUnlockCondition> featureUnlockCondition,
                                      int32_t currentRestartCycleIndex);
    LiveOpsEventLocalActiveController(const LiveOpsEventLocalActiveController&) = delete;
    LiveOpsEventLocalActiveController& operator=(const LiveOpsEventLocalActiveController&) = delete;

    const LiveOpsEventLocalConfig& Config() const { return config_; }
    ILiveOpsEventController& EventController() const override { return *eventController_; }
    const rx::ReadOnlyProperty<bool>& IsActive() const override { return isActive_; }
    const utilities::IFeatureUnlockCondition& FeatureUnlockCondition() const override {
        return *featureUnlockCondition_;
    }
    // Zero once the current window has closed; during a pause, until the end of the coming window.
    TimeSpan GetTimeUntilInActive() const override;
    const rx::ReadOnlyProperty<int32_t>& CurrentRestartCycleIndex() const { return currentRestartCycleIndex_; }

    // Starts the schedule; a window open now is enabled before this returns.
    void EarlyInitialize() override;
    // Stops the schedule; calls nothing on the feature.
    void Dispose() override;

private:
    DateTime NowUtc() const { return timeProvider_->GetNowUtc().UtcDateTime(); }
    tasks::Task<> HandleLifeCycle(tasks::CancellationToken token);

    LiveOpsEventLocalConfig config_;
    std::shared_ptr<ILiveOpsEventController> eventController_;
    std::shared_ptr<const time_provider::ITimeProvider> timeProvider_;
    std::shared_ptr<const utilities::IFeatureUnlockCondition> featureUnlockCondition_;
    rx::Property<bool> isActive_{false};
    rx::Property<int32_t> currentRestartCycleIndex_;
    DateTime currentStartTime_;
    DateTime currentEndTime_;
    std::optional<tasks::CancellationSource> lifeCycle_;
    tasks::Scope scope_;
};

}  // namespace px::live_ops_events
