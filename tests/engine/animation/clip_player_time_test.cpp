/*
 * Checks that setting a player's time moves the playing clip and writes its values immediately,
 * without waiting for an update.
 */
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "engine/animation/clip_player.h"

namespace px::animation {
namespace {

TEST(ClipPlayerTime, SetTimeMovesThePlayingClipAndSamplesItThere) {
    auto clip = std::make_shared<AnimationClip>("pulse", 2.0f);
    clip->SetCurve("alpha", AnimationCurve::Linear(0, 0, 2, 1));
    float alpha = -1;
    ClipBindings bindings;
    bindings.Bind("alpha", [&](float v) { alpha = v; });
    ClipPlayer player(bindings);
    player.Add(clip);

    player.SetTime(1);  // nothing plays yet
    EXPECT_EQ(alpha, -1);

    ASSERT_TRUE(player.Play("pulse", ClipWrap::Loop));
    player.SetTime(1.5f);
    EXPECT_FLOAT_EQ(alpha, 0.75f);
    // 1.5 + 1 = 2.5 wraps by the clip's 2 seconds to 0.5.
    player.Update(1);  // goes on from the new time and wraps
    EXPECT_FLOAT_EQ(player.Time(), 0.5f);

    struct Case {
        float time;
        float expected;
    };
    // Unlike an update, SetTime clamps even when looping: 7 becomes 2 rather than 1. NaN becomes
    // 0, and alpha is half the time in each case.
    for (const Case c : {Case{-3, 0}, Case{7, 2}, Case{std::numeric_limits<float>::quiet_NaN(), 0}}) {
        SCOPED_TRACE(c.time);
        player.SetTime(c.time);
        EXPECT_EQ(player.Time(), c.expected);
        EXPECT_FLOAT_EQ(alpha, c.expected / 2);
    }
}

}  // namespace
}  // namespace px::animation
