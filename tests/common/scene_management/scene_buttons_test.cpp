/*
 * Clicks real button components in a loaded menu scene and checks the effect on pages and pop-ups,
 * then plays a screen transition through its presenter. The buttons reach their targets through a
 * scene loader or through assets that hold the controllers, so the menu needs no container of its
 * own. Whether a click counts can depend on the SceneRoot of the menu, which the tests switch by
 * calling OnBeforeSceneUnload by hand. The transition test uses a separate engine and measures its
 * phases in stepped frames.
 */
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/scene_management/load_pop_up_button.h"
#include "common/scene_management/load_scene_button.h"
#include "common/scene_management/page_back_button.h"
#include "common/scene_management/screen_transition_presenter.h"
#include "engine/ui/button.h"
#include "scene_stack_fixture.h"

namespace px::scene_management {
namespace {

// A menu scene, loaded by hand, whose buttons open the page A, close it, stack the pop-up Dialog and go back.
class SceneButtons : public testing::SceneStackTest {
protected:
    void SetUp() override {
        Build([](SceneStackTest& test, testing::TestScenesStep& step) {
            step.initialPage = test.Page(step, "Empty", false);
            test.Page(step, "A");
            test.PopUp(step, "Dialog", {}, true);
        });
        // The controllers exist once Build has run. Each asset is set to use its default value, so
        // the buttons receive the controllers built for this test.
        auto popUpAsset = std::make_shared<PopUpSceneControllerReactiveAsset>(
            PopUpSceneControllerReactiveAsset::Settings{.defaultValue = popUps, .useDefaultValue = true});
        auto pageAsset = std::make_shared<PageSceneControllerReactiveAsset>(
            PageSceneControllerReactiveAsset::Settings{.defaultValue = pages, .useDefaultValue = true});
        engine.Scenes().Register("Menu", [this, popUpAsset, pageAsset](scene::Scene& built) {
            scene::Node& root = built.CreateRoot("Root");
            root.Add<SceneRoot>();
            scene::Node& open = root.AddChild("Open");
            // The inner Add runs first, as it is an argument of the outer one, so the ui button is
            // on the node before the component that refers to it. Click later finds it there by
            // node name.
            open.Add<LoadSceneButton>({.model = {.defaultValue = LoaderOf("A")}, .button = open.Add<ui::Button>({})});
            scene::Node& close = root.AddChild("Close");
            close.Add<UnloadSceneButton>(
                {.model = {.defaultValue = LoaderOf("A")}, .button = close.Add<ui::Button>({})});
            scene::Node& pop = root.AddChild("Pop");
            pop.Add<LoadPopUpButton>({.model = {.defaultValue = LoaderOf("Dialog")},
                                      .popUpSceneController = popUpAsset,
                                      .button = pop.Add<ui::Button>({})});
            scene::Node& back = root.AddChild("Back");
            back.Add<PageBackButton>({.button = back.Add<ui::Button>({}), .pageSceneController = pageAsset});
        });
        // The engine loads the menu directly, outside the page and pop-up controllers, so page
        // changes do not take it away between clicks.
        engine.Scenes().Load("Menu");
        Frames(2);
    }

    // Six frames follow the click so that a page or pop-up change it starts can finish before the
    // test looks.
    void Click(const std::string& name) {
        engine.Scenes().Find("Menu")->FindNode(name)->Get<ui::Button>()->Click();
        Frames(6);
    }
    SceneRoot& MenuRoot() { return *engine.Scenes().Find("Menu")->Find<SceneRoot>(); }
    std::shared_ptr<ISceneLoader> LoaderOf(const std::string& name) { return container->Get<ISceneLoader>(name); }
};

TEST_F(SceneButtons, ButtonsOpenAndCloseThroughTheirLoadersWhileTheSceneIsInteractable) {
    Click("Open");
    EXPECT_EQ(Current(), "A");
    Click("Close");
    EXPECT_EQ(Current(), "Empty");
    Click("Pop");
    EXPECT_TRUE(Loaded("Dialog"));

    // This makes the menu stop accepting clicks while it stays loaded, so the click on Open below
    // has no effect.
    MenuRoot().OnBeforeSceneUnload();
    Click("Open");
    EXPECT_EQ(Current(), "Empty");
}

TEST_F(SceneButtons, TheBackButtonGoesBackEvenWhileTheSceneIsNotInteractable) {
    Click("Open");
    MenuRoot().OnBeforeSceneUnload();
    // Unlike the open button, this one ignores the state of the scene root, so A is still left for
    // Empty.
    Click("Back");
    EXPECT_EQ(Current(), "Empty");
}

TEST(ScreenTransitionPresenterTest, EachActivePhasePlaysItsClipThenMarksItCompleted) {
    px::testing::EngineFixture fixture;
    // The test and the presenter share this object: the test starts the transition, and the
    // presenter marks a phase completed when its clip has played.
    auto transition = std::make_shared<ScreenTransition>();
    fixture.engine.Scenes().Register("Curtain", [transition](scene::Scene& built) {
        built.CreateRoot("Curtain").Add<ScreenTransitionPresenter>({
            .model = {.defaultValue = transition},
            .startTransitionClip = std::make_shared<animation::AnimationClip>("close", 0.5f),
            .completeTransitionClip = std::make_shared<animation::AnimationClip>("open", 0.25f),
        });
    });
    fixture.engine.Scenes().Load("Curtain");
    fixture.Step();
    fixture.Step();
    bool worked = false;
    // The work returns a finished task, so the waiting comes from the clips alone. It must not run
    // before the closing clip is over.
    tasks::Task<> run = transition->OpenTransition([&worked] {
        worked = true;
        return tasks::Task<>::Completed();
    });
    // The closing clip lasts 0.5 seconds and the opening one 0.25. At steps of a sixtieth of a
    // second they would end near frames 30 and 45, so looking after 20, 40 and 60 frames falls
    // inside the first, inside the second and after both.
    for (int frame = 0; frame < 20; ++frame) fixture.Step();
    EXPECT_FALSE(worked);
    for (int frame = 0; frame < 20; ++frame) fixture.Step();
    EXPECT_TRUE(worked);
    EXPECT_TRUE(transition->IsCompleteTransitionActive().Value());
    for (int frame = 0; frame < 20; ++frame) fixture.Step();
    EXPECT_EQ(run.Status(), tasks::TaskStatus::Succeeded);
    EXPECT_FALSE(transition->IsTransitioning().Value());
}

}  // namespace
}  // namespace px::scene_management
