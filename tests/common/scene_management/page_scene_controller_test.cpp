/*
 * Drives the page controller through stepped frames and checks which page is current, which scenes
 * are wanted or loaded, and what the history holds. A test builds its pages, asks for changes
 * through a scene loader, RequestGoBack or the back key, then steps frames so that the change can
 * finish. Announced changes are read as from->to texts with any source in brackets.
 * TakePageChanges also empties that record, so several tests call it early to leave the start-up
 * change out.
 */
#include "common/scene_management/page_scene_controller.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/rx/subscription.h"
#include "scene_stack_fixture.h"

namespace px::scene_management {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Pages : public testing::SceneStackTest {
protected:
    // The set always holds Empty as the initial page and a Dialog pop-up. The flag passed to Page
    // tells whether the back key may leave that page: false for Empty and NoBack, true for other
    // names.
    void BuildPages(std::vector<std::string> names) {
        Build([names](SceneStackTest& test, testing::TestScenesStep& step) {
            step.initialPage = test.Page(step, "Empty", false);
            for (const auto& name : names) test.Page(step, name, name != "NoBack");
            test.PopUp(step, "Dialog", {});
        });
    }
};

TEST_F(Pages, TheInitialPageOpensAtStartWithoutPreviousPageOrSource) {
    BuildPages({"A"});
    EXPECT_EQ(Current(), "Empty");
    EXPECT_TRUE(Loaded("Empty"));
    EXPECT_THAT(TakePageChanges(), ElementsAre("->Empty"));
    EXPECT_THAT(History(), ElementsAre("Empty"));
}

TEST_F(Pages, RevisitsMoveToTheEndAndGoingBackDropsThePageLeft) {
    BuildPages({"A", "B", "C", "D"});
    Open("A");
    Open("B");
    Open("C");
    EXPECT_THAT(History(), ElementsAre("Empty", "A", "B", "C"));
    pages->RequestGoBack(std::nullopt);
    Frames(6);
    EXPECT_EQ(Current(), "B");
    EXPECT_THAT(History(), ElementsAre("Empty", "A", "B"));
    EXPECT_TRUE(Loaded("B"));
    EXPECT_FALSE(Loaded("C"));
    Open("D");
    EXPECT_THAT(History(), ElementsAre("Empty", "A", "B", "D"));
    // A is already in the history, so its old entry is removed and it is added at the end: Empty,
    // A, B, D becomes Empty, B, D, A.
    Open("A");
    EXPECT_THAT(History(), ElementsAre("Empty", "B", "D", "A"));
    EXPECT_THAT(TakePageChanges(), ElementsAre("->Empty", "Empty->A", "A->B", "B->C", "C->B", "B->D", "D->A"));
}

TEST_F(Pages, TheHistoryKeepsTwentyPagesAndGoingBackFromTheLastFallsBackToTheInitialPage) {
    std::vector<std::string> names;
    for (int i = 0; i < 21; ++i) names.push_back(fmt::format("P{}", i));
    BuildPages(names);
    // Together with Empty these are 22 visits, two more than the history holds, so Empty and P0
    // drop out and P1 becomes the oldest entry.
    for (const auto& name : names) Open(name);
    ASSERT_EQ(History().size(), PageSceneController::MaxHistory);
    EXPECT_EQ(History().front(), "P1");
    for (int i = 0; i < 19; ++i) {
        pages->RequestGoBack(std::nullopt);
        Frames(6);
    }
    EXPECT_THAT(History(), ElementsAre("P1"));
    // P1 is the single entry left, so there is no earlier page to return to and the initial page
    // opens instead.
    pages->RequestGoBack(std::nullopt);
    Frames(6);
    EXPECT_EQ(Current(), "Empty");
    EXPECT_THAT(History(), ElementsAre("Empty"));

    TakePageChanges();
    // On the initial page with nothing before it, a go-back must not announce a change.
    pages->RequestGoBack(std::nullopt);
    Frames(6);
    EXPECT_THAT(TakePageChanges(), IsEmpty());
}

TEST_F(Pages, ANewerRequestEndsThePendingChangeAtOnceAndTheCurrentPageIsNotRequestedAgain) {
    BuildPages({"A", "B"});
    TakePageChanges();
    Loader("A").Load("shop button");
    // A is already the target, so this call starts nothing and the source of the first call is
    // kept.
    Loader("A").Load();
    EXPECT_TRUE(pages->IsPageChangePending());
    Loader("B").Load();
    // No frame has been stepped: the request for B itself ends the change to A. That is why the
    // next change starts from A, although A had no frame to load in.
    EXPECT_THAT(TakePageChanges(), ElementsAre("Empty->A (shop button)"));
    EXPECT_TRUE(Wanted("B"));
    EXPECT_FALSE(Wanted("A"));
    Frames(6);
    EXPECT_THAT(TakePageChanges(), ElementsAre("A->B"));
    EXPECT_FALSE(Loaded("A"));
    EXPECT_TRUE(Loaded("B"));
}

TEST_F(Pages, AChangeIsStillPendingWhileItsEndIsAnnouncedAndAChangeStartedThenStaysPending) {
    BuildPages({"A", "B"});
    TakePageChanges();
    bool pendingWhenAnnounced = false;
    rx::Subscription listener = pages->OnPageLoaded().Subscribe([&](const PageLoaded& change) {
        // The later change to B reaches this listener too and must not trigger the requests again.
        if (change.page->SceneName() != "A") return;
        pendingWhenAnnounced = pages->IsPageChangePending();
        pages->RequestGoBack(std::nullopt);
        Loader("B").Load();
    });
    Loader("A").Load();
    Frames(6);
    EXPECT_TRUE(pendingWhenAnnounced);
    EXPECT_EQ(Current(), "B");
    EXPECT_THAT(TakePageChanges(), ElementsAre("Empty->A", "A->B")) << "the go-back from the listener is ignored";
    EXPECT_FALSE(pages->IsPageChangePending());
}

TEST_F(Pages, TheBackKeyGoesBackOnlyWithNoPopUpNoPendingChangeAndAPageThatAllowsIt) {
    BuildPages({"A", "NoBack"});
    Open("A");
    TakePageChanges();

    Loader("Dialog").Load();
    Frames(2);
    PressBack();
    Frames(4);
    EXPECT_EQ(Current(), "A");
    Loader("Dialog").Unload();
    Frames(4);

    PressBack();
    Frames(6);
    EXPECT_EQ(Current(), "Empty");
    EXPECT_THAT(TakePageChanges(), ElementsAre("A->Empty (BackGesture)"));

    // Empty does not allow the back key, so this press must not disturb the opening of NoBack.
    PressBack();
    Open("NoBack");
    PressBack();
    Frames(6);
    EXPECT_EQ(Current(), "NoBack");

    Loader("A").Load();
    // The change to A is still pending, so the press is ignored and A follows NoBack in the
    // history.
    PressBack();
    Frames(6);
    EXPECT_EQ(Current(), "A");
    EXPECT_THAT(History(), ElementsAre("Empty", "NoBack", "A"));
}

TEST_F(Pages, APageLoaderClosesItsPageOnlyWhileItIsCurrent) {
    BuildPages({"A", "B"});
    Open("A");
    Loader("B").Unload();
    Frames(6);
    EXPECT_EQ(Current(), "A");
    Loader("A").Unload();
    Frames(6);
    EXPECT_EQ(Current(), "Empty");
}

TEST_F(Pages, DisposingEndsThePendingChangeAndDropsEveryPage) {
    BuildPages({"A"});
    Loader("A").Load();
    TakePageChanges();
    pages->Dispose();
    // Dispose announces the end of the pending change itself, without a frame being stepped.
    EXPECT_THAT(TakePageChanges(), ElementsAre("Empty->A"));
    EXPECT_FALSE(Wanted("A"));
    EXPECT_FALSE(Wanted("Empty"));
    EXPECT_THAT(History(), IsEmpty());
}

}  // namespace
}  // namespace px::scene_management
