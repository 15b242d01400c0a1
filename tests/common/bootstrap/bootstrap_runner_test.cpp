/*
 * Drives a whole start-up through the project runner on a simulated frame loop and checks its
 * retries, timeouts and teardown. Start builds a Root step and a runner, subscribes to the
 * runner's events and begins the first attempt; RunFor then advances time frame by frame. Root
 * fails or stalls as the test configures it, while the objects it binds write into the shared
 * Counters, which outlive each attempt. The tests compare those counters with the logs, crash
 * reports and recorded times.
 */
#include "common/bootstrap/bootstrap_runner.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/ticks/tickable.h"
#include "core/runtime.h"
#include "core/tasks/frame_loop.h"
#include "core/tasks/scheduler.h"
#include "recording_logger.h"

namespace px::bootstrap {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A quarter is exact in binary, so adding frames up gathers no rounding error and one second is
// exactly four frames.
constexpr float FrameSeconds = 0.25f;

class RecordingCrashReporter final : public crash_reports::ICrashReporter {
public:
    void SetUserId(std::string_view) override {}
    void SetCollectionEnabled(bool) override {}
    void Log(std::string_view message) override { lines.emplace_back(message); }
    void LogException(std::exception_ptr) override { ++nonFatal; }
    std::vector<std::string> lines;
    int nonFatal = 0;
};

// Belongs to the fixture rather than to the bound objects, so the counts can still be read after
// an attempt's objects are gone. disposed counts Game and plainDisposed counts Connection.
struct Counters {
    int ticks = 0;
    float lastDelta = 0;
    int initialized = 0;
    int disposed = 0;
    int plainDisposed = 0;
};

// What a successful attempt binds: ticked, initialized and disposed through the container.
class Game final : public ticks::ITickable,
                   public initializables::IInitializable,
                   public dependency_injection::IDisposable {
public:
    explicit Game(Counters& counters) : counters_(counters) {}
    void Tick(float delta) override {
        ++counters_.ticks;
        counters_.lastDelta = delta;
    }
    void Initialize() override { ++counters_.initialized; }
    void Dispose() override { ++counters_.disposed; }

private:
    Counters& counters_;
};

// Bound on each run that gets past the nested steps, before a failure can be thrown, so it shows
// whether failed attempts are cleaned up too.
class Connection final : public dependency_injection::IDisposable {
public:
    explicit Connection(Counters& counters) : counters_(counters) {}
    void Dispose() override { ++counters_.plainDisposed; }

private:
    Counters& counters_;
};

// Waits a frame, like a step that asks a service and hears back later.
class Leaf final : public Bootstrapper {
protected:
    tasks::Task<> RunInternal(tasks::CancellationToken token) override { co_await tasks::NextFrame(token); }
};

// Runs its two nested steps, binds, and fails its first `failures` runs after binding.
class Root final : public Bootstrapper {
public:
    Root(Counters& counters, int failures) : counters_(counters), failures_(failures) {}

    // The same two steps are returned each time, so a retry runs them again rather than fresh
    // ones.
    std::vector<std::shared_ptr<IBootstrapper>> GetNestedBootstrappers() const override { return {first_, second_}; }

    // Scheduler times, one entry for each run. The same Root serves all attempts of a runner, so
    // the list spans the retries.
    std::vector<double> starts;
    std::vector<double> failures;
    // Seconds of scaled time the first run waits before it goes on; the token ends the wait.
    double firstRunWait = 0;
    bool neverTimeout = false;
    // The failures say that the stored data contradicts itself.
    bool contradicts = false;

protected:
    bool CanNeverTimeout() const override { return neverTimeout; }
    tasks::Task<> RunInternal(tasks::CancellationToken token) override {
        starts.push_back(tasks::CurrentScheduler().Time());
        // Only the first run stalls, which lets the attempt after a timeout finish.
        if (starts.size() == 1 && firstRunWait > 0)
            co_await tasks::Delay(firstRunWait, tasks::DelayClock::Scaled, token);
        // The two leaves wait side by side, so together they take one frame.
        co_await Run({first_, second_}, token);
        Bind<Connection>(std::make_shared<Connection>(counters_));
        // Counts the failures so far: with failures_ at 7, runs one to seven throw and the eighth
        // goes on to bind Game.
        if (static_cast<int>(failures.size()) < failures_) {
            failures.push_back(tasks::CurrentScheduler().Time());
            // The exception type, not its text, is what separates a contradiction from an ordinary
            // failure.
            if (contradicts) throw StoredDataContradiction("contradicts itself");
            throw std::runtime_error("offline");
        }
        Bind<Game>(std::make_shared<Game>(counters_));
    }

private:
    Counters& counters_;
    int failures_;
    std::shared_ptr<Leaf> first_ = std::make_shared<Leaf>();
    std::shared_ptr<Leaf> second_ = std::make_shared<Leaf>();
};

// Stored data of which `copies` are left; every failure is blamed on it while one is.
class StoredCopies final : public IStartUpStoredData {
public:
    StoredCopies(int copies, bool refuse, const Counters& counters)
        : copies(copies), refuse(refuse), counters_(counters) {}
    bool IsBeingApplied() const override { return copies > 0; }
    void SetAside(std::string_view failure) override {
        // Throws before anything is recorded or counted down, so a refused copy stays in place and
        // IsBeingApplied keeps answering true.
        if (refuse) throw std::runtime_error("read-only folder");
        setAside.emplace_back(failure);
        // A snapshot taken at this moment, which lets the test tell whether the failed attempt was
        // disposed before or after the copy was set aside.
        disposedBefore.push_back(counters_.plainDisposed);
        --copies;
    }

    int copies;
    bool refuse;
    std::vector<std::string> setAside;
    // What the failed attempts had disposed when each copy was set aside.
    std::vector<int> disposedBefore;

private:
    const Counters& counters_;
};

class BootstrapRunnerTest : public ::testing::Test {
protected:
    void Start(int failures, TimeSpan retryTimeout = TimeSpan::FromSeconds(30)) {
        root = std::make_shared<Root>(counters, failures);
        // Must come before Initialize, since the first attempt already reads these settings.
        configure(*root);
        runner = std::make_unique<ProjectBootstrapRunner>(
            std::make_shared<BootstrapperAssetOf<Root>>(root),
            BootstrapRunnerSettings{.crashReporter = crashReporter, .failures = startUpFailures});
        // Both subscriptions are made before Initialize so that no event of the first attempt can
        // be missed.
        retries = runner->OnRetry().Subscribe([this] { ++retryEvents; });
        completions =
            runner->OnCompleted().Subscribe([this](const BootstrapCompletion& done) { completed.push_back(done); });
        runner->Initialize(retryTimeout);
    }
    void RunFor(double seconds) {
        // Runs whole frames and rounds up: a time that is not a multiple of 0.25 gets one more
        // frame.
        for (double t = 0; t < seconds; t += FrameSeconds)
            loop.Frame(FrameSeconds, 1, TimeSpan::FromSeconds(FrameSeconds));
    }

    testing::RecordingLogger log;
    tasks::testing::FrameLoop loop;
    // Keeps pointers to log and to the scheduler in loop, so both are declared above it and are
    // destroyed after it.
    RuntimeScope runtime{{.logger = &log, .scheduler = &loop.scheduler}};
    std::shared_ptr<RecordingCrashReporter> crashReporter = std::make_shared<RecordingCrashReporter>();
    Counters counters;
    // Start calls this without checking it, so the default does nothing instead of being empty.
    std::function<void(Root&)> configure = [](Root&) {};
    StartUpFailures startUpFailures;
    std::shared_ptr<Root> root;
    // Declared after counters, which the bound objects refer to, so the runner is destroyed while
    // they still exist.
    std::unique_ptr<BootstrapRunner> runner;
    int retryEvents = 0;
    std::vector<BootstrapCompletion> completed;
    rx::Subscription retries;
    rx::Subscription completions;
};

TEST_F(BootstrapRunnerTest, RetriesAfterGrowingDelaysThenTicksAndTearsDownEverything) {
    constexpr int Failures = 7;
    Start(Failures);
    // The waits add up to 55 seconds and the eight attempts take a frame each, which leaves ample
    // room within 80.
    RunFor(80);

    ASSERT_TRUE(runner->IsBootstrapped().Value());
    ASSERT_EQ(root->failures.size(), static_cast<size_t>(Failures));
    std::vector<int> waits;
    // The cast drops the fraction that comes from attempts starting on frame boundaries, leaving
    // whole seconds.
    for (int i = 0; i < Failures; ++i) waits.push_back(static_cast<int>(root->starts[i + 1] - root->failures[i]));
    // The delay starts at 5 seconds, grows by one with each retry and stops growing at 10.
    EXPECT_THAT(waits, ElementsAre(5, 6, 7, 8, 9, 10, 10));
    EXPECT_EQ(runner->RetryCount().Value(), Failures);
    EXPECT_EQ(retryEvents, Failures);
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0].retries, Failures);
    EXPECT_NEAR(completed[0].seconds, FrameSeconds, 1e-3) << "the last attempt only: its steps waited one frame";
    EXPECT_EQ(crashReporter->lines.front(), "Retry bootstrap 1");
    EXPECT_EQ(crashReporter->lines.back(), "Retry bootstrap 7");
    // The first two of the seven failures are logged as warnings and the other five reach the
    // crash reporter, so the two counts together cover each failure once.
    EXPECT_EQ(crashReporter->nonFatal, Failures - 2);
    ASSERT_EQ(log.warnings.size(), 2u);
    EXPECT_EQ(log.warnings[0], "Bootstrapping failed: offline");
    EXPECT_TRUE(log.Logged("Initialization failed. Retrying in 00:00:05. Retry Attempt number 1"));
    EXPECT_EQ(counters.plainDisposed, Failures) << "each failed attempt disposed what it bound";

    // Seven attempts failed before binding Game, so only the eighth had one to initialize.
    EXPECT_EQ(counters.initialized, 1);
    const int ticksBefore = counters.ticks;
    RunFor(1);
    EXPECT_EQ(counters.ticks - ticksBefore, 4);
    EXPECT_FLOAT_EQ(counters.lastDelta, FrameSeconds);

    runner->Reset();
    EXPECT_FALSE(runner->IsBootstrapped().Value());
    EXPECT_EQ(runner->RetryCount().Value(), 0);
    EXPECT_EQ(counters.disposed, 1);
    // The seven failed attempts disposed one Connection each, and Reset disposes the eighth, from
    // the attempt that succeeded.
    EXPECT_EQ(counters.plainDisposed, Failures + 1);
    const int ticksAfterReset = counters.ticks;
    RunFor(1);
    EXPECT_EQ(counters.ticks, ticksAfterReset) << "the tick provider was disposed";
}

// A failure that says the stored data contradicts itself sets the data aside after the attempt is disposed and
// starts again on the next frame, counting no retry; once no copy is left, or when one cannot be set aside, failures
// are retried as any other. Any other failure, while the data is applied, is retried and sets nothing aside.
TEST_F(BootstrapRunnerTest, OnlyAContradictionOfTheStoredDataSetsItAsideAndStartsAgainAtOnce) {
    struct Case {
        const char* name;
        int copies;
        bool refuse;
        bool contradicts;
        int setAside;
        int retries;
    };
    for (const Case& c : {Case{"a copy for each failure", 2, false, true, 2, 0},
                          Case{"fewer copies than failures", 1, false, true, 1, 1},
                          Case{"a copy that cannot be set aside", 2, true, true, 0, 2},
                          Case{"a failure that is not the data's", 2, false, false, 0, 2}}) {
        SCOPED_TRACE(c.name);
        // Assigns in place, so references to counters held elsewhere stay valid and see the
        // cleared values.
        counters = {};
        retryEvents = 0;
        completed.clear();
        log.warnings.clear();
        const auto stored = std::make_shared<StoredCopies>(c.copies, c.refuse, counters);
        startUpFailures.storedData = stored;
        configure = [contradicts = c.contradicts](Root& root) { root.contradicts = contradicts; };
        // Two failures in each row: with one copy, the first failure uses it up and the second
        // becomes the single retry.
        Start(2);
        // Covers the worst row, where two retries wait 5 + 6 = 11 seconds.
        RunFor(20);

        ASSERT_EQ(completed.size(), 1u);
        EXPECT_EQ(stored->setAside, std::vector<std::string>(c.setAside, "contradicts itself"));
        EXPECT_EQ(stored->disposedBefore.size(), static_cast<size_t>(c.setAside));
        // One Connection is bound per attempt, so the first copy must see one disposed and the
        // second must see two.
        for (size_t i = 0; i < stored->disposedBefore.size(); ++i)
            EXPECT_EQ(stored->disposedBefore[i], static_cast<int>(i) + 1) << "set aside after its attempt was disposed";
        EXPECT_EQ(retryEvents, c.retries);
        EXPECT_EQ(runner->RetryCount().Value(), c.retries);
        EXPECT_EQ(log.warnings.size(), static_cast<size_t>(c.retries));
        if (c.retries == 0) {
            // The shortest retry delay is 5 seconds, so a gap below 2 between the first and last
            // start rules out any such wait.
            EXPECT_LT(root->starts.back() - root->starts.front(), 2.0) << "no retry delay";
        }
        runner->Reset();
    }
}

TEST_F(BootstrapRunnerTest, GivesUpOnASlowAttemptOnceAndRetries) {
    // Far beyond the limit of 3 seconds and the 20 simulated below, so the first attempt can end
    // only by being abandoned.
    configure = [](Root& root) { root.firstRunWait = 60; };
    Start(0, TimeSpan::FromSeconds(3));
    RunFor(20);

    EXPECT_TRUE(log.Logged("Bootstrapping timed out"));
    EXPECT_EQ(retryEvents, 1);
    EXPECT_EQ(root->starts.size(), 2u);
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0].retries, 1);
    EXPECT_TRUE(log.warnings.empty()) << "the abandoned attempt's cancellation starts nothing";
    // Unlike a thrown failure, a timeout leaves no retry line with the crash reporter.
    EXPECT_TRUE(crashReporter->lines.empty());
}

TEST_F(BootstrapRunnerTest, WaitsForAStepThatCanNeverTimeOut) {
    configure = [](Root& root) {
        // Longer than the timeout of 3 seconds, so the attempt would be abandoned if neverTimeout
        // did not lift the limit.
        root.firstRunWait = 20;
        root.neverTimeout = true;
    };
    Start(0, TimeSpan::FromSeconds(3));
    RunFor(25);

    EXPECT_EQ(retryEvents, 0);
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0].retries, 0);
    // The nested steps add their frame after the wait of 20 seconds, and the time covers the
    // single attempt from its start.
    EXPECT_GT(completed[0].seconds, 20);
}

}  // namespace
}  // namespace px::bootstrap
