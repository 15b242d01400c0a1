/*
 * Runs start-up attempts as coroutines in one scope, where a failed attempt starts the next. Run
 * awaits the entry step beside a watch, HandleRetryTimeout, that may cancel it. An error goes from
 * Run to Retry or StartAgainWithoutStoredData, a time-out from the watch straight to
 * RetryInitialize. container_ and entryBootstrapper_ are set again before each new Run, which
 * relies on both. Only one of Run and its watch may start the follow-up of an attempt; the two
 * cancellation sources and isBootstrapping_ keep it so.
 */
#include "common/bootstrap/bootstrap_runner.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "core/log/log.h"
#include "core/tasks/scheduler.h"

namespace px::bootstrap {

namespace {

// An exception_ptr can only be inspected by rethrowing it. The pointer must not be null.
std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        return caught.what();
    } catch (...) {
        return "an unknown exception";
    }
}

// Hours come from the total, so they count on past 24; 5 seconds give "00:00:05".
std::string HoursMinutesSeconds(TimeSpan span) {
    return fmt::format("{:02}:{:02}:{:02}", static_cast<int>(span.TotalHours()), span.Minutes(), span.Seconds());
}

}  // namespace

// Retry 1 waits 5 seconds, retry 6 reaches the cap of 10 and later ones stay there.
TimeSpan BootstrapRunner::RetryDelayFor(int retry) {
    return std::min(RetryDelay + TimeSpan(RetryDelayIncreaseByRetryCount.Ticks() * retry), MaxRetryDelay);
}

BootstrapRunner::BootstrapRunner(BootstrapRunnerSettings settings) : settings_(std::move(settings)) {
    // Filled in here so that Retry can use the reporter without a null check.
    if (!settings_.crashReporter) settings_.crashReporter = std::make_shared<crash_reports::LocalCrashReporter>();
}

const rx::ReadOnlyProperty<float>& BootstrapRunner::Progress() const {
    if (!entryBootstrapper_) throw std::logic_error("The start-up runner has no entry step before Initialize");
    return entryBootstrapper_->Progress();
}

void BootstrapRunner::NewContainer() {
    container_ = dependency_injection::BootstrappingContainer::Create(settings_.reactiveAssets);
}

void BootstrapRunner::Initialize(TimeSpan retryTimeout) {
    // One chain of attempts at a time.
    scope_.Cancel();
    Reset();
    NewContainer();
    entryBootstrapper_ = GetEntryBootstrapper();
    // Started last, because Run dereferences entryBootstrapper_ at once and copies container_.
    scope_.Start(&BootstrapRunner::Run, this, retryTimeout).Forget();
}

void BootstrapRunner::Reset() {
    isBootstrapped_.Set(false);
    isBootstrapping_ = false;
    lastFailureIsNetwork_ = false;
    retryCount_.Set(0);
    // Both pointers are still null when the first Initialize calls this.
    if (container_) {
        container_->DisposeBoundObjects();
        container_->Clear();
    }
    if (entryBootstrapper_) entryBootstrapper_->Reset();
}

tasks::Task<> BootstrapRunner::Run(TimeSpan retryTimeout) {
    rx::Subscription progressLog = entryBootstrapper_->Progress().Subscribe(
        [](float progress) { log::Info("Bootstrapping progress: {}", progress); });
    onStartRunning_.OnNext();
    tasks::Scheduler& scheduler = tasks::CurrentScheduler();
    const TimeSpan started = scheduler.RealTime();
    // Set before the watch starts, which takes false to mean that the attempt is over.
    isBootstrapping_ = true;

    tasks::CancellationSource runSource;
    tasks::CancellationSource watchSource;
    // The watch gets a copy of runSource; its Cancel has to show in the IsCancelled test below, so
    // copies share their state.
    scope_.Start(&BootstrapRunner::HandleRetryTimeout, this, runSource, retryTimeout, watchSource.Token()).Forget();

    // The attempt's own container and step, whatever a retry started meanwhile puts in the fields.
    const auto container = container_;
    std::exception_ptr error;
    try {
        co_await entryBootstrapper_->Run(container, runSource.Token());
    } catch (...) {
        error = std::current_exception();
    }
    // Tested before the error: an attempt given up on counts neither as failed nor as succeeded,
    // even if its step finished after all.
    if (runSource.IsCancelled()) co_return;  // the watch gave up on this attempt and has started the retry

    if (!error) {
        // A throw while the ticks are installed or bound objects initialized fails the attempt
        // just as one from the entry step does.
        try {
            container->InstallTickProvider(settings_.timeMultiplier);
            container->InitializeBoundObjects();
        } catch (...) {
            error = std::current_exception();
        }
    }
    if (!error) {
        isBootstrapped_.Set(true);
        isBootstrapping_ = false;
        const auto seconds = static_cast<float>((scheduler.RealTime() - started).TotalSeconds());
        onCompleted_.OnNext({.seconds = seconds, .retries = retryCount_.Value()});
        co_return;
    }

    // Ended before a follow-up starts, since that resets the step whose progress is logged here.
    progressLog.Dispose();
    // Otherwise the old watch could wake during the next attempt, find isBootstrapping_ true again
    // and start a second chain of retries.
    watchSource.Cancel();
    if (IsStoredDataFailure(error)) {
        scope_.Start(&BootstrapRunner::StartAgainWithoutStoredData, this, error, retryTimeout).Forget();
        co_return;
    }
    Retry(error, retryTimeout);
}

void BootstrapRunner::Retry(const std::exception_ptr& error, TimeSpan retryTimeout) {
    // Set before onRetry_ is raised, so that its observers read the value for this failure.
    lastFailureIsNetwork_ = IsNetworkFailure(error);
    onRetry_.OnNext();
    settings_.crashReporter->Log(fmt::format("Retry bootstrap {}", retryCount_.Value() + 1));
    // The count goes up only later, in RetryInitialize: the failures at counts 0 and 1 are logged
    // as warnings, and from count 2 on the exception goes to the crash reporter.
    if (retryCount_.Value() >= 2) {
        settings_.crashReporter->LogException(error);
    } else {
        log::Warning("Bootstrapping failed: {}", MessageOf(error));
    }
    scope_.Start(&BootstrapRunner::RetryInitialize, this, retryTimeout).Forget();
}

bool BootstrapRunner::IsNetworkFailure(const std::exception_ptr& error) const {
    // Without a classifier no failure counts as a network failure.
    return settings_.failures.isNetworkFailure && settings_.failures.isNetworkFailure(error);
}

bool BootstrapRunner::IsStoredDataFailure(const std::exception_ptr& error) const {
    if (!settings_.failures.storedData || !settings_.failures.storedData->IsBeingApplied()) return false;
    // Only the code that met the failure can tell that the data is at fault; anything else may pass, and the data
    // is kept for the retry.
    try {
        std::rethrow_exception(error);
    } catch (const StoredDataContradiction&) {
        return true;
    } catch (...) {
        return false;
    }
}

// Has no null checks, unlike Reset, as it is reached only after Run has used both objects.
void BootstrapRunner::DisposeAttempt() {
    container_->DisposeBoundObjects();
    container_->Clear();
    entryBootstrapper_->Reset();
}

// Takes the error by value, because the coroutine can outlive its caller's copy. retryCount_ stays
// as it is and onRetry_ silent unless SetAside throws.
tasks::Task<> BootstrapRunner::StartAgainWithoutStoredData(std::exception_ptr error, TimeSpan retryTimeout) {
    isBootstrapped_.Set(false);
    isBootstrapping_ = false;
    // Disposed first: nothing of the failed attempt may write the data again once it is set aside.
    DisposeAttempt();
    try {
        settings_.failures.storedData->SetAside(MessageOf(error));
    } catch (...) {
        log::Error("Start-up failed on its stored data, which could not be set aside: {}",
                   MessageOf(std::current_exception()));
        // This leads to a second DisposeAttempt on the container already cleared above, so
        // disposal must bear being repeated.
        Retry(error, retryTimeout);
        co_return;
    }
    // The attempt's scenes and deferred destructions settle before the next begins.
    co_await tasks::NextFrame();
    NewContainer();
    entryBootstrapper_ = GetEntryBootstrapper();
    scope_.Start(&BootstrapRunner::Run, this, retryTimeout).Forget();
}

tasks::Task<> BootstrapRunner::RetryInitialize(TimeSpan retryTimeout) {
    isBootstrapped_.Set(false);
    isBootstrapping_ = false;
    // Raised before the delay is worked out, so the first retry already waits 5 seconds, not 4.
    retryCount_.Set(retryCount_.Value() + 1);
    const int retry = retryCount_.Value();
    const TimeSpan delay = RetryDelayFor(retry);
    log::Info("Initialization failed. Retrying in {}. Retry Attempt number {}", HoursMinutesSeconds(delay), retry);
    // Disposed before the wait, so nothing of the failed attempt lives on through the delay.
    DisposeAttempt();

    co_await tasks::Delay(delay);

    NewContainer();
    entryBootstrapper_ = GetEntryBootstrapper();
    scope_.Start(&BootstrapRunner::Run, this, retryTimeout).Forget();
}

tasks::Task<> BootstrapRunner::HandleRetryTimeout(tasks::CancellationSource runSource, TimeSpan retryTimeout,
                                                  tasks::CancellationToken cancellationToken) {
    // The time-out starts to count only when this wait ends: after 20 seconds of blocking, a
    // time-out of 30 gives up at 50 at the earliest.
    co_await tasks::WaitWhile([this] { return IsTimeoutBlocked(); }, cancellationToken);
    co_await tasks::Delay(retryTimeout, tasks::DelayClock::Scaled, cancellationToken);
    // A success cancels no token; the watch then ends here.
    if (!isBootstrapping_) co_return;
    log::Info("Bootstrapping timed out");
    if (retryCount_.Value() >= 2) log::Error("Bootstrapping timed out after retrying");
    // Comes before the retry is started, so that the abandoned Run returns at its check and
    // schedules no retry of its own.
    runSource.Cancel();
    onRetry_.OnNext();
    scope_.Start(&BootstrapRunner::RetryInitialize, this, retryTimeout).Forget();
}

ProjectBootstrapRunner::ProjectBootstrapRunner(std::shared_ptr<const BootstrapperAsset> bootstrapEntry,
                                               BootstrapRunnerSettings settings)
    : BootstrapRunner(std::move(settings)), bootstrapEntry_(std::move(bootstrapEntry)) {
    // Tests the member, as the parameter has been moved from by now.
    if (!bootstrapEntry_) throw std::invalid_argument("The project runner needs its entry asset");
}

std::shared_ptr<IBootstrapper> ProjectBootstrapRunner::GetEntryBootstrapper() {
    return bootstrapEntry_->Get();
}

}  // namespace px::bootstrap
