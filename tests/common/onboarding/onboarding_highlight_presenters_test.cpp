/*
 * Drives the highlight presenters on a real UI scene and checks what they do to the highlighted
 * button, the input blocker and the shade. The constructor builds the scene, fills two of the
 * three anchors and then publishes the controller through its asset. Tests add or remove
 * highlights by anchor key on the controller, step the fixture so that the presenters react, and
 * read the outcome from the scene nodes. Taps are judged by the names that the buttons' click
 * handlers collect.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/onboarding/onboarding_highlight_ui_button_presenters.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_fixture.h"

namespace px::onboarding {
namespace {

using ui::RectTransform;

// Two buttons, one with a canvas of its own, and an overlay with one highlight view.
class HighlightPresentersTest : public ::testing::Test {
protected:
    HighlightPresentersTest() {
        scene::Node& game = fixture.MakeCanvas("Game");
        plain = &Button(game, "Plain", 100);
        withCanvas = &Button(game, "WithCanvas", 600);
        // The order 7 is a mark to recognise later: a highlight may change it for a while, and the
        // first test expects exactly 7 back.
        withCanvas->Add<ui::Canvas>({.system = fixture.ui, .sortingOrder = 7});
        anchors["Plain"]->SetValue(scene::Ref(*plain));
        anchors["WithCanvas"]->SetValue(scene::Ref(*withCanvas));

        scene::Node& overlay = fixture.MakeCanvas("Overlay", 10);
        scene::Node& blocker = fixture.Box(overlay, "Blocker", RectTransform::Stretch());
        blocker.Add<ui::Blocker>();
        auto& blockerHandler = blocker.Add<ui_kit::ActiveHandler>({});
        scene::Node& shade = fixture.Box(overlay, "Shade", RectTransform::Stretch());
        auto& shadeHandler = shade.Add<ui_kit::ActiveHandler>({});
        scene::Node& entryNode = fixture.Box(overlay, "Highlight", RectTransform::At({0.5f, 0.5f}, {0, 0}, {10, 10}));
        scene::Node& pulse = fixture.Box(entryNode, "Pulse", RectTransform::Stretch());
        auto& group = pulse.Add<ui::CanvasGroup>({});
        auto& entry = entryNode.Add<OnboardingHighlightUIButtonEntryPresenter>(
            {.ui = &fixture.ui, .canvasGroup = scene::Ref(group)});
        // There is a single entry view here, so a second highlight at the same time finds none
        // left. The last test depends on that.
        collection =
            &overlay.Add<OnboardingHighlightUIButtonCollectionPresenter>({.model = {.asset = asset},
                                                                          .anchors = {anchors.begin(), anchors.end()},
                                                                          .inputBlocker = scene::Ref(blockerHandler),
                                                                          .background = scene::Ref(shadeHandler),
                                                                          .buttonHighlights = {scene::Ref(entry)}});
        // Added last because the two sides refer to each other: the collection needs the blocker's
        // handler, and this component needs the finished collection.
        blocker.Add<OnboardingHighlightInputBlocker>({.collection = scene::Ref(*collection)});
        blockerNode = &blocker;
        shadeNode = &shade;
        // The presenters already exist when the controller arrives, so they have to pick it up
        // from the asset.
        asset->SetValue(controller);
        fixture.Step();
    }

    // Buttons are 200 by 100 with their corner at (x, 1000). "Plain" spans 100 to 300 across, so a
    // tap at (200, 1050) hits its centre; "WithCanvas" spans 600 to 800 and is hit at (700, 1050).
    scene::Node& Button(scene::Node& canvas, std::string name, float x) {
        scene::Node& node = fixture.Box(canvas, std::move(name), px::testing::UiFixture::PixelBox(x, 1000, 200, 100));
        node.Add<ui::Blocker>();
        clicks.push_back(
            node.Add<ui::Button>({}).OnClick().Subscribe([this, &node](rx::Unit) { clicked.push_back(node.Name()); }));
        return node;
    }
    // Steps a frame itself, so callers can check the scene straight after it. Removing a highlight
    // goes directly to the controller and needs its own Step.
    void Highlight(const std::string& anchor, bool block, bool shade) {
        auto look = std::make_shared<OnboardingHighlightUIButtonAnimationConfig>();
        look->blockOtherInput = block;
        look->hasDarkBackgroundOverlay = shade;
        controller->AddHighlight({.sceneAnchor = anchor, .animationConfig = look});
        fixture.Step();
    }

    px::testing::UiFixture fixture;
    // The keys are what a highlight names as its sceneAnchor. "Empty" has an asset that is not
    // given a value, which stands for a button that is not in the scene.
    std::map<std::string, std::shared_ptr<reactive_assets::SceneNodeReactiveAsset>> anchors{
        {"Plain", std::make_shared<reactive_assets::SceneNodeReactiveAsset>()},
        {"WithCanvas", std::make_shared<reactive_assets::SceneNodeReactiveAsset>()},
        {"Empty", std::make_shared<reactive_assets::SceneNodeReactiveAsset>()}};
    std::shared_ptr<OnboardingHighlightUIButtonController> controller =
        std::make_shared<OnboardingHighlightUIButtonController>();
    std::shared_ptr<OnboardingHighlightUIButtonControllerReactiveAsset> asset =
        std::make_shared<OnboardingHighlightUIButtonControllerReactiveAsset>();
    scene::Node* plain = nullptr;
    scene::Node* withCanvas = nullptr;
    scene::Node* blockerNode = nullptr;
    scene::Node* shadeNode = nullptr;
    OnboardingHighlightUIButtonCollectionPresenter* collection = nullptr;
    std::vector<std::string> clicked;
    // Declared after clicked and so destroyed before it: the handlers held here write into that
    // vector.
    std::vector<rx::Subscription> clicks;
};

TEST_F(HighlightPresentersTest, CoversItsButtonRaisesItAboveTheShadeAndPutsItBack) {
    Highlight("Plain", true, true);
    auto* entry = collection->EntryOf("Plain");
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->GetNode().ActiveInHierarchy());
    // The view was built 10 by 10, so this size can only have come from the button.
    EXPECT_EQ(ui::RectOf(entry->GetNode())->Size(), Vec2(200, 100));
    // "Plain" was built without a canvas, so one found here was added by the highlight.
    ASSERT_NE(plain->Get<ui::Canvas>(), nullptr);
    EXPECT_EQ(plain->Get<ui::Canvas>()->SortingOrder(),
              OnboardingHighlightUIButtonEntryPresenter::SortingOrderWithBackground);
    EXPECT_TRUE(blockerNode->ActiveSelf());
    EXPECT_TRUE(shadeNode->ActiveSelf());

    controller->RemoveHighlight("Plain");
    fixture.Step();
    fixture.Step();
    EXPECT_EQ(plain->Get<ui::Canvas>(), nullptr) << "the canvas it added goes";
    EXPECT_FALSE(blockerNode->ActiveSelf());

    // The view freed by "Plain" is used again, this time on a button that has a canvas, where the
    // order must be restored and the canvas must not be removed.
    Highlight("WithCanvas", false, true);
    controller->RemoveHighlight("WithCanvas");
    fixture.Step();
    ASSERT_NE(withCanvas->Get<ui::Canvas>(), nullptr) << "its own canvas stays";
    EXPECT_EQ(withCanvas->Get<ui::Canvas>()->SortingOrder(), 7);
}

TEST_F(HighlightPresentersTest, AnEmptyAnchorKeepsItsViewHiddenAndOnlyABlockingHighlightBlocks) {
    Highlight("Empty", false, true);
    // The highlight still gets a view, as EntryOf is dereferenced here; the view's node just stays
    // inactive while there is no button to cover.
    EXPECT_FALSE(collection->EntryOf("Empty")->GetNode().ActiveSelf());
    EXPECT_EQ(plain->Get<ui::Canvas>(), nullptr);
    // Gives the single view back, so that "Plain" can have it in the next frame.
    controller->RemoveHighlight("Empty");

    Highlight("Plain", false, false);
    EXPECT_FALSE(blockerNode->ActiveSelf());
    fixture.Tap({200, 1050});
    EXPECT_EQ(clicked, std::vector<std::string>{"Plain"});
}

// One view for two highlights: the second gets none, with a warning, and removing it later is no error.
TEST_F(HighlightPresentersTest, AHighlightWithoutAViewIsLetGoQuietly) {
    Highlight("Plain", true, false);
    // The view is already held by "Plain", so this highlight stays without one.
    Highlight("WithCanvas", false, false);
    EXPECT_EQ(collection->EntryOf("WithCanvas"), nullptr);
    // Removing the highlight that has no view must not take the view away from "Plain", which
    // still blocks input afterwards.
    controller->RemoveHighlight("WithCanvas");
    fixture.Step();
    EXPECT_NE(collection->EntryOf("Plain"), nullptr);
    // The blocker takes the tap and hands it to the highlighted button under it.
    fixture.Tap({200, 1050});
    // Lands on "WithCanvas", which is no longer highlighted, so the blocker swallows it and the
    // list keeps its one name.
    fixture.Tap({700, 1050});
    EXPECT_EQ(clicked, std::vector<std::string>{"Plain"});
}

}  // namespace
}  // namespace px::onboarding
