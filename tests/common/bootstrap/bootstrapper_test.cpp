/*
 * Tests the base class of start-up steps: progress, timeouts, completion, reset, binding and
 * nested runs. GatedStep holds its work until the test opens its gate, so the state in the middle
 * of a run can be examined, and ShownProgress reports whatever value the test sets. Most tests
 * start a step against an empty container, look at it while it waits, then open the gate and check
 * how the returned task ended. The last test uses a container with assets and a step that binds
 * services before running its children.
 */
#include "common/bootstrap/bootstrapper.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/dependency_injection/fake_asset.h"
#include "core/runtime.h"
#include "core/tasks/frame_loop.h"
#include "core/tasks/scheduler.h"
#include "recording_logger.h"

namespace px::bootstrap {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A step whose own work waits for the test to open its gate, and that shows whatever progress the test sets when
// it is a nested step.
class GatedStep final : public Bootstrapper {
public:
    std::vector<std::shared_ptr<IBootstrapper>> nested;
    bool neverTimeout = false;
    bool fails = false;
    // Held by pointer because a source that has its result can't be used again; a second run needs
    // a new one. Opening it before Run lets the step finish without waiting.
    std::unique_ptr<tasks::CompletionSource<>> gate = std::make_unique<tasks::CompletionSource<>>();

    std::vector<std::shared_ptr<IBootstrapper>> GetNestedBootstrappers() const override { return nested; }

protected:
    bool CanNeverTimeout() const override { return neverTimeout; }
    tasks::Task<> RunInternal(tasks::CancellationToken) override {
        co_await gate->GetTask();
        // Read only after the gate opens, so a test may still choose the outcome while the step is
        // running.
        if (fails) throw std::runtime_error("step failed");
    }
};

class ShownProgress final : public Bootstrapper {
public:
    rx::Property<float> shown;
    // Replaces the base class's progress, so the value depends only on the test and not on whether
    // this step has run.
    const rx::ReadOnlyProperty<float>& Progress() const override { return shown; }

protected:
    tasks::Task<> RunInternal(tasks::CancellationToken) override { co_return; }
};

class BootstrapperTest : public ::testing::Test {
protected:
    testing::RecordingLogger log;
    tasks::testing::FrameLoop loop;
    // Points at log and loop.scheduler, which therefore have to be declared first.
    RuntimeScope runtime{{.logger = &log, .scheduler = &loop.scheduler}};
    std::shared_ptr<BootstrappingContainer> container = BootstrappingContainer::Create();
};

TEST_F(BootstrapperTest, FoldsNestedProgressIntoItsOwnUntilItsWorkCompletes) {
    auto first = std::make_shared<ShownProgress>();
    auto second = std::make_shared<ShownProgress>();
    first->shown.Set(1);
    second->shown.Set(0.5f);
    GatedStep parent;
    parent.nested = {first, second};
    std::vector<float> shown;
    rx::Subscription watch = parent.Progress().Subscribe([&](float value) { shown.push_back(value); });

    tasks::Task<> run = parent.Run(container, {});
    second->shown.Set(1);
    EXPECT_FALSE(parent.IsCompleted());
    parent.gate->TrySetResult();

    EXPECT_TRUE(parent.IsCompleted());
    EXPECT_EQ(run.Status(), tasks::TaskStatus::Succeeded);
    // The parent's own work counts as one more share beside the nested steps: (1 + 0.5) / 3 = 0.5,
    // then (1 + 1) / 3, and 1 only once its work is done. The leading 0 is the value at the time
    // of subscribing.
    EXPECT_THAT(shown, ElementsAre(0.0f, 0.5f, 2.0f / 3, 1.0f));
    EXPECT_TRUE(log.Logged("Bootstrapper GatedStep starting"));
    EXPECT_THAT(log.infos.back(), HasSubstr("Bootstrapper GatedStep completed in "));

    GatedStep lone;
    tasks::Task<> loneRun = lone.Run(container, {});
    // Without nested steps there is nothing to fold in, so progress jumps from 0 to 1.
    EXPECT_EQ(lone.Progress().Value(), 0);
    lone.gate->TrySetResult();
    EXPECT_EQ(lone.Progress().Value(), 1);
}

TEST_F(BootstrapperTest, ANestedNullEntryCountsInTheDivisorOnly) {
    auto shown = std::make_shared<ShownProgress>();
    shown->shown.Set(1);
    GatedStep parent;
    parent.nested = {shown, nullptr};
    tasks::Task<> run = parent.Run(container, {});
    // Two entries and the parent's own work make three shares, of which only the shown step has
    // filled one: 1 / 3.
    EXPECT_FLOAT_EQ(parent.Progress().Value(), 1.0f / 3);
    parent.gate->TrySetResult();
}

TEST_F(BootstrapperTest, NeverTimeoutAsksTheWholeTree) {
    auto grandchild = std::make_shared<GatedStep>();
    auto child = std::make_shared<GatedStep>();
    child->nested = {grandchild};
    GatedStep root;
    // The null entry comes first, so the search has to pass over it to reach the child.
    root.nested = {nullptr, child};
    EXPECT_FALSE(root.NeverTimeout());
    // Set two levels down, which shows that the answer is asked for again and not kept from the
    // call before.
    grandchild->neverTimeout = true;
    EXPECT_TRUE(root.NeverTimeout());
}

TEST_F(BootstrapperTest, ACompletionTakenDuringAFailedRunEndsCancelledWhenTheStepRunsAgain) {
    GatedStep step;
    step.fails = true;
    tasks::Task<> failedRun = step.Run(container, {});
    // Taken while the run is waiting, so it belongs to this run and not to the next one.
    tasks::Task<> staleCompletion = step.CompletedTask();
    step.gate->TrySetResult();
    EXPECT_EQ(failedRun.Status(), tasks::TaskStatus::Failed);
    EXPECT_FALSE(step.IsCompleted());
    // A failure does not settle the completion; whoever waits on it stays waiting until the step
    // is run again or otherwise settled.
    EXPECT_FALSE(staleCompletion.IsDone());

    step.fails = false;
    // The old gate is already open and would let the second run finish at once, leaving no time to
    // take its completion.
    step.gate = std::make_unique<tasks::CompletionSource<>>();
    tasks::Task<> secondRun = step.Run(container, {});
    // Asked for after the second Run has started; that start is what cancels the earlier
    // completion and puts a new one in its place.
    tasks::Task<> completion = step.CompletedTask();
    EXPECT_EQ(staleCompletion.Status(), tasks::TaskStatus::Cancelled);
    step.gate->TrySetResult();
    EXPECT_EQ(completion.Status(), tasks::TaskStatus::Succeeded);
}

TEST_F(BootstrapperTest, ResetNamesTheNestedEntriesWhenOneIsNullAfterResettingThoseBefore) {
    auto first = std::make_shared<GatedStep>();
    auto last = std::make_shared<GatedStep>();
    // With the gates open beforehand, both steps complete within Run, so there is a completed
    // state for Reset to clear.
    first->gate->TrySetResult();
    last->gate->TrySetResult();
    tasks::Task<> firstRun = first->Run(container, {});
    tasks::Task<> lastRun = last->Run(container, {});
    GatedStep parent;
    parent.nested = {first, nullptr, last};
    try {
        parent.Reset();
        FAIL() << "reset an empty entry";
    } catch (const std::logic_error& error) {
        // The null entry shows up as the empty name between the two commas.
        EXPECT_STREQ(error.what(), "Nested bootstrapper null! GatedStep, , GatedStep");
    }
    EXPECT_FALSE(first->IsCompleted());
    // Reset works through the entries in order and stops at the null, so the step after it keeps
    // its completed state.
    EXPECT_TRUE(last->IsCompleted());
}

class ISound {
public:
    virtual ~ISound() = default;
    virtual std::string Name() const = 0;
};
class Sound final : public ISound {
public:
    explicit Sound(std::string name) : name_(std::move(name)) {}
    std::string Name() const override { return name_; }

private:
    std::string name_;
};
using SoundAsset = dependency_injection::testing::FakeAsset<ISound>;

// Binds a service for every sound asset, then runs two nested steps side by side.
class InstallSounds final : public Bootstrapper {
public:
    std::vector<std::shared_ptr<IBootstrapper>> steps;
    std::vector<std::shared_ptr<IBootstrapper>> GetNestedBootstrappers() const override { return steps; }

protected:
    tasks::Task<> RunInternal(tasks::CancellationToken token) override {
        // Done before the nested steps start, so they can already resolve the sounds. The service
        // made for an asset carries that asset's id as its name.
        BindAllReactiveAssets<SoundAsset, ISound>(
            [](const std::shared_ptr<SoundAsset>& asset) { return std::make_shared<Sound>(std::string(asset->Id())); });
        co_await Run(steps, token);
    }
};

TEST_F(BootstrapperTest, BindsAServicePerAssetAndRunsNestedStepsTogether) {
    auto click = std::make_shared<SoundAsset>("click");
    auto chime = std::make_shared<SoundAsset>("chime");
    const std::vector<std::shared_ptr<dependency_injection::IBindingObserver>> assets{click, chime};
    auto withSounds = BootstrappingContainer::Create(assets);
    auto first = std::make_shared<GatedStep>();
    auto second = std::make_shared<GatedStep>();
    InstallSounds install;
    install.steps = {first, second};

    tasks::Task<> run = install.Run(withSounds, {});
    // Resolved while both nested steps are still waiting at their gates, which shows that binding
    // does not depend on them finishing.
    EXPECT_EQ(withSounds->Get<ISound>("chime")->Name(), "chime");
    // The asset is handed the very instance that the container returns for its id, not a second
    // one.
    EXPECT_EQ(click->value, withSounds->Get<ISound>("click"));
    second->fails = true;
    // The failing step ends first on purpose: its error must be held back until the other step has
    // finished too.
    second->gate->TrySetResult();
    EXPECT_FALSE(run.IsDone()) << "waits for every nested step";
    first->gate->TrySetResult();
    EXPECT_EQ(run.Status(), tasks::TaskStatus::Failed);
}

}  // namespace
}  // namespace px::bootstrap
