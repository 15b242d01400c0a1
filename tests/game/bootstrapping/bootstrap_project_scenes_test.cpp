#include "game/bootstrapping/bootstrap_project_scenes.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/action_queues/sequential_action_queue.h"
#include "common/dependency_injection/bootstrapping_container.h"
#include "common/scene_management/ll_scene_manager.h"
#include "common/scene_management/scene_loader.h"
#include "common/scene_management/scene_root.h"
#include "engine/scene/lifecycle_recorder.h"

namespace px::game {
namespace {

using scene_management::IScene;
using scene_management::ISceneLoader;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Every scene of the table registered with the engine as an empty scene with its root.
class SceneTable : public ::testing::Test, public px::testing::EngineFixture {
protected:
    // The order matters: the action queue is bound before the step runs, the step must finish
    // before its scenes can be listed, and the engine must know each scene by name before
    // InitializeBoundObjects sets the loading going.
    void SetUp() override {
        container->Bind<action_queues::IActionQueue>(std::make_shared<action_queues::SequentialActionQueue>());
        tasks::Task<> run = step->Run(container, {});
        Frames(2);
        ASSERT_EQ(run.Status(), tasks::TaskStatus::Succeeded);
        for (const auto& scene : container->GetAll<IScene>().ToVector()) {
            engine.Scenes().Register(scene->SceneName(), [](scene::Scene& built) {
                built.CreateRoot("Root").Add<scene_management::SceneRoot>();
            });
        }
        container->InitializeBoundObjects();
        Frames(6);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Step();
    }
    // Names in the order of the table, taken from what each scene asks for and not from what is
    // loaded.
    std::vector<std::string> Wanted() {
        std::vector<std::string> names;
        for (const auto& scene : container->GetAll<IScene>().ToVector())
            if (scene->ShouldBeLoaded().Value()) names.push_back(scene->SceneName());
        return names;
    }
    std::vector<std::string> Loaded() {
        std::vector<std::string> names;
        for (const scene::Scene* scene : engine.Scenes().LoadedScenes()) names.push_back(scene->Name());
        // Sorted so that the result does not depend on the order in which loads finish.
        std::ranges::sort(names);
        return names;
    }
    // The name must have a loader of its own. The game world and the pop-up background have none,
    // as the first test checks.
    ISceneLoader& Loader(const std::string& name) { return *container->Get<ISceneLoader>(name); }
    void PressBack() {
        Step({input::InputEvent{input::Back{}}});
        Frames(6);
    }

    std::shared_ptr<dependency_injection::BootstrappingContainer> container =
        dependency_injection::BootstrappingContainer::Create();
    std::shared_ptr<BootstrapProjectScenes> step = std::make_shared<BootstrapProjectScenes>(engine, false);
};

TEST_F(SceneTable, StartShowsTheInitialPageWithTheWorldTheBarAndTheOverlays) {
    EXPECT_THAT(Wanted(),
                ElementsAre("s_EmptyPage", "s_Game", "s_OverlayText", "s_NavigationBar", "s_OnboardingPointerOverlays",
                            "s_OnboardingDialogueOverlay", "s_ScreenEffectsOverlay", "s_TooltipOverlay"));
    EXPECT_EQ(Loaded().size(), 8u);
    // The whole table is bound, although just 8 of its 31 scenes are wanted at the start.
    EXPECT_EQ(container->GetAll<IScene>().ToVector().size(), 31u);
    EXPECT_FALSE(container->HasValue<ISceneLoader>("s_PopUpBackground"));
    EXPECT_FALSE(container->HasValue<ISceneLoader>("s_Game"));
}

TEST_F(SceneTable, AnotherPageHidesTheWorldAndUnloadsTheBarUntilTheInitialPageReturns) {
    Loader("s_ShopPage").Load("test");
    Frames(6);
    EXPECT_FALSE(container->Get<IScene>("s_Game")->ShouldBeLoaded().Value());
    // The world is no longer wanted but stays loaded, while the navigation bar is really unloaded.
    EXPECT_TRUE(engine.Scenes().IsLoaded("s_Game"));
    EXPECT_FALSE(engine.Scenes().IsLoaded("s_NavigationBar"));
    EXPECT_FALSE(engine.Scenes().IsLoaded("s_EmptyPage"));

    PressBack();
    EXPECT_TRUE(engine.Scenes().IsLoaded("s_NavigationBar"));
    EXPECT_TRUE(container->Get<IScene>("s_Game")->ShouldBeLoaded().Value());
}

// With no pop-up open, the back key goes back from every page but the initial page and the gacha page.
class BackFromPage : public SceneTable, public ::testing::WithParamInterface<std::pair<const char*, bool>> {};

TEST_P(BackFromPage, TheBackKeyReturnsOnlyFromPagesThatAllowIt) {
    const auto [page, goesBack] = GetParam();
    // Opens the shop first so that there is a page to go back to. Afterwards either the shop is
    // wanted again or the tested page still is, which tells the two outcomes apart.
    Loader("s_ShopPage").Load();
    Frames(6);
    Loader(page).Load();
    Frames(6);
    PressBack();
    EXPECT_TRUE(container->Get<IScene>(goesBack ? "s_ShopPage" : page)->ShouldBeLoaded().Value());
}

INSTANTIATE_TEST_SUITE_P(Pages, BackFromPage,
                         ::testing::Values(std::pair{"s_EmptyPage", false}, std::pair{"s_TalentPage", true},
                                           std::pair{"s_HeroCollectionPage", true}, std::pair{"s_HeroGachaPage", false},
                                           std::pair{"s_SpaceExplorationPage", true},
                                           std::pair{"s_EquipmentPage", true}));

TEST_F(SceneTable, TheIdlePopUpQueuesBehindTheOthersOfItsLayerAndNoPopUpClosesWithTheBackKey) {
    // Both are requested before a frame passes, so the order of these calls decides which one
    // shows and which one waits.
    Loader("s_InstantIncomeTimedAdPlacementPopUp").Load();
    Loader("s_IdlePopUp").Load();
    Frames(6);
    EXPECT_TRUE(engine.Scenes().IsLoaded("s_InstantIncomeTimedAdPlacementPopUp"));
    EXPECT_FALSE(engine.Scenes().IsLoaded("s_IdlePopUp"));
    // Nobody asked for the background by name: it comes with the open pop-up.
    EXPECT_TRUE(engine.Scenes().IsLoaded("s_PopUpBackground"));
    PressBack();
    EXPECT_TRUE(engine.Scenes().IsLoaded("s_InstantIncomeTimedAdPlacementPopUp"));

    // Closing the first pop-up frees the layer, and the waiting one loads without a second
    // request.
    Loader("s_InstantIncomeTimedAdPlacementPopUp").Unload();
    Frames(6);
    EXPECT_TRUE(engine.Scenes().IsLoaded("s_IdlePopUp"));
}

}  // namespace
}  // namespace px::game
