/*
 * Checks where column, row and grid layouts put the children of one group, and how a group can
 * take its size from them. Each test adds a layout and then children, and reads the results
 * through Placed, which runs the layout pass itself. Expected rectangles have y pointing up from
 * the group's lower left, so the first item of a column has the largest y.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "ui_fixture.h"

namespace px::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ui::RectTransform;

// A 600 × 400 group at the canvas's lower left, whose children's rectangles are read from its lower left.
class LayoutTest : public ::testing::Test, public TextUiFixture {
protected:
    scene::Node& group = Box(MakeCanvas("Canvas"), "Group", RectTransform::At({0, 0}, {0, 0}, {600, 400}));

    // The size argument replaces the one in the settings, so callers give anchors and pivot there
    // at most. Names are numbered from the current child count.
    RectTransform& AddChild(Vec2 size, RectTransform::Settings settings = {}) {
        settings.size = size;
        return *Box(group, "Child" + std::to_string(group.ChildCount()), settings).Get<RectTransform>();
    }
    std::vector<Rect> Placed() {
        ui.Layout();
        std::vector<Rect> rects;
        // Inactive children are read too, so an index here is the order in which the children were
        // added.
        for (scene::Node& child : group.Children()) {
            const Rect pixels = *child.Get<RectTransform>()->PixelRect();
            // Turns y over, from the window's top to the group's bottom: a child 50 tall at pixel
            // 1828 gets 2208 - 1828 - 50 = 330.
            rects.push_back({pixels.x, 2208 - pixels.y - pixels.height, pixels.width, pixels.height});
        }
        return rects;
    }
};

TEST_F(LayoutTest, ColumnStacksFromTheTopWithPaddingAndSpacing) {
    // From the top: 400 - 20 - 50 = 330, then 330 - 5 - 30 = 295. The hidden child takes neither
    // height nor spacing, so the last lies at 295 - 5 - 10 = 280.
    group.Add<ui::ColumnLayout>({.padding = {.left = 10, .top = 20}, .spacing = 5});
    AddChild({100, 50});
    AddChild({200, 30}, {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {0, 0}});  // any anchors and pivot
    RectTransform& hidden = AddChild({100, 100});
    hidden.GetNode().SetActive(false);
    AddChild({50, 10}).GetNode();
    const auto rects = Placed();
    EXPECT_EQ(rects[0], Rect(10, 330, 100, 50));
    EXPECT_EQ(rects[1], Rect(10, 295, 200, 30));
    // Index 3, as the hidden child keeps its place in the list.
    EXPECT_EQ(rects[3], Rect(10, 280, 50, 10));
}

TEST_F(LayoutTest, RowSharesTheWidthAmongFillingChildren) {
    // The width left is 600 - 20 of padding - 4 gaps of 20 = 500, so each of the five gets 100 and
    // they start 120 apart. The children's own size of 1 × 1 is overridden both ways.
    group.Add<ui::RowLayout>({.padding = {.left = 10, .right = 10},
                              .spacing = 20,
                              .childAlignment = ui::align::MiddleLeft,
                              .childWidth = ui::ChildSize::Fill,
                              .childHeight = ui::ChildSize::Fill});
    for (int i = 0; i < 5; ++i) AddChild({1, 1});
    EXPECT_THAT(Placed(), ElementsAre(Rect(10, 0, 100, 400), Rect(130, 0, 100, 400), Rect(250, 0, 100, 400),
                                      Rect(370, 0, 100, 400), Rect(490, 0, 100, 400)));
}

TEST_F(LayoutTest, FittingColumnTakesTheSizeOfItsContent) {
    group.Add<ui::ColumnLayout>({.padding = {.top = 8, .bottom = 8},
                                 .spacing = 4,
                                 .childWidth = ui::ChildSize::Preferred,
                                 .childHeight = ui::ChildSize::Preferred,
                                 .fitHeight = true});
    // Has no size of its own set; the column asks the label for it.
    scene::Node& text = Box(group, "Text", {});
    text.Add<ui::Label>({.text = "Twelve chars", .size = 40, .wrap = false});
    AddChild({80, 60});
    const auto rects = Placed();
    // Twelve characters of half the size: 240 wide, one line of 40.
    EXPECT_EQ(rects[0].Size(), Vec2(240, 40));
    // Only the height fits the content, dropping from 400 to 120; the width stays at 600. The
    // child without a label counts with the size it was given.
    EXPECT_EQ(group.Get<RectTransform>()->Size(), Vec2(600, 8 + 40 + 4 + 60 + 8));
}

TEST_F(LayoutTest, GridCentresAnIncompleteLastLine) {
    // Seven cells make lines of 3, 3 and 1. Lines start 50 + 10 apart from the top, which gives
    // 350, 290 and 230.
    group.Add<ui::GridLayout>({.cellSize = {100, 50},
                               .spacing = {10, 10},
                               .constraint = ui::GridLayout::Constraint::FixedColumnCount,
                               .constraintCount = 3,
                               .childAlignment = ui::align::UpperCenter,
                               .centerLastLine = true});
    for (int i = 0; i < 7; ++i) AddChild({1, 1});
    // A block of 320 wide centred in 600: columns at 140, 250, 360; the last line's single cell centred at 250.
    EXPECT_THAT(Placed(), ElementsAreArray({Rect(140, 350, 100, 50), Rect(250, 350, 100, 50), Rect(360, 350, 100, 50),
                                            Rect(140, 290, 100, 50), Rect(250, 290, 100, 50), Rect(360, 290, 100, 50),
                                            Rect(250, 230, 100, 50)}));
}

TEST_F(LayoutTest, FlexibleGridFillsLinesFromTheCornerAndAxisGiven) {
    // The start corner is that of the block of cells, not of the group. Five cells need two
    // columns, so the block is 400 wide and lies at the group's left: the first cell is at x 200,
    // and the fifth opens the next column at 0.
    group.Add<ui::GridLayout>({.cellSize = {200, 100},
                               .startCorner = ui::GridLayout::Corner::LowerRight,
                               .startAxis = ui::GridLayout::Axis::Vertical});
    for (int i = 0; i < 5; ++i) AddChild({1, 1});
    // Four rows of 100 fit in 400; from the lower right, up the columns first.
    EXPECT_THAT(Placed(), ElementsAre(Rect(200, 0, 200, 100), Rect(200, 100, 200, 100), Rect(200, 200, 200, 100),
                                      Rect(200, 300, 200, 100), Rect(0, 0, 200, 100)));
}

}  // namespace
}  // namespace px::testing
