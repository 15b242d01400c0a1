/*
 * Builds small trees of coloured boxes and checks that drawing and hit testing agree on order,
 * fading, clipping and placement. Drawing is read from the frame's list as colours and clip
 * rectangles, hit testing as the name of the node found at a pixel. Later canvases and later
 * siblings are drawn on top and are asked first for hits. Hits are tested against the tree as it
 * stands, while the drawn list changes only after a Step or a Redraw.
 */
#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"
#include "ui_fixture.h"

namespace px::testing {
namespace {

using ::testing::ElementsAre;
using ui::RectTransform;

constexpr Color Red = Color::Hex(0xFF0000);
constexpr Color Green = Color::Hex(0x00FF00);
constexpr Color Blue = Color::Hex(0x0000FF);

class CanvasTest : public ::testing::Test, public UiFixture {
protected:
    // Returns the node so that a test can hang children, a group or a mask on it.
    scene::Node& Swatched(scene::Node& parent, std::string name, RectTransform::Settings rect, Color color) {
        scene::Node& node = Box(parent, std::move(name), rect);
        node.Add<Swatch>({.color = color});
        return node;
    }
    // An empty name stands for no hit, so the boxes in these tests all need a name.
    std::string HitName(Vec2 pixel) const {
        const auto hit = ui.HitTest(pixel);
        return hit ? hit->node->Name() : "";
    }
};

TEST_F(CanvasTest, SortingOrderAcrossScenesGovernsDrawingAndHitsAndMayChange) {
    engine.Scenes().Register("PopUp", [this](scene::Scene& scene) {
        Swatched(MakeCanvas(scene, "PopUpCanvas", 5), "PopUpPanel", RectTransform::Stretch(), Green);
    });
    engine.Scenes().Load("PopUp");
    // This canvas belongs to another scene than the pop-up, yet its 10 beats the pop-up's 5:
    // orders are compared across scenes.
    scene::Node& page = MakeCanvas("PageCanvas", 10);
    Swatched(page, "PagePanel", RectTransform::Stretch(), Red);
    Step();
    Step();

    EXPECT_THAT(DrawnColors(), ElementsAre(Green.ToColor32(), Red.ToColor32()));
    EXPECT_EQ(HitName({500, 500}), "PagePanel");

    page.Get<ui::Canvas>()->SetSortingOrder(0);
    // No frame runs between the change of order and this hit, so the new order must count
    // immediately; the drawn colours are checked after a Step.
    EXPECT_EQ(HitName({500, 500}), "PopUpPanel");
    Step();
    EXPECT_THAT(DrawnColors(), ElementsAre(Red.ToColor32(), Green.ToColor32()));
}

TEST_F(CanvasTest, SiblingsDrawInOrderAndTheLastOneTakesTheHit) {
    scene::Node& canvas = MakeCanvas("Canvas");
    scene::Node& back = Swatched(canvas, "Back", PixelBox(0, 0, 200, 200), Red);
    Swatched(back, "Inner", RectTransform::At({0, 0}, {0, 0}, {50, 50}), Blue);
    Swatched(canvas, "Front", PixelBox(100, 100, 200, 200), Green);
    Redraw();
    // A node is drawn before its children, and its whole subtree before the next sibling, which
    // puts Inner between Back and Front.
    EXPECT_THAT(DrawnColors(), ElementsAre(Red.ToColor32(), Blue.ToColor32(), Green.ToColor32()));
    EXPECT_EQ(HitName({150, 150}), "Front");
    // Anchors count y upwards and pixels count it downwards: Inner sits in Back's lower left
    // corner, at 0 to 50 across and 150 to 200 down.
    EXPECT_EQ(HitName({25, 175}), "Inner");  // at Back's lower left
    EXPECT_EQ(HitName({50, 50}), "Back");
    EXPECT_EQ(HitName({400, 400}), "");

    // Child 1 is Front. Once it is first, Back is drawn later and takes the pixel where the two
    // overlap.
    canvas.Child(1).SetAsFirstSibling();
    EXPECT_EQ(HitName({150, 150}), "Back");
}

TEST_F(CanvasTest, GroupsFadeTheirSubtreeAndMayLetHitsThrough) {
    scene::Node& canvas = MakeCanvas("Canvas");
    Swatched(canvas, "Below", RectTransform::Stretch(), Red);
    scene::Node& panel = Swatched(canvas, "Panel", RectTransform::Stretch(), Green);
    auto& group = panel.Add<ui::CanvasGroup>({.alpha = 0.5f});
    Redraw();
    EXPECT_EQ(DrawnColors().back(), Green.WithAlpha(0.5f).ToColor32());
    // Fading alone does not affect hits; a half-transparent panel still catches them until the
    // group is told otherwise.
    EXPECT_EQ(HitName({10, 10}), "Panel");

    group.SetBlocksRaycasts(false);
    EXPECT_EQ(HitName({10, 10}), "Below");
    group.SetAlpha(0);
    Redraw();
    // At alpha 0 the panel leaves no quad at all, not an invisible one.
    EXPECT_THAT(DrawnColors(), ElementsAre(Red.ToColor32()));
}

TEST_F(CanvasTest, MaskClipsDrawingAndHitsToItsRectangle) {
    scene::Node& canvas = MakeCanvas("Canvas");
    scene::Node& view = Box(canvas, "View", PixelBox(100, 100, 200, 200));
    view.Add<ui::Mask>();
    // Negative insets push the content 500 pixels past the view on each side, so (50, 50) lies
    // within the content and is refused by the mask alone.
    Swatched(view, "Content", RectTransform::Stretch(-500, -500, -500, -500), Green);
    Redraw();
    ASSERT_EQ(list.Batches().size(), 1u);
    EXPECT_EQ(list.Batches()[0].clip, Rect(100, 100, 200, 200));
    EXPECT_EQ(HitName({150, 150}), "Content");
    EXPECT_EQ(HitName({50, 50}), "");
}

TEST_F(CanvasTest, InverseMaskDrawsAndCatchesEverywhereButItsHole) {
    scene::Node& canvas = MakeCanvas("Canvas");
    Swatched(canvas, "Target", PixelBox(400, 1000, 200, 100), Red);
    scene::Node& hole = Box(canvas, "Hole", PixelBox(400, 1000, 200, 100));
    hole.Add<ui::Mask>({.inverse = true});
    // Reaching 3000 pixels beyond the hole on all sides covers the whole window.
    Swatched(hole, "Dim", RectTransform::Stretch(-3000, -3000, -3000, -3000), Color{0, 0, 0, 0.6f});
    Redraw();

    // The dim quad is drawn once for each band around the hole, and none of the bands covers it.
    std::vector<Rect> clips;
    for (const auto& batch : list.Batches())
        if (batch.clip) clips.push_back(*batch.clip);
    ASSERT_EQ(clips.size(), 5u);  // the canvas area for the target, then four bands
    const Rect holeRect{400, 1000, 200, 100};
    float covered = 0;
    // Starts at 1 to leave out the target's clip, which is the canvas area and does contain the
    // hole.
    for (size_t i = 1; i < clips.size(); ++i) {
        EXPECT_FALSE(clips[i].Overlaps(holeRect)) << i;
        covered += clips[i].width * clips[i].height;
    }
    // An overlap between bands would raise this sum and a gap would lower it: 2243328 for the
    // window less 20000 for the hole.
    EXPECT_FLOAT_EQ(covered, 1016.0f * 2208 - 200 * 100);

    // Inside the hole the dim quad is neither drawn nor hit, so the pointer reaches the target
    // beneath.
    EXPECT_EQ(HitName({500, 1050}), "Target");
    EXPECT_EQ(HitName({500, 900}), "Dim");
    EXPECT_EQ(HitName({300, 1050}), "Dim");
}

TEST_F(CanvasTest, AnInverseMaskCutsItsBandsOnWholePixels) {
    scene::Node& canvas = MakeCanvas("Canvas");
    scene::Node& hole = Box(canvas, "Hole", PixelBox(400.4f, 1000.6f, 200.3f, 100.2f));
    hole.Add<ui::Mask>({.inverse = true});
    Swatched(hole, "Dim", RectTransform::Stretch(-3000, -3000, -3000, -3000), Color{0, 0, 0, 0.6f});
    Redraw();
    // A device rounds each clip outwards: bands meeting inside a pixel would shade its row twice.
    float covered = 0;
    // Nothing else is on this canvas, so every batch is a band and has to carry a clip.
    for (const auto& batch : list.Batches()) {
        ASSERT_TRUE(batch.clip);
        const Rect& clip = *batch.clip;
        for (float edge : {clip.x, clip.y, clip.Max().x, clip.Max().y}) EXPECT_EQ(edge, std::round(edge));
        covered += clip.width * clip.height;
    }
    // The edges are rounded, not the size: 400.4 and 600.7 become 400 and 601, a width of 201,
    // while 1000.6 and 1100.8 become 1001 and 1101, a height of 100.
    EXPECT_FLOAT_EQ(covered, 1016.0f * 2208 - 201 * 100) << "the hole, 400.4 to 600.7 by 1000.6 to 1100.8, rounded";
}

TEST_F(CanvasTest, WorldCanvasesDrawThroughTheWorldView) {
    scene::Node& node = Kept().CreateRoot("Label3D");
    // A scale of 0.01 turns the 200 by 100 canvas into 2 by 1 world units, which the view below
    // shows at 100 pixels a unit.
    node.Add<ui::Canvas>({.system = ui, .space = ui::Canvas::Space::World, .worldSize = {200, 100}});
    node.SetLocalPosition({10, 20});
    node.SetLocalScale({0.01f, 0.01f});
    // World units to pixels: 100 pixels a unit, y down, the world's origin at the window's centre.
    ui.SetWorldView([] { return glm::mat3(glm::vec3(100, 0, 0), glm::vec3(0, -100, 0), glm::vec3(508, 1104, 1)); });
    Swatched(node, "Tag", RectTransform::Stretch(), Blue);
    // The node lands at pixel (1508, -896), and the rectangle lies around that point, half its
    // size to each side.
    EXPECT_EQ(*node.Child(0).Get<RectTransform>()->PixelRect(), Rect(508 + 1000 - 100, 1104 - 2000 - 50, 200, 100));
    // The point is above and to the right of the window, so hits on a world canvas are not limited
    // to the visible area.
    EXPECT_EQ(HitName({1500, -900}), "Tag");
}

}  // namespace
}  // namespace px::testing
