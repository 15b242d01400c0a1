/*
 * Checks the streams driven by the frame loop. The tests call FrameLoop::Frame by hand, optionally
 * with a frame time and a time scale, and look at what was delivered between the frames. Each
 * subscription is held in a variable because it ends with its Subscription object.
 */
#include "core/rx/frame_streams.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/rx/subject.h"
#include "core/tasks/frame_loop.h"

namespace px::rx {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(FrameStreams, EveryUpdateStartsAtTheNextUpdate) {
    tasks::testing::FrameLoop loop;
    std::vector<int64_t> frames;
    // One frame passes before anybody subscribes, so the first number delivered is 2.
    loop.Frame();
    Subscription every = EveryUpdate().Subscribe([&](int64_t frame) { frames.push_back(frame); });
    EXPECT_THAT(frames, IsEmpty());
    loop.Frame();
    loop.Frame();
    every.Dispose();
    loop.Frame();
    EXPECT_THAT(frames, ElementsAre(2, 3));
}

TEST(FrameStreams, IntervalDeliversTheFirstAfterOnePeriodAndCatchesUpOnALongFrame) {
    tasks::testing::FrameLoop loop;
    std::vector<int64_t> ticks;
    Subscription interval = Interval(TimeSpan::FromSeconds(0.5)).Subscribe([&](int64_t n) { ticks.push_back(n); });
    loop.Frame(0.4f);
    EXPECT_THAT(ticks, IsEmpty());
    loop.Frame(0.1f);
    EXPECT_THAT(ticks, ElementsAre(0));
    // The accumulated time goes from 0.5 to 1.5 seconds, crossing the marks at 1.0 and 1.5, so
    // ticks 1 and 2 both arrive in this one frame.
    loop.Frame(1.0f);
    EXPECT_THAT(ticks, ElementsAre(0, 1, 2));
    loop.Frame(1.0f, 0);  // time scale 0 stops scaled time
    EXPECT_THAT(ticks, ElementsAre(0, 1, 2));
}

TEST(FrameStreams, SampleEveryFramePassesTheLatestValueOnceAtTheUpdate) {
    tasks::testing::FrameLoop loop;
    Subject<int> source;
    std::vector<int> seen;
    Subscription sampled = source.AsObservable().Pipe(SampleEveryFrame()).Subscribe([&](int v) { seen.push_back(v); });
    source.OnNext(1);
    // Replaces the 1 that was still waiting; only the 2 is passed on at the update.
    source.OnNext(2);
    EXPECT_THAT(seen, IsEmpty());
    loop.Frame();
    loop.Frame();  // nothing new: nothing delivered
    source.OnNext(3);
    loop.Frame();
    EXPECT_THAT(seen, ElementsAre(2, 3));
}

}  // namespace
}  // namespace px::rx
