#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "game/bootstrapping/whole_game_test.h"
#include "game/kit/theme.h"
#include "game/presentation/ads/ads_scenes.h"
#include "game/presentation/equipment/crafting_save.h"

namespace px::presentation::game_screen {
namespace {

namespace theme = kit::theme;

// A small phone's window, in which the canvas is 2208 units high.
constexpr glm::ivec2 Phone{540, 960};
constexpr float PixelsPerUnit = 960.0f / 2208;

class FirstMinuteTest : public game::testing::WholeGameTest {
protected:
    // The boosts button's dot as the player sees it.
    bool BoostsDotShown() const {
        scene::Node* holder = Find(ads::TimedAdBoostAlertHolderName);
        const scene::Node* dot = holder ? holder->FindDescendant("Alert") : nullptr;
        return dot && dot->ActiveInHierarchy();
    }
    void UntilDialogue() {
        for (int second = 0; second < 15 && !Seen("DialogueSkip"); ++second) Seconds(1);
        ASSERT_TRUE(Seen("DialogueSkip")) << "the first dialogue did not come";
    }
};

TEST_F(FirstMinuteTest, TheFirstFlowKeepsTheBoostsDotBackAndTheDamageButtonTakesAFinger) {
    ASSERT_NO_FATAL_FAILURE(StartGame({.window = Phone}));
    ASSERT_NO_FATAL_FAILURE(UntilDialogue());
    EXPECT_FALSE(BoostsDotShown()) << "the dialogue holds the screen";
    const std::optional<ui::InspectedNode> damage = Seen("DamageStatButton");
    ASSERT_TRUE(damage);
    EXPECT_GE(damage->rect.height, 56.0f)
        << "a touch area of " << theme::MinTouch << " units is " << theme::MinTouch * PixelsPerUnit << " px here";
    // The line's shade darkens the bottom of the screen round its box and has faded out before the crystal.
    const scene::Node* fade = Find("DialogueShadeFade");
    const std::optional<ui::InspectedNode> crystal = Seen("Target");
    ASSERT_TRUE(fade && crystal);
    const std::optional<Rect> shaded = ui::RectOf(*fade)->PixelRect();
    ASSERT_TRUE(shaded);
    EXPECT_GE(shaded->y, crystal->rect.y + crystal->rect.height * 0.75f)
        << "the shade reaches " << shaded->y << " px, the crystal spans " << crystal->rect.y << " to "
        << crystal->rect.y + crystal->rect.height;

    // Each line takes a tap to finish it and one to move on.
    for (int tap = 0; tap < 8 && Seen("DialogueSkip"); ++tap) {
        TapOn("DialogueSkip");
        Seconds(1.5);
    }
    ASSERT_FALSE(Seen("DialogueSkip")) << "the dialogue did not end";
    Seconds(1);
    EXPECT_FALSE(BoostsDotShown()) << "the flow asks for taps on the crystal";
    ASSERT_TRUE(Seen("DamageStatButton"));
    EXPECT_TRUE(Seen("DamageStatButton")->tappable);
}

TEST_F(FirstMinuteTest, TheBoostsDotShowsOnceTheFirstFlowIsBehind) {
    // The Mothership and an extractor stand in this save, so both flows complete at start-up.
    ASSERT_NO_FATAL_FAILURE(StartGame({.save = equipment::CraftingSave(), .window = Phone}));
    Seconds(2);
    EXPECT_TRUE(BoostsDotShown());
}

}  // namespace
}  // namespace px::presentation::game_screen
