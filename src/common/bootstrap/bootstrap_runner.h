#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "common/bootstrap/bootstrapper.h"
#include "common/bootstrap/bootstrapper_asset.h"
#include "common/bootstrap/start_up_failures.h"
#include "common/dependency_injection/binding_observer.h"
#include "common/dependency_injection/bootstrapping_container.h"
#include "core/rx/observable.h"
#include "core/rx/property.h"
#include "core/rx/subject.h"
#include "core/tasks/cancellation.h"
#include "core/tasks/scope.h"
#include "core/tasks/task.h"
#include "core/time/time_span.h"
#include "sdk/crash_reports/crash_reporter.h"

namespace px::bootstrap {

struct BootstrapRunnerSettings {
    // Registered by every project container, in this order.
    std::vector<std::shared_ptr<dependency_injection::IBindingObserver>> reactiveAssets;
    // Null means the local stand-in, which writes to the log.
    std::shared_ptr<crash_reports::ICrashReporter> crashReporter;
    // The multiplier of the ticks' delta time; empty means 1. The game passes StatTimeMultiplier("GameSpeed").
    dependency_injection::TimeMultiplierSource timeMultiplier;
    StartUpFailures failures;
};

struct BootstrapCompletion {
    // Real time the successful attempt took.
    float seconds = 0;
    int retries = 0;
};

// Drives start-up and lives as long as the application. Initialize builds a project container, runs the entry step
// in it and, on success, installs the ticks, makes the initialization passes and reports itself bootstrapped.
// After any error of an attempt, or when an attempt outlasts the retry time-out while no step in its tree says it
// must never time out, it disposes what the attempt bound, clears the container, resets the entry step, waits
// min(4 + retries, 10) seconds of scaled frame time and tries again in a new container, without limit.
//
// A StoredDataContradiction while stored data is being applied (see StartUpFailures) is no retry: the data is set
// aside once the attempt is disposed, and a new attempt starts on the next frame, from the next best copy. Every
// other failure is retried and leaves the data as it is.
//
// Needs an installed task scheduler. Its coroutines end with the runner.
class BootstrapRunner {
public:
    static constexpr TimeSpan RetryDelay = TimeSpan(4 * TimeSpan::TicksPerSecond);
    static constexpr TimeSpan RetryDelayIncreaseByRetryCount = TimeSpan(1 * TimeSpan::TicksPerSecond);
    static constexpr TimeSpan MaxRetryDelay = TimeSpan(10 * TimeSpan::TicksPerSecond);

    // The wait before the retry numbered retry (1 for the first).
    static TimeSpan RetryDelayFor(int retry);

    explicit BootstrapRunner(BootstrapRunnerSettings settings = {});
    virtual ~BootstrapRunner() = default;
    BootstrapRunner(const BootstrapRunner&) = delete;
    BootstrapRunner& operator=(const BootstrapRunner&) = delete;

    // Starts start-up. An attempt or retry delay still under way from an earlier call is abandoned first.
    void Initialize(TimeSpan retryTimeout);
    // Back to the not-started state: disposes and clears the container and resets the entry step. It does not
    // stop an attempt under way.
    void Reset();

    const rx::ReadOnlyProperty<bool>& IsBootstrapped() const { return isBootstrapped_; }
    bool IsBootstrapping() const { return isBootstrapping_; }
    // Retries started since the last Reset.
    const rx::ReadOnlyProperty<int>& RetryCount() const { return retryCount_; }
    // Whether the last failed attempt failed to reach the network; valid from OnRetry on.
    bool LastFailureIsNetwork() const { return lastFailureIsNetwork_; }
    // The entry step's progress; std::logic_error before Initialize.
    const rx::ReadOnlyProperty<float>& Progress() const;
    // The project container of the current attempt; null before Initialize.
    const std::shared_ptr<dependency_injection::BootstrappingContainer>& GetContainer() const { return container_; }
    // The first listed asset with this Id that is a T; null when there is none.
    template <typename T>
    std::shared_ptr<T> GetReactiveAsset(std::string_view id) const {
        for (const auto& asset : settings_.reactiveAssets) {
            if (asset->Id() != id) continue;
            if (auto typed = std::dynamic_pointer_cast<T>(asset)) return typed;
        }
        return nullptr;
    }

    // Raised when an attempt failed or timed out, before its retry is scheduled.
    rx::Observable<rx::Unit> OnRetry() const { return onRetry_.AsObservable(); }
    rx::Observable<rx::Unit> OnStartRunning() const { return onStartRunning_.AsObservable(); }
    rx::Observable<BootstrapCompletion> OnCompleted() const { return onCompleted_.AsObservable(); }

protected:
    // Asked at every attempt; must give the same instance each time.
    virtual std::shared_ptr<IBootstrapper> GetEntryBootstrapper() = 0;

private:
    tasks::Task<> Run(TimeSpan retryTimeout);
    tasks::Task<> RetryInitialize(TimeSpan retryTimeout);
    // Reports a failed attempt and schedules its retry.
    void Retry(const std::exception_ptr& error, TimeSpan retryTimeout);
    bool IsNetworkFailure(const std::exception_ptr& error) const;
    bool IsStoredDataFailure(const std::exception_ptr& error) const;
    tasks::Task<> StartAgainWithoutStoredData(std::exception_ptr error, TimeSpan retryTimeout);
    void DisposeAttempt();
    tasks::Task<> HandleRetryTimeout(tasks::CancellationSource runSource, TimeSpan retryTimeout,
                                     tasks::CancellationToken cancellationToken);
    bool IsTimeoutBlocked() const { return entryBootstrapper_ && entryBootstrapper_->NeverTimeout(); }
    void NewContainer();

    BootstrapRunnerSettings settings_;
    rx::Property<bool> isBootstrapped_;
    std::shared_ptr<dependency_injection::BootstrappingContainer> container_;
    std::shared_ptr<IBootstrapper> entryBootstrapper_;
    bool isBootstrapping_ = false;
    bool lastFailureIsNetwork_ = false;
    rx::Property<int> retryCount_;
    rx::Subject<> onRetry_;
    rx::Subject<> onStartRunning_;
    rx::Subject<BootstrapCompletion> onCompleted_;
    tasks::Scope scope_;
};

// The game's runner: its entry step is the one held by its entry asset.
class ProjectBootstrapRunner final : public BootstrapRunner {
public:
    ProjectBootstrapRunner(std::shared_ptr<const BootstrapperAsset> bootstrapEntry,
                           BootstrapRunnerSettings settings = {});

protected:
    std::shared_ptr<IBootstrapper> GetEntryBootstrapper() override;

private:
    std::shared_ptr<const BootstrapperAsset> bootstrapEntry_;
};

}  // namespace px::bootstrap
