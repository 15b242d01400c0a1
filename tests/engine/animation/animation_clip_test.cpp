/*
 * Samples an animation clip directly and through a ClipPlayer, and observes the result in plain
 * floats. The fixture's bindings connect curve names to setters that write those floats, so
 * sampling or updating the player changes them at once. Times outside the clip, looping and an
 * unknown clip name are covered.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/log/log.h"
#include "core/runtime.h"
#include "engine/animation/clip_player.h"

namespace px::animation {
namespace {

// Keeps messages of Warning level or above, so that a test can count them.
class ClipLogger final : public Logger {
public:
    void Write(LogLevel level, std::string_view message) override {
        if (level >= LogLevel::Warning) warnings.emplace_back(message);
    }
    std::vector<std::string> warnings;
};

class AnimationClipTest : public testing::Test {
protected:
    AnimationClipTest() {
        auto fade = std::make_shared<AnimationClip>("fade", 2);
        fade->SetCurve("alpha", AnimationCurve::Linear(0, 0, 2, 1));
        fade->SetCurve("position.x", AnimationCurve::Linear(0, 10, 2, 30));
        // No binding exists for "rotation", so sampling must cope with a curve that has nowhere to
        // write.
        fade->SetCurve("rotation", AnimationCurve::Linear(0, 0, 2, 90));
        clip = fade;
        bindings.Bind("alpha", [this](float v) { alpha = v; }).Bind("position.x", [this](float v) { x = v; });
    }

    std::shared_ptr<const AnimationClip> clip;
    ClipBindings bindings;
    // -1 lies outside the values of both curves, so it can only mean that nothing was written yet.
    float alpha = -1;
    float x = -1;
};

TEST_F(AnimationClipTest, SamplesBoundPropertiesAtAClampedTime) {
    clip->Sample(1, bindings);
    EXPECT_FLOAT_EQ(alpha, 0.5f);
    EXPECT_FLOAT_EQ(x, 20);
    clip->Sample(-1, bindings);
    EXPECT_FLOAT_EQ(alpha, 0);
    clip->Sample(5, bindings);
    EXPECT_FLOAT_EQ(alpha, 1);
    EXPECT_FLOAT_EQ(x, 30);
}

TEST_F(AnimationClipTest, PlayerPlaysOnceOrLooped) {
    ClipPlayer player(bindings);
    player.Add(clip);
    ASSERT_TRUE(player.Play("fade"));
    EXPECT_FLOAT_EQ(alpha, 0);
    player.Update(1);
    EXPECT_FLOAT_EQ(alpha, 0.5f);
    // This reaches 6 seconds in a clip of 2, so the last value is written and play ends.
    player.Update(5);
    EXPECT_FLOAT_EQ(alpha, 1);
    EXPECT_FALSE(player.IsPlaying());

    ASSERT_TRUE(player.Play("fade", ClipWrap::Loop));
    // 2.5 seconds wrap to 0.5 in the clip of 2, where alpha is 0.5 / 2 = 0.25.
    player.Update(2.5f);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_FLOAT_EQ(player.Time(), 0.5f);
    EXPECT_FLOAT_EQ(alpha, 0.25f);
}

TEST_F(AnimationClipTest, AnUnknownClipIsAWarningAndKeepsThePlayingOne) {
    ClipLogger logger;
    // Declared after the logger, so the scope that points to it is destroyed first.
    const RuntimeScope scope({.logger = &logger});
    ClipPlayer player(bindings);
    player.Add(clip);
    ASSERT_TRUE(player.Play("fade", ClipWrap::Loop));
    EXPECT_FALSE(player.Play("missing"));
    EXPECT_EQ(logger.warnings.size(), 1u);
    EXPECT_EQ(player.Playing(), clip.get());
}

}  // namespace
}  // namespace px::animation
