/*
 * Exercises tooltips at three levels: text formatting and placement as plain functions of their
 * input, the controller that keeps active tooltips keyed by scene anchor, and an overlay that
 * lends its views to them. The controller tests run on a stepped engine, so lifetimes are measured
 * in frames. A tooltip leaves the collection when its time runs out, when a later one clears or
 * replaces it, or when its anchor's node is destroyed. Tests that use the controller end by
 * disposing it.
 */
#include "common/tooltips/tooltip_controller.h"

#include <gtest/gtest.h>

#include "common/tooltips/tooltip_collection_presenter.h"
#include "engine/scene/lifecycle_recorder.h"

namespace px::tooltips {
namespace {

// Without arguments the text is shown as it stands, braces included. With arguments it is
// formatted, but a malformed brace or an index past the last argument brings back the raw text
// instead of an error: "{0} and {1}" with only "a" stays whole. In the last case {0,4} pads "ab"
// on the left to four characters, and doubled braces collapse to single ones.
TEST(TooltipTest, FormatsTheTextOnlyWhenGivenArguments) {
    struct Case {
        std::string_view text;
        std::vector<std::string> arguments;
        std::string_view shown;
    };
    const Case cases[] = {
        {"Needs {0} shards", {"40"}, "Needs 40 shards"},
        {"Needs {0} shards", {}, "Needs {0} shards"},
        {"Broken {1", {"x"}, "Broken {1"},
        {"{0} and {1}", {"a"}, "{0} and {1}"},
        {"[{0,4}] {{x}}", {"ab"}, "[  ab] {x}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Tooltip tooltip;
        tooltip.Set(nullptr, {0, 0}, c.text, c.arguments);
        EXPECT_EQ(tooltip.Text(), c.shown);
    }
}

TEST(TooltipPlacementTest, StaysInsideItsParent) {
    struct Case {
        Vec2 anchor;
        Vec2 offset;
        Vec2 placed;
    };
    // A 200 × 100 view in a 1000 × 2000 parent: its centre stays within ±400 × ±950.
    const Case cases[] = {
        {{10, 20}, {0, 60}, {10, 80}},
        {{480, 0}, {0, 60}, {400, 60}},
        {{-700, -990}, {0, 0}, {-400, -950}},
    };
    for (const Case& c : cases) {
        // Anchor and offset are added first and the sum is then clamped on each axis by itself:
        // 480 + 0 is cut to 400 while 0 + 60 passes, and (-700, -990) ends in the corner (-400,
        // -950).
        const Vec2 placed = PlaceTooltip(c.anchor, c.offset, {1000, 2000}, {200, 100});
        EXPECT_EQ(placed, c.placed);
    }
}

class TooltipControllerTest : public ::testing::Test {
protected:
    SceneAnchor Anchor(std::string name) { return AnchorOf(fixture.Kept().CreateRoot(std::move(name))); }
    void Wait(double seconds) {
        // The engine is stepped 60 times per second of waiting. Adding 0.5 rounds to the nearest
        // frame, because the cast alone would truncate a product that lands just below a whole
        // number.
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) fixture.Step();
    }

    // Members are destroyed in reverse order, so the controller goes before the engine it was used
    // with.
    px::testing::EngineFixture fixture;
    TooltipController controller;
};

TEST_F(TooltipControllerTest, OnlyTheLatestTooltipIsRemovedByTime) {
    SceneAnchor first = Anchor("First");
    SceneAnchor second = Anchor("Second");
    EXPECT_EQ(AnchorOf(*first->Value()), first) << "one anchor per node";
    controller.AddTooltip(first, {0, 0}, 1, "First", false);
    controller.AddTooltip(second, {0, 0}, 1, "Second", false);
    EXPECT_EQ(controller.ActiveTooltips().Count(), 2u);

    // Both tooltips were given one second, yet after 66 frames the first is still there: adding
    // the second ended the first one's countdown.
    Wait(1.1);
    EXPECT_TRUE(controller.ActiveTooltips().ContainsKey(first));
    EXPECT_FALSE(controller.ActiveTooltips().ContainsKey(second));

    controller.AddTooltip(second, {0, 0}, 5, "Again", true);
    EXPECT_EQ(controller.ActiveTooltips().Count(), 1u) << "cleared the others";
    // The same anchor is used again, so the entry is replaced and the count stays at 1.
    controller.AddTooltip(second, {0, 0}, 5, "Replaced", false);
    ASSERT_EQ(controller.ActiveTooltips().Count(), 1u);
    EXPECT_EQ(controller.ActiveTooltips().At(second)->Text(), "Replaced");
    controller.Dispose();
}

TEST_F(TooltipControllerTest, ATooltipGoesInTheFrameItsAnchorIsDestroyed) {
    scene::Node& node = fixture.Kept().CreateRoot("Anchor");
    SceneAnchor anchor = AnchorOf(node);
    controller.AddTooltip(anchor, {0, 0}, 10, "Tap here", false);
    std::vector<bool> removedWhenNull;
    // When the anchor turns null, the controller must already have dropped its entry by the time
    // this later subscriber runs. The vector also proves that null is announced exactly once.
    rx::Subscription watch = anchor->Subscribe([&](const scene::Ref<scene::Node>& value) {
        if (!value) removedWhenNull.push_back(!controller.ActiveTooltips().ContainsKey(anchor));
    });
    node.Destroy();
    fixture.Step();
    EXPECT_EQ(removedWhenNull, std::vector<bool>{true});
    EXPECT_EQ(controller.ActiveTooltips().Count(), 0u);

    controller.AddTooltip(anchor, {0, 0}, 10, "Too late", false);
    EXPECT_EQ(controller.ActiveTooltips().Count(), 0u) << "a destroyed anchor gets no tooltip";
    controller.Dispose();
}

TEST_F(TooltipControllerTest, TheOverlayShowsEachTooltipOnAFreeView) {
    auto shared = std::make_shared<TooltipController>();
    scene::Node& overlay = fixture.Kept().CreateRoot("Overlay");
    scene::Node& viewNode = overlay.AddChild("Tooltip");
    auto& label = viewNode.Add<ui::Label>();
    auto& view = viewNode.Add<TooltipPresenter>({.textView = label});
    // The collection has a single view, so it can show one tooltip at a time.
    overlay.Add<TooltipCollectionPresenter>({.tooltipPresenters = {view}}).Model().Set(shared);
    EXPECT_FALSE(viewNode.ActiveSelf());

    SceneAnchor first = Anchor("First");
    std::vector<std::string> arguments{"3"};
    shared->AddTooltip(first, {0, 0}, 1, "{0} left", false, arguments);
    EXPECT_TRUE(viewNode.ActiveSelf());
    EXPECT_EQ(label.Text(), "3 left");

    // With the only view taken, the tooltip goes without one and nothing is logged as an error.
    shared->AddTooltip(Anchor("Second"), {0, 0}, 1, "No room", false);
    EXPECT_EQ(fixture.logger->errors.size(), 0u);

    // Clearing has to hand the view back before the new tooltip looks for one, or the label would
    // keep its old text.
    shared->AddTooltip(Anchor("Third"), {0, 0}, 1, "Clears", true);
    EXPECT_TRUE(viewNode.ActiveSelf());
    EXPECT_EQ(label.Text(), "Clears") << "the freed view shows the new one";
    Wait(1.1);
    EXPECT_FALSE(viewNode.ActiveSelf());
    shared->Dispose();
}

}  // namespace
}  // namespace px::tooltips
