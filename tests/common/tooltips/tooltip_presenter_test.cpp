/*
 * Checks on a laid-out canvas that a tooltip view places itself by its anchor's rectangle,
 * expressed in the coordinates of its own parent, and is clamped to that parent. Positions are
 * read after a step, since the view follows its anchor frame by frame.
 */
#include "common/tooltips/tooltip_presenter.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_fixture.h"

namespace px::tooltips {
namespace {

TEST(TooltipPresenterTest, FollowsItsUiAnchorAndKeepsInsideItsParent) {
    px::testing::UiFixture fixture;
    scene::Node& canvas = fixture.MakeCanvas("Overlay");
    scene::Node& panel = fixture.Box(canvas, "Panel", ui::RectTransform::Stretch());
    scene::Node& anchorNode = fixture.Box(canvas, "Button", fixture.PixelBox(100, 1000, 50, 50));
    scene::Node& viewNode = fixture.Box(panel, "Tooltip", ui::RectTransform::At({0.5f, 0.5f}, {0, 0}, {200, 100}));
    auto& view = viewNode.Add<TooltipPresenter>({});
    auto* rect = viewNode.Get<ui::RectTransform>();

    auto tooltip = std::make_shared<Tooltip>();
    tooltip->Set(AnchorOf(anchorNode), {0, 60}, "Upgrade");
    view.Model().Set(tooltip);
    fixture.Step();
    // The button's centre is 383 units left of the panel's and 79 above it; the offset lifts the tooltip 60 more.
    EXPECT_EQ(rect->AnchoredPosition(), Vec2(-383, 139));

    // Only x changes, from 100 to 0, which puts the button's centre at -483. Half the panel is 125
    // + 383 = 508 units wide and half the tooltip 100, so the view stops at -408.
    anchorNode.Get<ui::RectTransform>()->SetAnchoredPosition({0, 2208 - 1000 - 50});
    fixture.Step();
    EXPECT_EQ(rect->AnchoredPosition(), Vec2(-408, 139)) << "pushed inward at the left edge";

    // With the anchor gone there is nothing to follow, and the view must keep its last position
    // rather than jump.
    anchorNode.Destroy();
    fixture.Step();
    fixture.Step();
    EXPECT_EQ(rect->AnchoredPosition(), Vec2(-408, 139)) << "left where it was";
}

}  // namespace
}  // namespace px::tooltips
