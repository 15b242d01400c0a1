/*
 * Checks three onboarding controllers without a scene: arrow pointers, dialogue lines and button
 * highlights. Pointers and highlights are keyed by their anchor, so adding a key twice or removing
 * an absent one throws. The dialogue instead steps through its lines and publishes the current
 * one.
 */
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/onboarding/onboarding_dialogue_controller.h"
#include "common/onboarding/onboarding_highlight_ui_button_controller.h"
#include "common/onboarding/onboarding_pointer_controller.h"

namespace px::onboarding {
namespace {

using ::testing::ElementsAre;
using ::testing::Optional;

TEST(OnboardingPointerControllerTest, KeysArrowsByAnchorAndReusesTheirRecords) {
    OnboardingPointerController controller;
    controller.AddPointer("Build", 90, {0, 10}, "Tap {0} for {1}", true, {"here", "shards"});
    const auto* added = controller.Pointers().Find("Build");
    ASSERT_NE(added, nullptr);
    // Kept as a bare address to compare later. It may be read after the removal only because the
    // controller holds on to freed records.
    const OnboardingPointer* record = added->get();
    EXPECT_EQ(record->text, "Tap here for shards");
    EXPECT_TRUE(record->blockOtherInput);
    EXPECT_THROW(controller.AddPointer("Build", 0, {}, "", false), std::invalid_argument);

    controller.RemovePointer("Build");
    EXPECT_THROW(controller.RemovePointer("Build"), std::out_of_range);
    // A different anchor and different values, so the checks below show both that the record is
    // reused and that its old text is overwritten.
    controller.AddPointer("Ship", 45, {}, "Keep {0}", false);
    EXPECT_EQ(controller.Pointers().Find("Ship")->get(), record) << "the freed record is used again";
    EXPECT_EQ(record->text, "Keep {0}") << "without arguments the text stays as it is";
}

TEST(OnboardingDialogueControllerTest, ShowsEachLineThenTheEmptyText) {
    OnboardingDialogueController dialogue;
    std::vector<std::optional<std::string>> seen;
    // Subscribing delivers the current value at once, which is why the expected sequence begins
    // with nullopt, before any line was added.
    const rx::Subscription watch = dialogue.CurrentDialogueText().Subscribe(
        [&seen](const std::optional<std::string>& text) { seen.push_back(text); });
    dialogue.Add({.texts = {"One", "Two"}});
    dialogue.AdvanceStep();
    dialogue.AdvanceStep();
    dialogue.AdvanceStep();  // past the end: the empty text again, which tells nobody
    EXPECT_THAT(seen, ElementsAre(std::nullopt, Optional(std::string("One")), Optional(std::string("Two")),
                                  Optional(std::string())));
    dialogue.Add({.texts = {"Again"}});
    EXPECT_THAT(dialogue.CurrentDialogueText().Value(), Optional(std::string("Again")));
    // A dialogue without lines is refused, so there is a first line to show after each successful
    // Add.
    EXPECT_THROW(dialogue.Add({}), std::invalid_argument);
}

TEST(OnboardingHighlightUIButtonControllerTest, HoldsOneHighlightPerAnchor) {
    OnboardingHighlightUIButtonController controller;
    const auto look = std::make_shared<OnboardingHighlightUIButtonAnimationConfig>();
    controller.AddHighlight({.sceneAnchor = "Buy", .animationConfig = look});
    EXPECT_THROW(controller.AddHighlight({.sceneAnchor = "Buy", .animationConfig = look}), std::invalid_argument);
    controller.RemoveHighlight("Buy");
    // The exception is caught by hand because EXPECT_THROW checks only the type, and here the
    // message must also name the anchor.
    try {
        controller.RemoveHighlight("Buy");
        FAIL() << "removed twice";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "The scene anchor is not currently highlighted. Buy");
    }
}

}  // namespace
}  // namespace px::onboarding
