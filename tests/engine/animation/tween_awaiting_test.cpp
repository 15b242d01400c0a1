/*
 * Checks how awaiting a tween ends: normally when the tween completes, by CancelledError when it
 * is stopped or its runner is destroyed. A small coroutine waits on the tween and writes the
 * outcome into a string owned by the test, which then reads both that string and the task's
 * status.
 */
#include "engine/animation/tween_awaiting.h"

#include <gtest/gtest.h>

#include "core/tasks/frame_loop.h"
#include "engine/animation/tween_runner.h"

namespace px::animation {
namespace {

// Waits for a fade and notes how it ended.
tasks::Task<> Fade(Tween tween, std::string* outcome) {
    try {
        co_await WhenEnded(tween);
        *outcome = "completed";
    } catch (const tasks::CancelledError&) {
        *outcome = "cancelled";
        // Without rethrowing, the coroutine would return normally and its task would not end as
        // Cancelled.
        throw;
    }
}

// The setters capture this, so the fixture has to stay in place while its tweens play.
struct Fixture {
    tasks::testing::FrameLoop loop;
    TweenRunner runner;
    float alpha = 1;
    Tween Play() {
        return runner.Play(TweenSettings<float>{
            .get = [this] { return alpha; }, .set = [this](float a) { alpha = a; }, .to = 0, .duration = 0.5f});
    }
};

TEST(TweenAwaiting, ACompletedTweenResumesItsWaiterAndAStoppedOneCancelsIt) {
    Fixture f;
    std::string completed, stopped, forced;
    tasks::Task<> byTime = Fade(f.Play(), &completed);
    Tween toStop = f.Play();
    tasks::Task<> byStop = Fade(toStop, &stopped);
    Tween toComplete = f.Play();
    tasks::Task<> byComplete = Fade(toComplete, &forced);
    // The stop and the forced completion happen before any update; the first tween is left to end
    // by time.
    toStop.Stop();
    toComplete.Complete();
    // Forty frames make about 0.67 seconds, enough for the 0.5 second fade.
    for (int i = 0; i < 40; ++i) f.runner.Update(1.0f / 60, 1.0f / 60);
    EXPECT_EQ(completed, "completed");
    EXPECT_EQ(stopped, "cancelled");
    EXPECT_EQ(forced, "completed");
    EXPECT_EQ(byStop.Status(), tasks::TaskStatus::Cancelled);
    EXPECT_EQ(byTime.Status(), tasks::TaskStatus::Succeeded);
}

TEST(TweenAwaiting, AWaiterOfAnEndedTweenGoesOnAndOneWhoseRunnerDiesIsCancelled) {
    // Declared before the runner's block, because the second coroutine writes its string when the
    // runner is destroyed.
    std::string ended, orphaned;
    tasks::testing::FrameLoop loop;
    float alpha = 1;
    Tween finished;
    {
        TweenRunner runner;
        finished = runner.Play(TweenSettings<float>{
            .get = [&] { return alpha; }, .set = [&](float a) { alpha = a; }, .to = 0, .duration = 0.1f});
        finished.Complete();
        // This tween has already ended, so the wait must go straight on instead of hanging.
        Fade(finished, &ended).Forget();
        Fade(runner.Play(TweenSettings<float>{
                 .get = [&] { return alpha; }, .set = [&](float a) { alpha = a; }, .to = 1, .duration = 1}),
             &orphaned)
            .Forget();
    }
    EXPECT_EQ(ended, "completed");
    EXPECT_EQ(orphaned, "cancelled");
}

}  // namespace
}  // namespace px::animation
