/*
 * Checks where the pointer presenter places its arrow, when it hides it and which taps its
 * blockers let through. The constructor lays out a target button, another button and an overlay
 * above them, then publishes the controller through its asset. Tests add pointers by anchor key,
 * step a frame and read the view's and the arrow's positions, or tap and compare the two click
 * counters. Positions are measured from the overlay's centre with y upward, while pixel boxes and
 * taps count y down from the top.
 */
#include "common/onboarding/onboarding_pointer_presenter.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_fixture.h"

namespace px::onboarding {
namespace {

using ui::RectTransform;

// An overlay with two arrow views of 170 and its four blockers, over a canvas with a button that an arrow points
// at and a button elsewhere.
class PointerPresenterTest : public ::testing::Test {
protected:
    PointerPresenterTest() {
        scene::Node& game = fixture.MakeCanvas("Game");
        // Spans 400 to 600 across and 1000 to 1100 down, so its centre is (500, 1050). The
        // expected positions below are worked out from these numbers.
        target = &fixture.Box(game, "Target", px::testing::UiFixture::PixelBox(400, 1000, 200, 100));
        target->Add<ui::Blocker>();
        targetClicks = target->Add<ui::Button>({}).OnClick().Subscribe([this](rx::Unit) { ++clickedTarget; });
        scene::Node& other = fixture.Box(game, "Other", px::testing::UiFixture::PixelBox(0, 2000, 200, 200));
        other.Add<ui::Blocker>();
        otherClicks = other.Add<ui::Button>({}).OnClick().Subscribe([this](rx::Unit) { ++clickedOther; });
        anchor->SetValue(scene::Ref(*target));

        scene::Node& canvas = fixture.MakeCanvas("Overlay", 10);
        scene::Node& overlay = fixture.Box(canvas, "Pointers", RectTransform::Stretch());
        std::array<scene::Ref<RectTransform>, 4> blockers;
        // Each blocker is a node that catches taps, but the presenter receives just its rect. The
        // rects start out as defaults here.
        for (auto& blocker : blockers) {
            scene::Node& node = fixture.Box(overlay, "Blocker", {});
            node.Add<ui::Blocker>();
            blocker = scene::Ref(*ui::RectOf(node));
        }
        std::vector<OnboardingPointerPresenter::Pointer> views;
        for (int i = 0; i < 2; ++i) {
            scene::Node& view = fixture.Box(overlay, "View", RectTransform::At({0.5f, 0.5f}, {0, 0}, {170, 170}));
            // The arrow is a child of the view, so its position is relative to the view and can be
            // shifted without moving the view.
            scene::Node& arrow = fixture.Box(view, "Arrow", RectTransform::At({0.5f, 0.5f}, {0, 0}, {170, 170}));
            views.push_back({.viewRect = scene::Ref(*ui::RectOf(view)), .pointerRect = scene::Ref(*ui::RectOf(arrow))});
        }
        presenter = &overlay.Add<OnboardingPointerPresenter>({.controller = controllerAsset,
                                                              .anchors = {{"Target", anchor}},
                                                              .pointers = views,
                                                              .inputBlockers = blockers});
        controllerAsset->SetValue(controller);
        fixture.Step();
    }

    // Dereferences the result of ViewOf, which is null while the pointer has no view. Call this
    // and Shown() only once a pointer for "Target" has been added and a frame stepped with the
    // presenter enabled.
    const OnboardingPointerPresenter::Pointer& View() const { return *presenter->ViewOf("Target"); }
    // Looks at the whole parent chain, so a disabled overlay also counts as hidden.
    bool Shown() const { return View().viewRect->GetNode().ActiveInHierarchy(); }

    px::testing::UiFixture fixture;
    std::shared_ptr<OnboardingPointerController> controller = std::make_shared<OnboardingPointerController>();
    std::shared_ptr<OnboardingPointerControllerReactiveAsset> controllerAsset =
        std::make_shared<OnboardingPointerControllerReactiveAsset>();
    std::shared_ptr<reactive_assets::SceneNodeReactiveAsset> anchor =
        std::make_shared<reactive_assets::SceneNodeReactiveAsset>();
    scene::Node* target = nullptr;
    OnboardingPointerPresenter* presenter = nullptr;
    int clickedTarget = 0;
    int clickedOther = 0;
    // Both subscriptions are declared after the counters their handlers raise, so they are
    // destroyed first.
    rx::Subscription targetClicks;
    rx::Subscription otherClicks;
};

TEST_F(PointerPresenterTest, SitsBesideItsAnchorAndLetsOnlyTheAnchorBeTappedWhenItBlocks) {
    controller->AddPointer("Target", 90, {0, 0}, "", true);
    fixture.Step();
    ASSERT_TRUE(Shown());
    // The button's centre is 8 left of the overlay's and 54 above it; the arrow sits on top of its edge.
    EXPECT_NEAR(View().viewRect->AnchoredPosition().x, -8, 1e-3);
    // At 90 degrees the view goes above the button: 54 to the button's centre, 50 for half its
    // height and 85 for half the view, 189 in all.
    EXPECT_NEAR(View().viewRect->AnchoredPosition().y, 54 + 50 + 85, 1e-3);
    EXPECT_NEAR(View().pointerRect->AnchoredPosition().x, 0, 1e-3);
    // Shifted down by half its size inside the view, the arrow has its centre at 189 - 85 = 104,
    // which is the button's top edge.
    EXPECT_NEAR(View().pointerRect->AnchoredPosition().y, -85, 1e-3);
    EXPECT_TRUE(presenter->BlocksInput());

    // The centre of the other button, which spans 0 to 200 across and 2000 to 2200 down. The next
    // tap hits the target's centre.
    fixture.Tap({100, 2100});
    fixture.Tap({500, 1050});
    EXPECT_EQ(clickedOther, 0) << "blocked";
    EXPECT_EQ(clickedTarget, 1) << "what the arrow points at takes the tap";

    // Removed and added again under the same key within one frame; the new pointer's setting must
    // win and lift the blocking.
    controller->RemovePointer("Target");
    controller->AddPointer("Target", 90, {0, 0}, "", false);
    fixture.Step();
    EXPECT_FALSE(presenter->BlocksInput());
    fixture.Tap({100, 2100});
    EXPECT_EQ(clickedOther, 1);
}

// A hidden pop-up keeps its buttons: an anchor whose node is inactive points nowhere and blocks nothing.
TEST_F(PointerPresenterTest, AnInactiveOrEmptyAnchorHidesTheArrow) {
    controller->AddPointer("Target", 90, {0, 0}, "", true);
    fixture.Step();
    target->SetActive(false);
    fixture.Step();
    // The pointer is still registered and keeps its view, otherwise Shown() would dereference
    // null. Just the view's node is switched off.
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(presenter->BlocksInput());
    fixture.Tap({100, 2100});
    EXPECT_EQ(clickedOther, 1);

    // The node is active again before the anchor is emptied, so from here on the empty anchor
    // alone is what hides the arrow.
    target->SetActive(true);
    anchor->SetValue({});
    fixture.Step();
    EXPECT_FALSE(Shown());
    // Filling the anchor is enough to bring the arrow back; the pointer does not have to be added
    // again.
    anchor->SetValue(scene::Ref(*target));
    fixture.Step();
    EXPECT_TRUE(Shown());
}

TEST_F(PointerPresenterTest, StaysInsideTheOverlayAndMovesTheArrowTowardTheAnchor) {
    ui::RectOf(*target)->SetAnchoredPosition({400, 2208 - 100});  // its top at the canvas's top edge
    controller->AddPointer("Target", 90, {0, 0}, "", false);
    fixture.Step();
    // Wanted: 85 above the top edge; held 85 below it, so the arrow moves down by the difference.
    EXPECT_FLOAT_EQ(View().viewRect->AnchoredPosition().y, 1104 - 85);
    // The view wanted to be at 1189 but is held at 1019, which is 170 lower. The arrow makes up
    // for it inside the view: -85 + 170 = 85, so its centre stays on the button's top edge at 1019
    // + 85 = 1104.
    EXPECT_NEAR(View().pointerRect->AnchoredPosition().y, (1104 + 85) - (1104 - 85) - 85, 1e-3);
}

TEST_F(PointerPresenterTest, ArrowsAddedWhileDisabledShowOnceEnabled) {
    presenter->GetNode().SetActive(false);
    // The controller accepts pointers while the presenter is inactive; no view is assigned until
    // it is enabled and catches up.
    controller->AddPointer("Target", 0, {0, 0}, "", false);
    fixture.Step();
    EXPECT_EQ(presenter->ViewOf("Target"), nullptr);
    presenter->GetNode().SetActive(true);
    fixture.Step();
    // Must stop the test on failure, because Shown() dereferences this view.
    ASSERT_NE(presenter->ViewOf("Target"), nullptr);
    EXPECT_TRUE(Shown());
}

}  // namespace
}  // namespace px::onboarding
