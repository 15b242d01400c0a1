#pragma once

#include <memory>

#include "common/dependency_injection/disposable.h"
#include "core/rx/property.h"
#include "core/rx/subscription.h"
#include "game/domain/live_ops_events/live_ops_event_controller.h"

namespace px::live_ops_events {

// The schedule of a server-announced event: it counts the announced time down once a frame on real time, so game
// speed does not change it; time while the game is closed is not counted. Needs the runtime's scheduler.
class LiveOpsEventRemoteActiveController final : public ILiveOpsEventActiveController,
                                                 public dependency_injection::IDisposable {
public:
    LiveOpsEventRemoteActiveController(
        std::shared_ptr<ILiveOpsEventController> eventController,
        std::shared_ptr<const utilities::IFeatureUnlockCondition> featureUnlockCondition);

    ILiveOpsEventController& EventController() const override { return *eventController_; }
    const std::shared_ptr<ILiveOpsEventController>& EventControllerPointer() const { return eventController_; }
    const rx::ReadOnlyProperty<bool>& IsActive() const override { return isActive_; }
    const utilities::IFeatureUnlockCondition& FeatureUnlockCondition() const override {
        return *featureUnlockCondition_;
    }
    // Not clamped: slightly negative once the countdown has ended.
    TimeSpan GetTimeUntilInActive() const override { return TimeSpan::FromSeconds(secondsLeft_); }

    // Restarts the window from the time left. A positive time enables the feature, on every call; zero or less
    // makes the event inactive without telling the feature.
    void SetTimeLeft(TimeSpan timeLeft);
    // Stops the countdown; calls nothing on the feature.
    void Dispose() override { countdown_.Dispose(); }

private:
    void Step();

    std::shared_ptr<ILiveOpsEventController> eventController_;
    std::shared_ptr<const utilities::IFeatureUnlockCondition> featureUnlockCondition_;
    rx::Property<bool> isActive_{false};
    float secondsLeft_ = 0;
    double lastRealTime_ = 0;
    rx::Subscription countdown_;
};

}  // namespace px::live_ops_events
