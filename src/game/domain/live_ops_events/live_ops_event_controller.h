#pragma once

#include <string>

#include "common/utilities/feature_unlock_condition.h"
#include "core/rx/property.h"
#include "core/time/time_span.h"

namespace px::live_ops_events {

// The feature side of a time-limited event. It knows nothing of time: its schedule calls the three hooks.
class ILiveOpsEventController {
public:
    virtual ~ILiveOpsEventController() = default;

    // The feature has something waiting for the player.
    virtual const rx::ReadOnlyProperty<bool>& IsNotificationActive() const = 0;
    virtual bool ShowInDefaultEventsUI() const = 0;
    virtual const std::string& Title() const = 0;
    virtual const std::string& Icon() const = 0;
    // The window has opened.
    virtual void OnEventEnable() = 0;
    // A new restart cycle has begun: the feature resets its per-cycle state. May come before the feature's own
    // Initialize, when cycles missed while the game was closed are caught up.
    virtual void OnEventRestarted() = 0;
    // The window has closed.
    virtual void OnEventDisable() = 0;
    virtual void OpenEvent() = 0;
};

// The schedule side of one event: owns the window and drives its feature. Views list and open events only
// through this contract.
class ILiveOpsEventActiveController {
public:
    virtual ~ILiveOpsEventActiveController() = default;

    virtual ILiveOpsEventController& EventController() const = 0;
    // True inside the window.
    virtual const rx::ReadOnlyProperty<bool>& IsActive() const = 0;
    virtual const rx::ReadOnlyProperty<bool>& IsNotificationActive() const {
        return EventController().IsNotificationActive();
    }
    virtual const utilities::IFeatureUnlockCondition& FeatureUnlockCondition() const = 0;
    virtual const std::string& Title() const { return EventController().Title(); }
    virtual const std::string& Icon() const { return EventController().Icon(); }
    // Until the current window closes.
    virtual TimeSpan GetTimeUntilInActive() const = 0;
    virtual void OpenEvent() { EventController().OpenEvent(); }
    virtual bool ShowInDefaultEventsUI() const { return EventController().ShowInDefaultEventsUI(); }
};

}  // namespace px::live_ops_events
