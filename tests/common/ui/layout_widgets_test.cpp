/*
 * Checks four layout pieces: a swipeable pager, a sprite choice by size, a rect that follows
 * another and an image drawn outside its mask. The swipe tests feed drag events straight to the
 * view and read the shared index property it changes. The follow and mask tests lay out boxes on a
 * canvas and read world positions or the clips of the drawn batches. Frames have to run between
 * drag events, because the speed of a drag affects its outcome.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ui/layout/follow_rect_transform.h"
#include "common/ui/layout/inverse_maskable_image.h"
#include "common/ui/layout/mip_mapped_sprite_config.h"
#include "common/ui/layout/swipeable_content_view.h"
#include "engine/ui/mask.h"
#include "engine/ui/ui_fixture.h"

namespace px::ui_kit {
namespace {

class SwipeTest : public ::testing::Test, public testing::EngineFixture {
protected:
    // The view gets the index property with the bounds 0 and 3, both of which can be reached. The
    // members are initialised before this body runs, so the index already holds 1.
    SwipeTest() {
        scene::Node& node = Kept().CreateRoot("pages");
        previous = &Kept().CreateRoot("previous").Add<ui::Button>({});
        next = &Kept().CreateRoot("next").Add<ui::Button>({});
        view = &node.Add<SwipeableContentView>({.previousButton = *previous, .nextButton = *next});
        view->SetUp(index, 0, 3);
        Step();
    }
    // Drags left by a fraction of the drag offset (1 is a full step) over that many seconds.
    void Drag(float offset, double seconds) {
        // A full step is 1016 / 1.25 = 812.8 pixels, so an offset of 0.2 is about 163 pixels.
        const float pixels = offset * 1016 / 1.25f;
        view->OnBeginDrag({.position = {800, 1000}});
        // At least one frame, so that even a very short drag sends a move between its begin and
        // its end.
        const int frames = std::max(1, static_cast<int>(seconds * 60));
        for (int i = 1; i <= frames; ++i) {
            // Time passes before each move. The last move already lies at the end position, so
            // ending the drag adds no jump.
            Step();
            view->OnDrag({.position = {800 - pixels * static_cast<float>(i) / static_cast<float>(frames), 1000}});
        }
        view->OnEndDrag({.position = {800 - pixels, 1000}});
    }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) Step();
    }

    // Starts between the bounds, so there is a step to take in both directions.
    rx::Property<int> index{1};
    ui::Button* previous = nullptr;
    ui::Button* next = nullptr;
    SwipeableContentView* view = nullptr;
};

TEST_F(SwipeTest, ASlowShortDragSpringsBackAndAFastOneSteps) {
    Drag(0.2f, 0.5);
    Run(0.5);
    EXPECT_EQ(view->AnimationState(), 0);
    EXPECT_EQ(index.Value(), 1);

    // The same distance as before in 3 frames instead of 30: the speed alone turns the spring back
    // into a step.
    Drag(0.2f, 0.05);
    Run(0.5);
    EXPECT_EQ(view->AnimationState(), 1);
    EXPECT_EQ(index.Value(), 2);
}

TEST_F(SwipeTest, AtTheLastItemADragTowardsTheNextDoesNothing) {
    // At the upper bound there is no next item, so even 0.8 of a step must leave the animation
    // state at 0.
    index.Set(3);
    Drag(0.8f, 0.5);
    EXPECT_EQ(view->AnimationState(), 0);
    Run(0.5);
    EXPECT_EQ(index.Value(), 3);
}

TEST_F(SwipeTest, TheButtonsStepOnceAtATimeAndShowOnlyWhereThereIsAStep) {
    next->Click();
    // Comes while the first click's step is still running and is dropped, so the index reaches 2
    // and not 3.
    next->Click();
    Run(0.5);
    EXPECT_EQ(index.Value(), 2);
    next->Click();
    Run(0.5);
    EXPECT_EQ(index.Value(), 3);
    EXPECT_FALSE(next->GetNode().ActiveSelf());
    EXPECT_TRUE(previous->GetNode().ActiveSelf());
}

TEST(MipMappedSpriteConfigTest, PicksTheLargestMinimumTheSizeReaches) {
    const MipMappedSpriteConfig config({{"small", 0}, {"medium", 64}, {"large", 128}});
    // 100 reaches the minimum of 64 but not 128. A minimum counts as reached when the size equals
    // it, as the next check shows.
    EXPECT_EQ(config.GetSprite(100), "medium");
    EXPECT_EQ(config.GetSprite(128), "large");
    // With no minimum low enough there is no sprite at all, rather than the nearest one.
    EXPECT_EQ(MipMappedSpriteConfig({{"large", 128}}).GetSprite(100), std::nullopt);
    EXPECT_EQ(MipMappedSpriteConfig("only").GetSprite(1), "only");
}

class FollowTest : public ::testing::Test, public testing::UiFixture {};

TEST_F(FollowTest, SitsBesideItsTargetByHalfOfBothSizes) {
    scene::Node& canvas = MakeCanvas("Canvas");
    scene::Node& target = Box(canvas, "target", ui::RectTransform::At({0.5f, 0.5f}, {100, 50}, {200, 100}));
    scene::Node& tip = Box(canvas, "tip", ui::RectTransform::At({0, 0}, {0, 0}, {60, 40}));
    // The direction is given with length 2 and must be kept as a unit vector, or the distance
    // would double.
    auto& follow = tip.Add<FollowRectTransform>({.target = *ui::RectOf(target), .direction = {2, 0}});
    Step();
    EXPECT_EQ(follow.Direction(), (Vec2{1, 0}));
    // The second pass checks that the offset stays put and does not add up from frame to frame.
    for (int frame = 0; frame < 2; ++frame) {
        const Vec2 offset = tip.WorldPosition() - target.WorldPosition();
        // Half the target's width of 200 plus half the tip's width of 60 gives 130. The direction
        // has no y part, so the heights add nothing.
        EXPECT_NEAR(offset.x, 100 + 30, 0.01f);
        EXPECT_NEAR(offset.y, 0, 0.01f);
        Step();
    }
}

class InverseMaskableImageTest : public ::testing::Test, public testing::UiFixture {
protected:
    std::vector<Rect> Clips() const {
        std::vector<Rect> clips;
        // A batch without a clip is listed as an empty rect, so the number of clips still equals
        // the number of batches.
        for (const auto& batch : list.Batches()) clips.push_back(batch.clip.value_or(Rect{}));
        return clips;
    }
};

TEST_F(InverseMaskableImageTest, UnderAMaskItDrawsOnlyWhereTheMaskDoesNot) {
    scene::Node& canvas = MakeCanvas("Canvas");
    scene::Node& window = Box(canvas, "Window", PixelBox(400, 1000, 200, 100));
    window.Add<ui::Mask>();
    Box(window, "Plain", ui::RectTransform::Stretch()).Add<ui::Image>({});
    Box(window, "Outside", ui::RectTransform::Stretch()).Add<InverseMaskableImage>(ui::Image::Settings{});
    Redraw();

    const std::vector<Rect> clips = Clips();
    ASSERT_EQ(clips.size(), 5u);  // the plain image inside the window, then four bands around it
    EXPECT_EQ(clips[0], Rect(400, 1000, 200, 100));
    float covered = 0;
    for (size_t i = 1; i < clips.size(); ++i) {
        EXPECT_FALSE(clips[i].Overlaps(clips[0])) << i;
        covered += clips[i].width * clips[i].height;
    }
    // The bands must add up to the canvas less the window: 2243328 - 20000 = 2223328. A gap
    // between bands or an overlap of two would change the sum.
    EXPECT_FLOAT_EQ(covered, 1016.0f * 2208 - 200 * 100);

    // Away from any mask it is a plain image.
    window.Get<ui::Mask>()->SetEnabled(false);
    Redraw();
    // With the mask off neither image needs a clip of its own, and both go into a single batch.
    EXPECT_EQ(list.Batches().size(), 1u);
}

}  // namespace
}  // namespace px::ui_kit
