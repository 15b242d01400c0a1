/*
 * Counts play sessions by watching the real time between frame updates. Initialize hooks OnUpdate
 * to the scheduler and opens the first session itself; after that, OnUpdate calls
 * OnNewSessionStarted when the gap is long enough. Both paths share the stored start of the last
 * session, which decides the first-of-the-day flag.
 */
#include "common/session_management/session_provider.h"

#include <utility>

#include "core/math/saturating_int.h"
#include "core/tasks/frame_point.h"
#include "core/tasks/scheduler.h"

namespace px::session_management {

SessionProvider::SessionProvider(int32_t startingSessionCount, DateTimeOffset lastSessionStartTimestamp,
                                 TimeSpan minimumTimeBetweenSessions,
                                 std::shared_ptr<const time_provider::ITimeProvider> timeProvider)
    : sessionCount_(startingSessionCount),
      minimumTimeBetweenSessions_(minimumTimeBetweenSessions),
      timeProvider_(std::move(timeProvider)),
      lastSessionStartTimestamp_(lastSessionStartTimestamp),
      sessionStartTimestamp_(timeProvider_->GetNow()) {}

void SessionProvider::Initialize() {
    frameWatch_ = tasks::CurrentScheduler().EveryPoint(tasks::FramePoint::Update, [this] { OnUpdate(); });
    OnNewSessionStarted();
}

void SessionProvider::OnUpdate() {
    const TimeSpan now = tasks::CurrentScheduler().RealTime();
    // The first update has no earlier time to compare with, so it is no gap. The comparison is
    // strict: with a minimum of 600 s, updates at 100 s and 700 s stay in one session, while 100 s
    // and 701 s start another.
    const bool gap = lastUpdateRealTime_ && now - *lastUpdateRealTime_ > minimumTimeBetweenSessions_;
    lastUpdateRealTime_ = now;
    if (gap) OnNewSessionStarted();
}

void SessionProvider::OnNewSessionStarted() {
    sessionCount_.Set(math::SaturatingAdd(sessionCount_.Value(), 1));
    sessionStartTimestamp_.Set(timeProvider_->GetNowUtc());
    // The provider compares local calendar dates, so a start kept in UTC is taken on the local date it fell on.
    isFirstSessionOfTheDay_ = timeProvider_->IsOtherDayInPast(lastSessionStartTimestamp_);
    // Must follow the day check, which needs the previous session's start.
    lastSessionStartTimestamp_ = sessionStartTimestamp_.Value();
}

}  // namespace px::session_management
