/*
 * Checks that the button can be pressed only while the current controller allows the prompt, and
 * that a tap shows the prompt through that controller. The presenter gets its controller from a
 * reactive asset, which starts empty and can be given another one later. The tests change the
 * asset or the controller, step the UI and then read the button.
 */
#include "common/rate_app/rate_app_button_presenter.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_fixture.h"

namespace px::rate_app {
namespace {

// May show the prompt while `canShow`; showing it loads the pop-up, and answering "later" closes it for the
// cool-down.
class Controller final : public IRateAppPopUpController {
public:
    rx::Observable<bool> OnRatePopUpClosed() const override { return closed.AsObservable(); }
    // Sends nothing on closed, so the presenter has to notice the change by asking CanShowPopUp
    // again.
    void ClosePopUp() override {
        loaded = false;
        canShow = false;
    }
    void DontShowPopUpAgain() override {}
    void TriggerRateApp() override {}
    void ShowPopUp() override {
        loaded = true;
        ++shown;
    }
    bool CanShowPopUp() const override { return canShow; }
    bool IsPopUpLoaded() const override { return loaded; }

    bool canShow = true;
    bool loaded = false;
    int shown = 0;
    rx::Subject<bool> closed;
};

// A button of 400 × 150 pixels at (300, 1000).
class RateAppButtonPresenterTest : public ::testing::Test, public testing::UiFixture {
protected:
    // The member initializers below have run by now, so the canvas and the asset exist when the
    // presenter is built. The asset holds no controller yet.
    RateAppButtonPresenterTest() {
        scene::Node& node = Box(canvas, "RateTheGame", PixelBox(300, 1000, 400, 150));
        node.Add<ui::Blocker>();
        button = &node.Add<ui::Button>();
        node.Add<RateAppButtonPresenter>({.controller = asset, .button = scene::Ref(*button)});
        Step();
    }

    // The middle of the box: 300 + 400 / 2 = 500 and 1000 + 150 / 2 = 1075.
    static constexpr Vec2 Centre{500, 1075};
    scene::Node& canvas = MakeCanvas("Canvas");
    std::shared_ptr<RateAppPopUpControllerReactiveAsset> asset =
        std::make_shared<RateAppPopUpControllerReactiveAsset>();
    std::shared_ptr<Controller> controller = std::make_shared<Controller>();
    ui::Button* button = nullptr;
};

TEST_F(RateAppButtonPresenterTest, OffersThePromptOnlyWhileTheControllerMayShowIt) {
    EXPECT_FALSE(button->Interactable()) << "no controller yet";
    controller->canShow = false;
    asset->SetValue(controller);
    Step();
    EXPECT_FALSE(button->Interactable());

    const auto another = std::make_shared<Controller>();
    asset->SetValue(another);
    Step();
    EXPECT_TRUE(button->Interactable()) << "a new controller is asked again";
    Tap(Centre);
    EXPECT_EQ(another->shown, 1);
    // The replaced controller must not receive the tap.
    EXPECT_EQ(controller->shown, 0);
}

TEST_F(RateAppButtonPresenterTest, AskedAgainOnceThePromptCloses) {
    asset->SetValue(controller);
    Step();
    Tap(Centre);
    ASSERT_EQ(controller->shown, 1);
    Step();
    EXPECT_TRUE(button->Interactable()) << "still allowed while the prompt is open";
    controller->ClosePopUp();
    Step();
    EXPECT_FALSE(button->Interactable()) << "put off for later";
    Tap(Centre);
    // The count stays at 1, so a tap on the disabled button does not reach the controller.
    EXPECT_EQ(controller->shown, 1);
}

}  // namespace
}  // namespace px::rate_app
