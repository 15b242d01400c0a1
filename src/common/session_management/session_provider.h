#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/time_provider/time_provider.h"
#include "core/rx/property.h"
#include "core/rx/subscription.h"
#include "core/time/date_time.h"
#include "core/time/time_span.h"

namespace px::session_management {

// Counts the stretches of continuous play.
class ISessionProvider {
public:
    virtual ~ISessionProvider() = default;
    virtual const rx::ReadOnlyProperty<int32_t>& SessionCount() const = 0;
    // When the current session began, in UTC.
    virtual const rx::ReadOnlyProperty<DateTimeOffset>& SessionStartTimestamp() const = 0;
    // Whether the previous session began on an earlier local date than the current one.
    virtual bool IsFirstSessionOfTheDay() const = 0;
};

// A session begins when the provider initializes and again whenever more real time than the minimum gap passes
// between two frames: the game came back from the background. While frames keep coming no session begins, however
// long the play.
class SessionProvider final : public ISessionProvider,
                              public initializables::IInitializable,
                              public dependency_injection::IDisposable {
public:
    // The count and the previous session's start come from the save; the game passes a gap of 10 minutes.
    SessionProvider(int32_t startingSessionCount, DateTimeOffset lastSessionStartTimestamp,
                    TimeSpan minimumTimeBetweenSessions,
                    std::shared_ptr<const time_provider::ITimeProvider> timeProvider);
    SessionProvider(const SessionProvider&) = delete;
    SessionProvider& operator=(const SessionProvider&) = delete;

    // Starts the first session and watches the gap between frames from the next update on. Needs an installed
    // scheduler.
    void Initialize() override;
    // Stops watching; without Initialize it does nothing.
    void Dispose() override { frameWatch_.Dispose(); }

    const rx::ReadOnlyProperty<int32_t>& SessionCount() const override { return sessionCount_; }
    const rx::ReadOnlyProperty<DateTimeOffset>& SessionStartTimestamp() const override {
        return sessionStartTimestamp_;
    }
    bool IsFirstSessionOfTheDay() const override { return isFirstSessionOfTheDay_; }

private:
    void OnUpdate();
    void OnNewSessionStarted();

    rx::Property<int32_t> sessionCount_;
    TimeSpan minimumTimeBetweenSessions_;
    std::shared_ptr<const time_provider::ITimeProvider> timeProvider_;
    DateTimeOffset lastSessionStartTimestamp_;
    rx::Property<DateTimeOffset> sessionStartTimestamp_;
    bool isFirstSessionOfTheDay_ = false;
    // Real time at the previous frame's update; empty until the first.
    std::optional<TimeSpan> lastUpdateRealTime_;
    rx::Subscription frameWatch_;
};

}  // namespace px::session_management
