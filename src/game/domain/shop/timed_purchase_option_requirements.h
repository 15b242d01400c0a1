#pragma once

#include <memory>
#include <optional>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/time_provider/time_provider.h"
#include "core/rx/observable.h"
#include "core/rx/property.h"
#include "core/rx/subscription.h"
#include "core/tasks/cancellation.h"
#include "core/tasks/scope.h"
#include "core/time/date_time.h"
#include "game/domain/shop/purchase_option_requirement.h"

namespace px::shop {

// The timed requirements stay unfulfilled until Initialize. Their waits count scaled frame time at the update
// point, so time in the background does not count: `onResume` (a stream of the game's returns to the foreground)
// makes them look at the clock again. Dispose cancels the pending wait; the flag keeps its last value.

// Once a local calendar day: unfulfilled from a use until the next local midnight.
class DailyPurchaseOptionRequirement final : public IPurchaseOptionRequirement,
                                             public initializables::IInitializable,
                                             public dependency_injection::IDisposable {
public:
    DailyPurchaseOptionRequirement(std::shared_ptr<const time_provider::ITimeProvider> timeProvider,
                                   DateTimeOffset lastPurchasedTimestamp,
                                   std::optional<rx::Observable<rx::Unit>> onResume = std::nullopt);

    const rx::ReadOnlyProperty<bool>& IsFulfilled() const override { return isFulfilled_; }
    const rx::ReadOnlyProperty<DateTimeOffset>& LastPurchasedTimestamp() const { return lastPurchasedTimestamp_; }
    // Stamps now, then evaluates.
    void OnPurchaseOptionUsed() override;
    void Initialize() override;
    void Dispose() override;

private:
    void Evaluate();
    tasks::Task<> WaitForMidnight(tasks::CancellationToken token);

    std::shared_ptr<const time_provider::ITimeProvider> timeProvider_;
    std::optional<rx::Observable<rx::Unit>> onResume_;
    rx::Property<DateTimeOffset> lastPurchasedTimestamp_;
    rx::Property<bool> isFulfilled_{false};
    tasks::CancellationSource wait_;
    rx::Subscription resumeSubscription_;
    tasks::Scope scope_;
};

// Fulfilled from Initialize until a fixed deadline (the deadline itself included); a use changes nothing.
class LimitedTimePurchaseOptionRequirement final : public IPurchaseOptionRequirement,
                                                   public initializables::IInitializable,
                                                   public dependency_injection::IDisposable {
public:
    LimitedTimePurchaseOptionRequirement(std::shared_ptr<const time_provider::ITimeProvider> timeProvider,
                                         DateTimeOffset timestampUntilNotAvailable,
                                         std::optional<rx::Observable<rx::Unit>> onResume = std::nullopt);

    const rx::ReadOnlyProperty<bool>& IsFulfilled() const override { return isFulfilled_; }
    DateTimeOffset TimestampUntilNotAvailable() const { return timestampUntilNotAvailable_; }
    void OnPurchaseOptionUsed() override {}
    void Initialize() override;
    void Dispose() override;

private:
    void Evaluate();
    tasks::Task<> SwitchOff(tasks::CancellationToken token);

    std::shared_ptr<const time_provider::ITimeProvider> timeProvider_;
    DateTimeOffset timestampUntilNotAvailable_;
    std::optional<rx::Observable<rx::Unit>> onResume_;
    rx::Property<bool> isFulfilled_{false};
    std::optional<tasks::CancellationSource> wait_;
    rx::Subscription resumeSubscription_;
    tasks::Scope scope_;
};

// A cool-down: unfulfilled for some minutes after each use.
class TimedPurchaseOptionRequirement final : public IPurchaseOptionRequirement,
                                             public initializables::IInitializable,
                                             public dependency_injection::IDisposable {
public:
    TimedPurchaseOptionRequirement(std::shared_ptr<const time_provider::ITimeProvider> timeProvider,
                                   float timeUntilAvailableMinutes, DateTimeOffset nextAvailableTimestamp,
                                   std::optional<rx::Observable<rx::Unit>> onResume = std::nullopt);

    const rx::ReadOnlyProperty<bool>& IsFulfilled() const override { return isFulfilled_; }
    const rx::ReadOnlyProperty<DateTimeOffset>& NextAvailableTimestamp() const { return nextAvailableTimestamp_; }
    // Moves the next available time to now plus the cool-down, then evaluates.
    void OnPurchaseOptionUsed() override;
    void Initialize() override;
    void Dispose() override;

private:
    void Evaluate();
    tasks::Task<> WaitUntilAvailable(TimeSpan span, tasks::CancellationToken token);

    std::shared_ptr<const time_provider::ITimeProvider> timeProvider_;
    float timeUntilAvailableMinutes_;
    std::optional<rx::Observable<rx::Unit>> onResume_;
    rx::Property<DateTimeOffset> nextAvailableTimestamp_;
    rx::Property<bool> isFulfilled_{false};
    tasks::CancellationSource wait_;
    rx::Subscription resumeSubscription_;
    tasks::Scope scope_;
};

}  // namespace px::shop
