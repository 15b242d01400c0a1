/*
 * Checks a manager that loads and unloads scenes to match one flag per scene. Flag changes are
 * gathered and handled in one walk over the scenes, and the real loading goes through a recording
 * controller that counts checks and notes each call. The tests set flags, advance frames and
 * compare three things: the calls made, the journal of shows, hides and reports, and the busy
 * state. Held animations and screen transitions stop a load or unload halfway, so flags can change
 * in the middle of it.
 */
#include "common/scene_management/ll_scene_manager.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/scene_management/screen_transition.h"
#include "scene_management_fixture.h"

namespace px::scene_management {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class Reconciling : public ::testing::Test, public testing::SceneEngineFixture {
protected:
    std::shared_ptr<rx::Property<bool>> Add(const std::string& name, bool neverFullyUnload = false,
                                            testing::EngineScene options = {}) {
        // Makes the scene known to the engine as well as to the manager. AddDescriptor alone does
        // only the second, which the failed load test relies on.
        Register(name, options);
        return AddDescriptor(name, neverFullyUnload);
    }
    std::shared_ptr<rx::Property<bool>> AddDescriptor(const std::string& name, bool neverFullyUnload = false,
                                                      std::shared_ptr<IScreenTransition> transition = nullptr) {
        // Shared between the test and the scene's settings: setting it is how a test asks for the
        // scene or drops it.
        auto flag = std::make_shared<rx::Property<bool>>(false);
        // The order of this list decides the order of loading. One transition object serves for
        // both showing and hiding.
        scenes.push_back(std::make_shared<Scene>(engine.Scenes(), Scene::Settings{.sceneName = name,
                                                                                  .shouldBeLoaded = flag,
                                                                                  .neverFullyUnload = neverFullyUnload,
                                                                                  .showTransition = transition,
                                                                                  .hideTransition = transition}));
        return flag;
    }
    // Call it after the scenes have been added, since the manager is built from the list. The
    // listeners subscribe before Initialize, so no report is missed.
    void Start() {
        manager = std::make_shared<LLSceneManager>(scenes, controller, queue);
        events += manager->OnSceneLoaded().Subscribe(
            [this](const std::shared_ptr<IScene>& scene) { journal.push_back("loaded " + scene->SceneName()); });
        events += manager->OnSceneUnloaded().Subscribe(
            [this](const std::shared_ptr<IScene>& scene) { journal.push_back("unloaded " + scene->SceneName()); });
        manager->Initialize();
    }
    bool Busy() const { return manager->IsAnySceneLoadingOrUnloading().Value(); }
    bool Loaded(const std::string& name) { return engine.Scenes().IsLoaded(name); }

    std::shared_ptr<action_queues::SequentialActionQueue> queue =
        std::make_shared<action_queues::SequentialActionQueue>();
    std::shared_ptr<testing::RecordingLoadingController> controller =
        std::make_shared<testing::RecordingLoadingController>(engine.Scenes());
    std::vector<std::shared_ptr<IScene>> scenes;
    std::shared_ptr<LLSceneManager> manager;
    // Declared last and so destroyed first, which ends the subscriptions before the manager goes.
    rx::SubscriptionBag events;
};

TEST_F(Reconciling, ManyFlagChangesInAFrameMakeOneReconcileAtItsEnd) {
    auto a = Add("A");
    auto b = Add("B");
    Start();
    Frames(3);
    // The first walk checks each of the two scenes once, which gives the 2 used as the measure
    // below.
    const int checksOfOneWalk = controller->checks;
    EXPECT_EQ(checksOfOneWalk, 2);

    a->Set(true);
    b->Set(true);
    a->Set(false);
    b->Set(false);
    Frames(3);
    // Four changes cost one more walk of two checks. Both flags are back at false by then, so
    // nothing is loaded.
    EXPECT_EQ(controller->checks, checksOfOneWalk + 2);
    EXPECT_THAT(controller->calls, IsEmpty());
    EXPECT_FALSE(Busy());

    a->Set(true);
    b->Set(true);
    Step();
    EXPECT_THAT(controller->calls, ElementsAre("load A", "load B"));
    EXPECT_TRUE(Busy());
    Frames(3);
    EXPECT_TRUE(Loaded("A") && Loaded("B"));
    EXPECT_THAT(Events(), ElementsAre("loaded A", "loaded B"));
    EXPECT_FALSE(Busy());
}

TEST_F(Reconciling, FlagsTrueAtStartLoadInBindingOrderInOneReconcile) {
    auto a = Add("A");
    auto always = Add("Overlay");
    // Set in the reverse of the order in which the scenes were added, to show that the list and
    // not the time of setting decides.
    always->Set(true);
    a->Set(true);
    Start();
    Frames(4);
    EXPECT_THAT(controller->calls, ElementsAre("load A", "load Overlay"));
    // Two scenes with one check each: both flags were handled in a single walk.
    EXPECT_EQ(controller->checks, 2);
    EXPECT_THAT(Events(), ElementsAre("loaded A", "loaded Overlay"));
}

TEST_F(Reconciling, ASceneDroppedWhileLoadingIsShownReportedAndThenUnloaded) {
    // The held animation keeps the scene in the middle of being shown until Release is called.
    auto a = Add("A", false, {.activeHandler = true, .holdAnimation = true});
    Start();
    a->Set(true);
    Frames(3);
    ASSERT_NE(HandlerOf("A"), nullptr);
    ASSERT_TRUE(HandlerOf("A")->Held());
    a->Set(false);
    Frames(3);
    // Dropping the flag does not break off the load: no unload is called while the show animation
    // is held.
    EXPECT_THAT(controller->calls, ElementsAre("load A"));

    // Ends the show animation. The load is then reported, and the hide that follows is held in its
    // turn, so the unload needs a second Release.
    HandlerOf("A")->Release();
    Frames(4);
    EXPECT_THAT(Events(), ElementsAre("show A", "loaded A", "hide A"));
    HandlerOf("A")->Release();
    Frames(4);
    EXPECT_THAT(controller->calls, ElementsAre("load A", "unload A"));
    EXPECT_FALSE(Loaded("A"));
    EXPECT_THAT(Events(), ElementsAre("unloaded A"));
    EXPECT_FALSE(Busy());
}

TEST_F(Reconciling, ASceneWantedAgainWhileUnloadingLoadsAgainOnceTheUnloadEnds) {
    auto a = Add("A", false, {.activeHandler = true, .holdAnimation = true});
    Start();
    a->Set(true);
    Frames(3);
    HandlerOf("A")->Release();
    Frames(2);
    a->Set(false);
    Frames(3);
    ASSERT_TRUE(HandlerOf("A")->Held());
    // Wanted again while the hide animation is held. The unload is not cancelled, so the calls
    // still show just the first load.
    a->Set(true);
    Frames(3);
    EXPECT_THAT(controller->calls, ElementsAre("load A"));

    // Ending the hide lets the unload finish and the second load start. That load stops at its own
    // show animation, hence the further Release.
    HandlerOf("A")->Release();
    Frames(4);
    EXPECT_THAT(controller->calls, ElementsAre("load A", "unload A", "load A"));
    HandlerOf("A")->Release();
    Frames(2);
    EXPECT_TRUE(Loaded("A"));
    EXPECT_THAT(Events(), ElementsAre("show A", "loaded A", "hide A", "unloaded A", "show A", "loaded A"));
    EXPECT_FALSE(Busy());
}

TEST_F(Reconciling, ANeverFullyUnloadedSceneIsHiddenAndShownWithItsState) {
    auto world = Add("World", true, {.activeHandler = true});
    Start();
    world->Set(true);
    Frames(4);
    // Kept across the hiding, so that the root found afterwards can be compared with this one.
    const scene::Ref<SceneRoot> root = RootOf("World");
    ASSERT_TRUE(root);
    EXPECT_TRUE(root->IsInteractable());
    // Clears what the first load wrote, so the next expectation covers the hiding alone.
    TakeJournal();

    world->Set(false);
    Frames(2);
    EXPECT_FALSE(root->IsInteractable());
    Frames(3);
    EXPECT_THAT(TakeJournal(), ElementsAre("hide World", "unload handler World", "unloaded World"));
    // The engine still holds the scene although the controller counts it as not loaded; its root
    // is just inactive.
    EXPECT_TRUE(Loaded("World"));
    EXPECT_FALSE(controller->IsSceneLoaded(*scenes[0]));
    EXPECT_FALSE(root->GetNode().ActiveInHierarchy());

    world->Set(true);
    Frames(4);
    EXPECT_THAT(TakeJournal(), ElementsAre("show World", "loaded World"));
    // The same object as before, so whatever state it held is still there.
    EXPECT_EQ(RootOf("World"), root.Get());
    EXPECT_TRUE(root->IsInteractable());
    // The controller is asked to unload and load as for other scenes, even though the engine kept
    // this one.
    EXPECT_THAT(controller->calls, ElementsAre("load World", "unload World", "load World"));
}

TEST_F(Reconciling, AFailedLoadIsLoggedAndTriedAgainByALaterReconcile) {
    // Never registered with the engine, so loading it must fail.
    auto unknown = AddDescriptor("NotRegistered");
    Start();
    unknown->Set(true);
    Frames(3);
    ASSERT_EQ(logger->errors.size(), 1u);
    EXPECT_THAT(logger->errors[0], HasSubstr("NotRegistered"));
    EXPECT_FALSE(Busy());

    // Lowering and raising the flag gives the manager a new change to act on. The frame in between
    // lets it see the lowered flag.
    unknown->Set(false);
    Step();
    unknown->Set(true);
    Frames(3);
    EXPECT_THAT(controller->calls, ElementsAre("load NotRegistered", "load NotRegistered"));
    EXPECT_EQ(logger->errors.size(), 2u);
}

TEST_F(Reconciling, AListenerThatThrowsIsLoggedAndTheReconcilerGoesOn) {
    auto a = Add("A");
    Start();
    // Added after the journal's own listener. The returned subscription is kept in a variable so
    // that it lasts through the test.
    auto thrower = manager->OnSceneLoaded().Subscribe([] { throw std::runtime_error("listener broke"); });
    a->Set(true);
    Frames(4);
    ASSERT_EQ(logger->errors.size(), 1u);
    EXPECT_THAT(logger->errors[0], HasSubstr("listener broke"));
    EXPECT_FALSE(Busy());
    // The later unload shows that the exception did not leave the manager stuck.
    a->Set(false);
    Frames(4);
    EXPECT_FALSE(Loaded("A"));
}

TEST_F(Reconciling, ATransitionWrapsTheEngineStepOfALoadAndOfAnUnload) {
    auto transition = std::make_shared<ScreenTransition>();
    // Registered by hand, because Add has no parameter for a transition.
    Register("Shop");
    auto shop = AddDescriptor("Shop", false, transition);
    Start();
    shop->Set(true);
    Frames(3);
    EXPECT_TRUE(transition->IsStartTransitionActive().Value());
    // The load is held back until the start transition is marked complete, so the controller has
    // not been called yet.
    EXPECT_THAT(controller->calls, IsEmpty());
    transition->MarkStartTransitionCompleted();
    Frames(3);
    EXPECT_TRUE(Loaded("Shop"));
    EXPECT_TRUE(transition->IsCompleteTransitionActive().Value());
    // The scene is in the engine, but it is not reported until the second half of the transition
    // has ended.
    EXPECT_THAT(Events(), IsEmpty());
    transition->MarkCompleteTransitionCompleted();
    // No frame runs between the mark and this check, so the report is made within the call that
    // completes the transition.
    EXPECT_THAT(Events(), ElementsAre("loaded Shop"));

    shop->Set(false);
    Frames(3);
    // Unloading mirrors this: the scene stays in the engine until the start transition is
    // complete.
    EXPECT_TRUE(Loaded("Shop"));
    transition->MarkStartTransitionCompleted();
    Frames(3);
    EXPECT_FALSE(Loaded("Shop"));
    transition->MarkCompleteTransitionCompleted();
    EXPECT_THAT(Events(), ElementsAre("unloaded Shop"));
    EXPECT_FALSE(Busy());
}

}  // namespace
}  // namespace px::scene_management
