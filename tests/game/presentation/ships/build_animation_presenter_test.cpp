/*
 * Steps a build animation frame by frame and checks when its blocks fly in, land and vanish.
 * Hiding takes the ship away and sends the blocks from a common origin to their places; revealing
 * brings the ship back and removes the blocks. The tests hold the two tasks, advance time with
 * Wait and look at the nodes' positions and active flags, also when the presenter is disabled
 * halfway.
 */
#include "game/presentation/ships/build_animation_presenter.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/lifecycle_recorder.h"

namespace px::presentation::ships {
namespace {

struct BuildAnimationTest : ::testing::Test, px::testing::EngineFixture {
    // Blocks belong at (i, 1) and fly in from (0, -3). AllLanded compares with the same positions,
    // so change both together.
    BuildAnimationPresenter& Make(int blockCount, BuildAnimationPresenter::Settings settings = {}) {
        scene::Node& origin = root.AddChild("Origin");
        origin.SetLocalPosition({0, -3});
        settings.blockOrigin = scene::Ref(origin);
        for (int i = 0; i < blockCount; ++i) {
            scene::Node& block = root.AddChild("Block" + std::to_string(i));
            block.SetLocalPosition({static_cast<float>(i), 1});
            blocks.push_back(&block);
            settings.blocks.emplace_back(block);
        }
        settings.objectsToEnablePreReveal.emplace_back(ship);
        return root.Add<BuildAnimationPresenter>(std::move(settings));
    }
    void Wait(double seconds) {
        // Counts each frame as 1/60 s. The small margin keeps rounding in the sum from adding a
        // frame: 0.15 s is 9 frames, not 10.
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) Step();
    }
    int BlocksShown() const {
        return static_cast<int>(std::ranges::count_if(blocks, [](const scene::Node* b) { return b->ActiveSelf(); }));
    }
    bool AllLanded() const {
        for (size_t i = 0; i < blocks.size(); ++i)
            if (blocks[i]->LocalPosition() != Vec2(static_cast<float>(i), 1)) return false;
        return true;
    }

    // root must be declared before ship, which is created as its child.
    scene::Node& root = Kept().CreateRoot("Building");
    scene::Node& ship = root.AddChild("Ship");
    std::vector<scene::Node*> blocks;
};

TEST_F(BuildAnimationTest, TenBlocksFlyInOverOnePointTwoSecondsAndVanishOverOnePointFourAfterTheShipReappears) {
    BuildAnimationPresenter& build = Make(10);
    EXPECT_EQ(BlocksShown(), 0) << "created hidden";
    tasks::Task<> hide = build.PlayHideAnimation();
    EXPECT_FALSE(ship.ActiveSelf());
    EXPECT_EQ(BlocksShown(), 10);
    Wait(1.1);
    EXPECT_FALSE(hide.IsDone());
    EXPECT_FALSE(AllLanded());
    Wait(0.15);
    EXPECT_TRUE(hide.IsDone());
    EXPECT_TRUE(AllLanded());

    tasks::Task<> reveal = build.PlayRevealAnimation();
    EXPECT_TRUE(ship.ActiveSelf());
    // Measured from the start of the reveal: ten blocks at 0.45 s, nine at 0.55 s, none at 1.45 s.
    // The task is given one more frame to end.
    Wait(0.45);
    EXPECT_EQ(BlocksShown(), 10);
    Wait(0.1);
    EXPECT_EQ(BlocksShown(), 9);
    Wait(0.9);
    EXPECT_EQ(BlocksShown(), 0);
    Step();
    EXPECT_TRUE(reveal.IsDone());
}

TEST_F(BuildAnimationTest, WithoutRandomOrderBlocksFlyAndVanishInArrayOrderAndNoDelayFliesThemAllAtOnce) {
    BuildAnimationPresenter& build = Make(3, {.randomizeBuildOrder = false,
                                              .randomizeRevealOrder = false,
                                              .delayBetweenBlocks = 0,
                                              .timeBeforeReveal = 0,
                                              .delayBetweenBlockReveals = 0.5f});
    tasks::Task<> hide = build.PlayHideAnimation();
    // With no delay between blocks they share one flight: every block has left y = -3 at 0.2 s and
    // landed by 0.4 s.
    Wait(0.2);
    for (const scene::Node* block : blocks) EXPECT_GT(block->LocalPosition().y, -3) << "every block is in flight";
    Wait(0.2);
    EXPECT_TRUE(AllLanded());
    tasks::Task<> reveal = build.PlayRevealAnimation();
    // There is no lead time, so the first block goes on the first frame and the second half a
    // second later.
    Step();
    EXPECT_FALSE(blocks[0]->ActiveSelf());
    EXPECT_TRUE(blocks[1]->ActiveSelf() && blocks[2]->ActiveSelf());
    Wait(0.5);
    EXPECT_FALSE(blocks[1]->ActiveSelf());
    EXPECT_TRUE(blocks[2]->ActiveSelf());
}

TEST_F(BuildAnimationTest, ABuildCutShortByDisablingEndsQuietlyAndTheRevealStillShowsTheShipWithoutBlocks) {
    BuildAnimationPresenter& build = Make(4);
    tasks::Task<> hide = build.PlayHideAnimation();
    Wait(0.2);
    // Disabling in mid-flight must end the task without an exception or a logged error, and a
    // later reveal must still work.
    build.SetEnabled(false);
    Step();
    EXPECT_TRUE(hide.IsDone());
    EXPECT_NO_THROW(hide.Result());
    tasks::Task<> reveal = build.PlayRevealAnimation();
    Step();
    EXPECT_TRUE(reveal.IsDone());
    EXPECT_NO_THROW(reveal.Result());
    EXPECT_TRUE(ship.ActiveSelf());
    EXPECT_EQ(BlocksShown(), 0);
    EXPECT_TRUE(logger->errors.empty());
}

TEST_F(BuildAnimationTest, ARevealCutShortByDisablingRemovesEveryBlock) {
    BuildAnimationPresenter& build = Make(4, {.timeBeforeReveal = 0});
    tasks::Task<> hide = build.PlayHideAnimation();
    Wait(1);
    tasks::Task<> reveal = build.PlayRevealAnimation();
    Wait(0.15);
    // The reveal is cut while running, and the blocks it had not reached yet must go as well.
    build.SetEnabled(false);
    Step();
    EXPECT_TRUE(reveal.IsDone());
    EXPECT_EQ(BlocksShown(), 0);
    EXPECT_TRUE(ship.ActiveSelf());
}

TEST_F(BuildAnimationTest, WithNoBlocksBothHalvesEndAndStillHideAndShowTheShip) {
    BuildAnimationPresenter& build = Make(0);
    tasks::Task<> hide = build.PlayHideAnimation();
    EXPECT_FALSE(ship.ActiveSelf());
    // An empty block list must not leave the task waiting; hiding ends within 0.05 s.
    Wait(0.05);
    EXPECT_TRUE(hide.IsDone());
    tasks::Task<> reveal = build.PlayRevealAnimation();
    EXPECT_TRUE(ship.ActiveSelf());
    Wait(0.6);
    EXPECT_TRUE(reveal.IsDone());
}

TEST_F(BuildAnimationTest, PlayOnEnableReplaysTheBuildEachTimeTheObjectIsEnabled) {
    Make(2, {.playOnEnable = true});
    Step();
    EXPECT_EQ(BlocksShown(), 2);
    Wait(1);
    EXPECT_TRUE(AllLanded());
    root.SetActive(false);
    Step();
    root.SetActive(true);
    // Checked without a frame in between, so the restart must move the blocks within SetActive
    // itself.
    EXPECT_FALSE(AllLanded()) << "back at the origin";
    Wait(1);
    EXPECT_TRUE(AllLanded());
    EXPECT_EQ(BlocksShown(), 2);
}

TEST_F(BuildAnimationTest, RandomizedOrderIsAPermutation) {
    for (int count : {0, 1, 2, 9}) {
        std::vector<int> order = BuildAnimationPresenter::GetRandomizedOrder(count);
        std::ranges::sort(order);
        // Once sorted, a permutation reads 0, 1, 2 and so on; a repeated or missing index breaks
        // the match.
        for (int i = 0; i < count; ++i) EXPECT_EQ(order[static_cast<size_t>(i)], i);
        EXPECT_EQ(order.size(), static_cast<size_t>(count));
    }
}

}  // namespace
}  // namespace px::presentation::ships
