/*
 * Checks the typing effect of the onboarding dialogue box and how taps skip through it. The
 * constructor builds a small canvas with a label, a skip button and a presenter, then publishes a
 * dialogue controller through a reactive asset. Tests add lines to that controller, step frames
 * and read the label. A tap while a line is typing completes it, and a tap on a complete line
 * moves to the next.
 */
#include "common/onboarding/onboarding_dialogue_presenter.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_fixture.h"

namespace px::onboarding {
namespace {

using ::testing::ElementsAre;
using ui::RectTransform;

class DialoguePresenterTest : public ::testing::Test {
protected:
    DialoguePresenterTest() {
        scene::Node& canvas = fixture.MakeCanvas("Dialogue");
        content = &fixture.Box(canvas, "Content", RectTransform::Stretch());
        // Skip stretches over the content and the content over the canvas, so a tap in the box
        // reaches the button.
        scene::Node& skip = fixture.Box(*content, "Skip", RectTransform::Stretch());
        skip.Add<ui::Blocker>();
        auto& button = skip.Add<ui::Button>({});
        label = &fixture.Box(*content, "Line", RectTransform::Stretch()).Add<ui::Label>({});
        auto& handler = content->Add<ui_kit::ActiveHandler>({});
        presenter = &canvas.Add<OnboardingDialoguePresenter>({.model = {.asset = asset},
                                                              .dialogueText = scene::Ref(*label),
                                                              .skipButton = scene::Ref(button),
                                                              .content = scene::Ref(handler)});
        // The controller is published after the presenter was added, so the presenter has to pick
        // it up through the asset. The frame after it lets the scene settle before a test begins.
        asset->SetValue(controller);
        fixture.Step();
    }

    // The texts the label showed, one a frame, without repeats.
    std::vector<std::string> TypeFor(int frames) {
        std::vector<std::string> shown;
        for (int i = 0; i < frames; ++i) {
            // The text is read before each step, so the state after the last step is not in the
            // list. Only neighbours are compared: a text that stays for several frames appears
            // once.
            if (shown.empty() || shown.back() != label->Text()) shown.push_back(label->Text());
            fixture.Step();
        }
        return shown;
    }
    void Skip() { fixture.Tap({500, 1000}); }

    px::testing::TextUiFixture fixture;
    std::shared_ptr<OnboardingDialogueController> controller = std::make_shared<OnboardingDialogueController>();
    std::shared_ptr<OnboardingDialogueControllerReactiveAsset> asset =
        std::make_shared<OnboardingDialogueControllerReactiveAsset>();
    scene::Node* content = nullptr;
    ui::Label* label = nullptr;
    OnboardingDialoguePresenter* presenter = nullptr;
};

// A character of two bytes appears whole; a markup tag appears in one step; ". , ! ?" hold the line longer.
TEST_F(DialoguePresenterTest, TypesALineACodePointAtATime) {
    controller->Add({.texts = {"Hé, <color=#FFD36B>o</color>!"}});
    EXPECT_TRUE(content->ActiveSelf());
    const std::vector<std::string> shown = TypeFor(60);
    // "é" takes two bytes in UTF-8, and no entry may end between them. Each colour tag is added
    // whole, so the label never shows half a tag.
    EXPECT_THAT(shown, ElementsAre("H", "Hé", "Hé,", "Hé, ", "Hé, <color=#FFD36B>", "Hé, <color=#FFD36B>o",
                                   "Hé, <color=#FFD36B>o</color>", "Hé, <color=#FFD36B>o</color>!"));
    EXPECT_FALSE(presenter->IsTyping());

    controller->Add({.texts = {"Wait."}});
    const std::vector<std::string> pause = TypeFor(20);
    EXPECT_EQ(pause.back(), "Wait.");
    // 52 characters still fit the smaller height; the 53rd raises it by 67.5, from 187.5 to 255.
    EXPECT_EQ(OnboardingDialoguePresenter::GetTextContainerHeightApproximate(std::string(52, 'a')), 187.5f);
    EXPECT_EQ(OnboardingDialoguePresenter::GetTextContainerHeightApproximate(std::string(53, 'a')), 255.0f);
}

TEST_F(DialoguePresenterTest, TheFirstTapCompletesTheLineAndTheNextMovesOn) {
    controller->Add({.texts = {"A first line.", "Second."}});
    fixture.Step();
    ASSERT_TRUE(presenter->IsTyping());
    // The tap has to come while the line is typing. After one frame it still is, which the
    // assertion above makes sure of.
    Skip();
    EXPECT_EQ(label->Text(), "A first line.");
    EXPECT_FALSE(presenter->IsTyping());
    Skip();
    EXPECT_THAT(controller->CurrentDialogueText().Value(), ::testing::Optional(std::string("Second.")));
    fixture.Step();
    EXPECT_TRUE(presenter->IsTyping()) << "the next line types again";
    // The first of these taps completes "Second." and the other moves past it. No frame is needed
    // between them, and the controller then holds the empty text.
    Skip();
    Skip();
    EXPECT_THAT(controller->CurrentDialogueText().Value(), ::testing::Optional(std::string()));
    fixture.Step();
    EXPECT_FALSE(content->ActiveSelf()) << "the box hides after the last line";
}

}  // namespace
}  // namespace px::onboarding
