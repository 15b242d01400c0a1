/*
 * Drives the sprite animator and the tiled background through engine frames and reads back what
 * they leave in the scene. The animator tests share one image on a kept root node and choose the
 * frame length, so sprite changes follow from the time passed in. The tiling test builds its own
 * node and checks the tiles that Create puts under it.
 */
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ui/sprites/sprite_sheet_animator.h"
#include "common/ui/sprites/tiling_background_helper.h"
#include "engine/scene/lifecycle_recorder.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace px::ui_kit {
namespace {

class SpritesTest : public ::testing::Test, public testing::EngineFixture {
protected:
    ui::Image& image = Kept().CreateRoot("rocket").Add<ui::Image>({});
};

TEST_F(SpritesTest, AnAnimatorWithoutALoopStopsOnItsLastSprite) {
    auto& animator = image.GetNode().Add<SpriteSheetAnimator>({.spriteSheet = {"a", "b", "c"}, .loop = false});
    EXPECT_EQ(image.Sprite(), "a");
    std::vector<std::string> seen;
    for (int i = 0; i < 30; ++i) {
        Step({}, TimeSpan::FromSeconds(0.05));
        if (seen.empty() || seen.back() != image.Sprite()) seen.push_back(image.Sprite());
    }
    // Thirty frames of 0.05 s make 1.5 s. Repeats in a row are dropped, so a wrap back to the
    // first sprite would show up as a fourth entry.
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FALSE(animator.IsPlaying());

    animator.SetSprites({"x", "y"});
    EXPECT_EQ(image.Sprite(), "x");
    EXPECT_TRUE(animator.IsPlaying());
}

TEST_F(SpritesTest, ALongFrameAdvancesOneSpriteAndCarriesTheRestOver) {
    auto& animator = image.GetNode().Add<SpriteSheetAnimator>({.spriteSheet = {"a", "b", "c", "d", "e"}});
    Step();
    for (int frame = 1; frame <= 4; ++frame) {
        Step({}, TimeSpan::FromSeconds(0.25));
        EXPECT_EQ(animator.CurrentFrame(), frame);
    }
    // The fifth step wraps from index 4 to 0, since loop was left at its default.
    Step({}, TimeSpan::FromSeconds(0.25));
    EXPECT_EQ(animator.CurrentFrame(), 0);
}

TEST_F(SpritesTest, ATiledBackgroundLaysOutTintedQuarterTurnedTilesAndReplacesThem) {
    auto palette = std::make_shared<ShadedColorConfig>();
    palette->shades[3] = {0.2f, 0.4f, 0.6f, 1};
    scene::Node& node = Kept().CreateRoot("background");
    auto& tiles = node.Add<TilingBackgroundHelper>(
        {.rows = 2, .columns = 3, .spacing = {10, 20}, .color = {palette, ShadeType::Shade300}});
    tiles.Create();
    ASSERT_EQ(tiles.Instances().size(), 6u);
    const scene::Node& last = *tiles.Instances().back();
    // The last of the 2 × 3 tiles sits at column 2 × 10 and row 1 × 20.
    EXPECT_EQ(last.LocalPosition(), (Vec2{20, 20}));
    EXPECT_EQ(last.Get<world::SpriteRenderer>()->GetColor(), palette->shades[3]);
    for (const auto& tile : tiles.Instances()) {
        const float quarters = tile->LocalRotation() / (std::numbers::pi_v<float> / 2);
        EXPECT_NEAR(quarters, std::round(quarters), 1e-4f);
    }
    tiles.Create();
    // The count is taken a frame later; a second Create that kept the old tiles would leave 12
    // children.
    Step();
    EXPECT_EQ(node.ChildCount(), 6u);
}

}  // namespace
}  // namespace px::ui_kit
