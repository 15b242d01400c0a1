#include "core/tasks/routine.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/tasks/completion_source.h"
#include "core/tasks/scope.h"
#include "frame_loop.h"

namespace px::tasks {
namespace {

using testing::FrameLoop;

// Like an animation: waits for its tween, then reports.
Routine WaitsForTween(Task<> tween, std::function<void()> onComplete) {
    co_await tween;
    onComplete();
}

// Like a fade in: waits a frame, then for its tween.
Routine WaitsAFrameThenForTween(Task<> tween, std::function<void()> onComplete) {
    co_await NextFrame();
    co_await tween;
    onComplete();
}

// A composite steps its children itself, one step a frame, ignoring what they wait for.
Routine Composite(std::vector<Routine> children, int* running, std::function<void()> onComplete) {
    while (*running > 0) {
        for (Routine& child : children) child.Step();
        co_await NextFrame();
    }
    onComplete();
}

TEST(Routine, SteppedByHandIgnoresItsWaits) {
    FrameLoop loop;
    CompletionSource<> tween;  // never completes: stepping does not wait for it
    int running = 2;
    bool done = false;
    std::vector<Routine> children;
    children.push_back(WaitsForTween(tween.GetTask(), [&] { --running; }));
    children.push_back(WaitsAFrameThenForTween(tween.GetTask(), [&] { --running; }));
    EXPECT_EQ(running, 2);  // created unstarted
    Scope component;
    component.Start(Composite, std::move(children), &running, [&] { done = true; }).Forget();
    EXPECT_EQ(running, 2);  // step one: both reached their first wait
    loop.Frame();
    EXPECT_EQ(running, 1);  // step two: the plain one completed
    loop.Frame();
    EXPECT_EQ(running, 0);  // step three: the fade-in-like one completed
    EXPECT_FALSE(done);
    loop.Frame();
    EXPECT_TRUE(done);
}

TEST(Routine, StepReportsTheEndAndRethrowsAFailure) {
    FrameLoop loop;
    auto failing = []() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("routine broke");
    };
    Routine routine = failing();
    EXPECT_TRUE(routine.Step());
    EXPECT_THROW(routine.Step(), std::runtime_error);
    EXPECT_FALSE(routine.Step());
}

Routine Pulse(int* ticks) {
    for (;;) {
        ++*ticks;
        co_await NextFrame();
    }
}

// Restarts itself from inside, as a show/hide switch does when a completion asks for the other state.
Routine RestartsOnce(Scope* routines, int* starts, Task<>* current) {
    ++*starts;
    co_await NextFrame();
    if (*starts == 1) {
        routines->Stop(*current);
        *current = routines->Start(RestartsOnce, routines, starts, current);
    }
    co_await NextFrame();
}

TEST(Routine, StartedInAScopeRunsToItsFirstWaitAndDiesSilentlyWithIt) {
    FrameLoop loop;
    Scope component;
    int ticks = 0;
    Task<> pulse = component.Start(Pulse, &ticks);
    EXPECT_EQ(ticks, 1);
    loop.Frames(2);
    EXPECT_EQ(ticks, 3);
    component.Cancel();  // its object was deactivated
    loop.Frames(2);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(pulse.Status(), TaskStatus::Cancelled);

    int starts = 0;
    Task<> current;
    current = component.Start(RestartsOnce, &component, &starts, &current);
    loop.Frame();
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(component.Count(), 1u);
    loop.Frames(2);
    EXPECT_EQ(current.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(component.Count(), 0u);
    EXPECT_TRUE(loop.log.errors.empty());
}

}  // namespace
}  // namespace px::tasks
