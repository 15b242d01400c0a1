/*
 * Checks that a bootstrapper placed on a scene object builds its real step on demand and passes
 * calls on to it. SceneStep counts the creations, and Instant completes without waiting, so the
 * run can be checked straight away.
 */
#include "common/bootstrap/component_bootstrapper.h"

#include <memory>

#include <gtest/gtest.h>

#include "core/tasks/frame_loop.h"
#include "engine/scene/lifecycle_recorder.h"
#include "engine/scene/scene.h"

namespace px::bootstrap {
namespace {

class Instant final : public Bootstrapper {
protected:
    bool CanNeverTimeout() const override { return true; }
    tasks::Task<> RunInternal(tasks::CancellationToken) override { co_return; }
};

class SceneStep final : public ComponentBootstrapper {
public:
    // Mutable because CreateBootstrapper is const and still has to count its calls.
    mutable int created = 0;

protected:
    std::shared_ptr<IBootstrapper> CreateBootstrapper() const override {
        ++created;
        return std::make_shared<Instant>();
    }
};

class ComponentBootstrapperTest : public ::testing::Test, public px::testing::EngineFixture {
protected:
    tasks::testing::FrameLoop loop;
};

TEST_F(ComponentBootstrapperTest, CreatesItsStepOnceAndForwardsToIt) {
    auto& step = Kept().CreateRoot("bootstrapper").Add<SceneStep>();
    // Comes from Instant, so the step already has to exist here, before Run.
    EXPECT_TRUE(step.NeverTimeout());
    tasks::Task<> run = step.Run(BootstrappingContainer::Create(), {});
    EXPECT_EQ(run.Status(), tasks::TaskStatus::Succeeded);
    EXPECT_TRUE(step.IsCompleted());
    EXPECT_EQ(step.Progress().Value(), 1);
    step.Reset();
    EXPECT_FALSE(step.IsCompleted());
    // Still one after the queries, the run and the reset, so Reset keeps the step rather than
    // replacing it.
    EXPECT_EQ(step.created, 1);
}

}  // namespace
}  // namespace px::bootstrap
