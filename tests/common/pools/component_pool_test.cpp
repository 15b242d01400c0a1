/*
 * Checks how a component pool builds its instances over several frames, hands them out and takes
 * them back. MakePool creates a pool in the fixture's scenes with a factory that adds one "Voice"
 * child under the given parent. Warm-up runs as a task that moves on with each stepped frame, so
 * tests step the fixture and compare the instance count.
 */
#include "common/pools/component_pool.h"

#include <gtest/gtest.h>

#include "engine/scene/lifecycle_recorder.h"

namespace px::pools {
namespace {

class Voice final : public scene::Component {};

class PoolTest : public ::testing::Test {
protected:
    // Without a despawn position, parked instances are inactive; with one, they are moved there
    // and stay active.
    ComponentPool<Voice> MakePool(int32_t size, std::optional<Vec2> despawn = std::nullopt) {
        return ComponentPool<Voice>(fixture.engine.Scenes(), {.templateName = "Voice",
                                                              .build = [](scene::Node& parent) -> Voice& {
                                                                  return parent.AddChild("Voice").Add<Voice>();
                                                              },
                                                              .defaultSize = size,
                                                              .despawnMovePosition = despawn});
    }

    px::testing::EngineFixture fixture;
};

TEST_F(PoolTest, WarmUpSpreadsTheInstancesOverFrames) {
    struct Case {
        int32_t size;
        int32_t frames;
        std::vector<int32_t> countAfterEachFrame;  // the first entry: right after the call
        int32_t framesToComplete;
    };
    // A batch is size divided by frames, rounded down but at least one, and the first is built
    // inside the call. 20 over 3 gives batches of 6 and leaves 2 for a fourth; 3 over 30 gives one
    // at a time. The task completes one frame after the last batch, and an empty pool is complete
    // at once.
    const Case cases[] = {
        {20, 5, {4, 8, 12, 16, 20, 20}, 5},
        {20, 3, {6, 12, 18, 20, 20}, 4},
        {3, 30, {1, 2, 3, 3}, 3},
        {0, 5, {0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.size << " over " << c.frames);
        ComponentPool<Voice> pool = MakePool(c.size);
        tasks::Task<> warmUp = pool.InitializePool(c.frames);
        std::vector<int32_t> counts{pool.InstantiatedCount()};
        // -1 means not complete yet; the loop replaces it once, with the first frame at which the
        // task is done.
        int32_t framesToComplete = warmUp.IsDone() ? 0 : -1;
        for (size_t frame = 1; frame < c.countAfterEachFrame.size(); ++frame) {
            fixture.Step();
            counts.push_back(pool.InstantiatedCount());
            if (framesToComplete < 0 && warmUp.IsDone()) framesToComplete = static_cast<int32_t>(frame);
        }
        EXPECT_EQ(counts, c.countAfterEachFrame);
        EXPECT_EQ(framesToComplete, c.framesToComplete);
        pool.Dispose();
    }
}

TEST_F(PoolTest, ReusesReturnedInstancesAndMakesUpForThoseTakenDuringTheWarmUp) {
    ComponentPool<Voice> pool = MakePool(4);
    tasks::Task<> warmUp = pool.InitializePool(2);
    Voice& taken = pool.Create();
    EXPECT_FALSE(taken.GetNode().ActiveSelf()) << "handed out as it was parked";
    fixture.Step();
    fixture.Step();
    // Four parked plus the one taken: the warm-up goes on until the pool itself holds its size,
    // not until four have been built.
    EXPECT_EQ(pool.InstantiatedCount(), 5);
    pool.Return(taken);
    EXPECT_EQ(&pool.Create(), &taken) << "the last returned comes out first";

    ComponentPool<Voice> moving = MakePool(0, Vec2(-100, 0));
    Voice& voice = moving.Create();
    // With size 0 and no warm-up, Create had to build this instance on demand.
    EXPECT_FALSE(moving.HasPooledInstances());
    moving.Return(voice);
    EXPECT_TRUE(voice.GetNode().ActiveSelf()) << "parked at the despawn position, still active";
    EXPECT_EQ(voice.GetNode().WorldPosition(), Vec2(-100, 0));
    EXPECT_EQ(&moving.Create(), &voice);

    pool.Dispose();
    fixture.Step();
    EXPECT_EQ(pool.InstantiatedCount(), 5) << "not lowered by Dispose";
    // Both pools use the same template name. With the first disposed of and a frame passed, the
    // name must lead to the second pool's node, under which Create builds a new instance because
    // its only one is already out.
    EXPECT_EQ(fixture.Kept().FindNode("Voice Pool"), moving.Create().GetNode().Parent());
}

}  // namespace
}  // namespace px::pools
