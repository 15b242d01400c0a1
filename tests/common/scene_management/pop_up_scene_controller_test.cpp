/*
 * Checks how pop-ups stack in layers, where a layer shows just its top one, and when the shared
 * background scene is brought in. Tests open and close through the controller, which announces
 * both at the call, while wanted flags and loaded scenes follow once frames are stepped. The event
 * list therefore proves the order of requests, and the loaded checks prove what is on screen after
 * they settle.
 */
#include "common/scene_management/pop_up_scene_controller.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "scene_stack_fixture.h"

namespace px::scene_management {
namespace {

using ::testing::ElementsAre;

// Pop-ups First and Second on layer 0 (Second with a background of its own), Top on layer 1, Urgent on layer 0
// with a higher load priority, Closable on layer 1 and closable with the back key, and the shared background.
class PopUps : public testing::SceneStackTest {
protected:
    // The last number given to PopUp is the sorting order of its canvas. The background checks
    // rest on it: 19 is one below the 20 of Second.
    void SetUp() override {
        Build([](SceneStackTest& test, testing::TestScenesStep& step) {
            step.initialPage = test.Page(step, "Empty", false);
            test.PopUp(step, "First", {.layer = 0}, false, LoadPopUpMode::Immediate, 10);
            test.PopUp(step, "Second", {.layer = 0}, true, LoadPopUpMode::Immediate, 20);
            test.PopUp(step, "Top", {.layer = 1}, true, LoadPopUpMode::Immediate, 40);
            test.PopUp(step, "Urgent", {.layer = 0, .loadPriority = 5}, false, LoadPopUpMode::Immediate, 30);
            test.PopUp(step, "Closable", {.layer = 1, .canBeClosedWithBackGesture = true}, true);
            test.Canvas("Background");
            step.BindPopUpBackground("Background");
        });
        subscriptions += popUps->OnPopUpLoaded().Subscribe(
            [this](const PopUpLoaded& loaded) { events.push_back("open " + loaded.popUp->SceneName()); });
        subscriptions += popUps->OnPopUpUnloaded().Subscribe(
            [this](const std::shared_ptr<IScene>& popUp) { events.push_back("close " + popUp->SceneName()); });
    }
    void Open(const std::string& name, LoadPopUpMode mode = LoadPopUpMode::Immediate) {
        popUps->Load(Descriptor(name), mode, std::nullopt);
    }
    void Close(const std::string& name) { popUps->Unload(Descriptor(name)); }
    // The background scene must be loaded before this is called, since the found pointers are used
    // without a check. Tests step frames first.
    int BackgroundOrder() { return engine.Scenes().Find("Background")->Find<ui::Canvas>()->SortingOrder(); }

    std::vector<std::string> events;
};

TEST_F(PopUps, OnlyTheTopOfALayerIsShownAndClosingItShowsTheOneBelow) {
    Open("First");
    Open("Second");
    EXPECT_FALSE(Wanted("Second"));  // flags follow at the point after the late update
    Frames(6);
    EXPECT_TRUE(Loaded("Second"));
    EXPECT_FALSE(Wanted("First"));
    EXPECT_FALSE(Loaded("First"));
    EXPECT_FALSE(popUps->IsEmpty());

    Close("Second");
    Frames(6);
    EXPECT_TRUE(Loaded("First"));
    EXPECT_FALSE(Loaded("Second"));
    Close("First");
    Frames(6);
    EXPECT_TRUE(popUps->IsEmpty());
    EXPECT_THAT(events, ElementsAre("open First", "open Second", "close Second", "close First"));
}

TEST_F(PopUps, ADelayedPopUpQueuesBelowEqualOrHigherPrioritiesAndAboveLowerOnes) {
    Open("First");
    Open("Second", LoadPopUpMode::Delayed);
    Frames(6);
    EXPECT_TRUE(Loaded("First"));
    EXPECT_FALSE(Wanted("Second"));

    // Priority 5 beats the default priority of First, so Urgent goes on top although it is
    // delayed. From the top the layer now reads Urgent, First, Second.
    Open("Urgent", LoadPopUpMode::Delayed);
    Frames(6);
    EXPECT_TRUE(Loaded("Urgent"));
    EXPECT_FALSE(Loaded("First"));

    Close("Urgent");
    Close("First");
    Frames(6);
    EXPECT_TRUE(Loaded("Second"));
}

TEST_F(PopUps, TheSameScreenStacksTwiceAndOneCloseRemovesTheUpperOccurrence) {
    Open("First");
    Open("Second");
    Open("First");
    Frames(6);
    // The stack is First, Second, First. The upper First goes, which shows Second, and the lower
    // First returns once Second is closed too.
    Close("First");
    Frames(6);
    EXPECT_TRUE(Loaded("Second"));
    Close("Second");
    Frames(6);
    EXPECT_TRUE(Loaded("First"));

    // Top was not open in this test, yet its closing is announced, and at the call rather than
    // after a frame.
    Close("Top");
    EXPECT_EQ(events.back(), "close Top");
    // Empty is bound as a page and not as a pop-up, so loading it here throws. A mode value
    // outside the enum, as in the next check, throws as well.
    EXPECT_THROW(popUps->Load(Descriptor("Empty"), LoadPopUpMode::Immediate, std::nullopt), std::out_of_range);
    EXPECT_THROW(popUps->Load(Descriptor("First"), static_cast<LoadPopUpMode>(7), std::nullopt), std::out_of_range);
}

TEST_F(PopUps, TheBackgroundIsWantedWhileAnyStackedPopUpLacksOneAndSortsBelowTheHighestLayer) {
    Open("Second");
    Frames(6);
    EXPECT_FALSE(Wanted("Background"));

    Open("First", LoadPopUpMode::Delayed);  // queued below Second, yet it needs the background
    Frames(8);
    EXPECT_TRUE(Wanted("Background"));
    EXPECT_TRUE(Loaded("Background"));
    EXPECT_EQ(BackgroundOrder(), 19);

    // Layers do not hide each other: Top on layer 1 leaves Second on layer 0 loaded. The
    // background moves from 19 to 39, just under the 40 of Top, although First is the one that
    // needs it.
    Open("Top");
    Frames(8);
    EXPECT_TRUE(Loaded("Top") && Loaded("Second"));
    EXPECT_EQ(BackgroundOrder(), 39);

    Close("Top");
    Close("Second");
    Frames(8);
    EXPECT_EQ(BackgroundOrder(), 9);
    Close("First");
    Frames(8);
    EXPECT_FALSE(Wanted("Background"));
    EXPECT_TRUE(Loaded("Background"));  // hidden, never fully unloaded
}

TEST_F(PopUps, TheBackKeyClosesTheHighestTopThatAllowsItAndPassesOverOthers) {
    Open("Closable");
    Frames(4);
    Open("First");
    Frames(4);
    // Closable sits on layer 1, so the key reaches it although First on layer 0 was opened later.
    PressBack();
    Frames(4);
    EXPECT_THAT(events, ElementsAre("open Closable", "open First", "close Closable"));

    Open("Closable");
    Open("Top");
    Frames(4);
    // Just the top of a layer is considered. Top covers Closable on layer 1 and First is the top
    // of layer 0. Neither may be closed with the key, so nothing closes.
    PressBack();
    Frames(4);
    EXPECT_FALSE(popUps->IsEmpty());
    EXPECT_EQ(events.back(), "open Top");
}

TEST_F(PopUps, UnloadingAllClosesEveryLayerFromTheTopDown) {
    Open("First");
    Open("Second");
    Open("Top");
    Frames(6);
    events.clear();
    popUps->UnloadAll();
    Frames(6);
    EXPECT_TRUE(popUps->IsEmpty());
    EXPECT_FALSE(Loaded("Second") || Loaded("Top"));
    // Layer 0 is emptied before layer 1, and within a layer the top goes first, so Top is closed
    // last.
    EXPECT_THAT(events, ElementsAre("close Second", "close First", "close Top"));
}

}  // namespace
}  // namespace px::scene_management
