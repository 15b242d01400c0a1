/*
 * Three availability flags driven by the clock. In each, Evaluate compares the current time with a
 * stored one, sets the flag, and starts a coroutine for the remaining span when a later flip is
 * due. Initialize, a return to the foreground and, for the daily and cool-down kinds, a use all
 * lead into Evaluate, which cancels the wait before it so that at most one is in force. A
 * cancelled wait ends without touching the flag.
 */
#include "game/domain/shop/timed_purchase_option_requirements.h"

#include <utility>

#include "core/tasks/cancellation.h"

namespace px::shop {

namespace {

// Adds to the local time and keeps the offset, so the result stays in the offset of `at`.
DateTimeOffset Plus(DateTimeOffset at, TimeSpan span) {
    return DateTimeOffset(at.Local() + span, at.Offset());
}

}  // namespace

DailyPurchaseOptionRequirement::DailyPurchaseOptionRequirement(
    std::shared_ptr<const time_provider::ITimeProvider> timeProvider, DateTimeOffset lastPurchasedTimestamp,
    std::optional<rx::Observable<rx::Unit>> onResume)
    : timeProvider_(std::move(timeProvider)),
      onResume_(std::move(onResume)),
      lastPurchasedTimestamp_(lastPurchasedTimestamp) {}

void DailyPurchaseOptionRequirement::Initialize() {
    Evaluate();
    if (onResume_) resumeSubscription_ = onResume_->Subscribe([this](rx::Unit) { Evaluate(); });
}

void DailyPurchaseOptionRequirement::Dispose() {
    resumeSubscription_.Dispose();
    wait_.Cancel();
    scope_.Cancel();
}

void DailyPurchaseOptionRequirement::OnPurchaseOptionUsed() {
    lastPurchasedTimestamp_.Set(timeProvider_->GetNow());
    Evaluate();
}

void DailyPurchaseOptionRequirement::Evaluate() {
    // The flag drops first, so even an evaluation that ends fulfilled passes through false.
    isFulfilled_.Set(false);
    wait_.Cancel();
    // A cancelled source stays cancelled, so the next wait needs a new one.
    wait_ = tasks::CancellationSource();
    if (!timeProvider_->IsToday(lastPurchasedTimestamp_.Value())) {
        isFulfilled_.Set(true);
        return;
    }
    scope_.Start(&DailyPurchaseOptionRequirement::WaitForMidnight, this, wait_.Token()).Forget();
}

tasks::Task<> DailyPurchaseOptionRequirement::WaitForMidnight(tasks::CancellationToken token) {
    try {
        co_await time_provider::calendar::WaitScaled(timeProvider_->GetTimeUntilMidnight(), token);
    } catch (const tasks::CancelledError&) {
        // Whoever cancelled this wait, a newer Evaluate or Dispose, decides what becomes of the
        // flag.
        co_return;
    }
    isFulfilled_.Set(true);
}

LimitedTimePurchaseOptionRequirement::LimitedTimePurchaseOptionRequirement(
    std::shared_ptr<const time_provider::ITimeProvider> timeProvider, DateTimeOffset timestampUntilNotAvailable,
    std::optional<rx::Observable<rx::Unit>> onResume)
    : timeProvider_(std::move(timeProvider)),
      timestampUntilNotAvailable_(timestampUntilNotAvailable),
      onResume_(std::move(onResume)) {}

void LimitedTimePurchaseOptionRequirement::Initialize() {
    Evaluate();
    if (onResume_) resumeSubscription_ = onResume_->Subscribe([this](rx::Unit) { Evaluate(); });
}

void LimitedTimePurchaseOptionRequirement::Evaluate() {
    if (timeProvider_->GetNow() > timestampUntilNotAvailable_) {
        if (wait_) wait_->Cancel();
        isFulfilled_.Set(false);
        return;
    }
    // Unlike the other two requirements, this one does not pass through false when it is evaluated
    // again before the deadline.
    isFulfilled_.Set(true);
    if (wait_) wait_->Cancel();
    wait_ = tasks::CancellationSource();
    scope_.Start(&LimitedTimePurchaseOptionRequirement::SwitchOff, this, wait_->Token()).Forget();
}

tasks::Task<> LimitedTimePurchaseOptionRequirement::SwitchOff(tasks::CancellationToken token) {
    const TimeSpan span = time_provider::calendar::Between(timeProvider_->GetNow(), timestampUntilNotAvailable_);
    // The clock is read again for this span, so the deadline may have passed since Evaluate
    // looked; a negative span skips the wait and switches the flag off at once.
    if (span >= TimeSpan()) {
        try {
            co_await time_provider::calendar::WaitScaled(span, token);
        } catch (const tasks::CancelledError&) {
            co_return;
        }
    }
    isFulfilled_.Set(false);
}

void LimitedTimePurchaseOptionRequirement::Dispose() {
    resumeSubscription_.Dispose();
    if (wait_) wait_->Cancel();
    wait_.reset();
    scope_.Cancel();
}

TimedPurchaseOptionRequirement::TimedPurchaseOptionRequirement(
    std::shared_ptr<const time_provider::ITimeProvider> timeProvider, float timeUntilAvailableMinutes,
    DateTimeOffset nextAvailableTimestamp, std::optional<rx::Observable<rx::Unit>> onResume)
    : timeProvider_(std::move(timeProvider)),
      timeUntilAvailableMinutes_(timeUntilAvailableMinutes),
      onResume_(std::move(onResume)),
      nextAvailableTimestamp_(nextAvailableTimestamp) {}

void TimedPurchaseOptionRequirement::Initialize() {
    Evaluate();
    if (onResume_) resumeSubscription_ = onResume_->Subscribe([this](rx::Unit) { Evaluate(); });
}

void TimedPurchaseOptionRequirement::Dispose() {
    resumeSubscription_.Dispose();
    wait_.Cancel();
    scope_.Cancel();
}

void TimedPurchaseOptionRequirement::OnPurchaseOptionUsed() {
    // The cool-down counts from the use, whatever the earlier value was: 30 minutes, used at
    // 10:00, gives 10:30.
    nextAvailableTimestamp_.Set(
        Plus(timeProvider_->GetNow(), TimeSpan::FromMinutes(static_cast<double>(timeUntilAvailableMinutes_))));
    Evaluate();
}

void TimedPurchaseOptionRequirement::Evaluate() {
    isFulfilled_.Set(false);
    wait_.Cancel();
    wait_ = tasks::CancellationSource();
    const TimeSpan span = time_provider::calendar::Between(timeProvider_->GetNow(), nextAvailableTimestamp_.Value());
    // With 10:30 as the next time, 10:10 leaves a wait of 20 minutes, while 10:30 or later gives
    // zero or less and is fulfilled at once.
    if (span <= TimeSpan()) {
        isFulfilled_.Set(true);
        return;
    }
    scope_.Start(&TimedPurchaseOptionRequirement::WaitUntilAvailable, this, span, wait_.Token()).Forget();
}

tasks::Task<> TimedPurchaseOptionRequirement::WaitUntilAvailable(TimeSpan span, tasks::CancellationToken token) {
    try {
        co_await time_provider::calendar::WaitScaled(span, token);
    } catch (const tasks::CancelledError&) {
        co_return;
    }
    isFulfilled_.Set(true);
}

}  // namespace px::shop
