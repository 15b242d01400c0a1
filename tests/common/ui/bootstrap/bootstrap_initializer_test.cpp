/*
 * Follows the hand-over from the loading scene to the initial scene. The initializer in the boot
 * scene shows a cover and loads the loading scene; once start-up has finished, the initial scene
 * is there and a delay has passed, it hides the cover, asks the loading scene's handler to hide
 * and then unloads that scene. The tests vary which of these conditions comes last, with scenes
 * registered as small builders. The last test covers the component that goes back to the boot
 * scene.
 */
#include "common/ui/bootstrap/bootstrap_initializer.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/scene_management/scene_active_handler.h"
#include "common/ui/bootstrap/bootstrap_fixture.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace px::ui_kit {
namespace {

using ::testing::ElementsAre;

// Notes each call and takes a second to hide.
class Fade final : public scene::Component, public scene_management::ISceneActiveHandler {
public:
    struct Settings {
        // Not owned: the journal belongs to the test and must outlive the component.
        std::vector<std::string>* journal;
    };
    explicit Fade(Settings settings) : journal_(settings.journal) {}

    tasks::Task<> SetActiveAsync(bool active, bool skip) override {
        journal_->push_back(fmt::format("SetActiveAsync({}, {})", active, skip));
        // Waits even when asked to skip, so a test can tell that the loading scene is kept until
        // the hide has ended.
        co_await tasks::Delay(1.0);
        GetNode().SetActive(active);
    }

private:
    std::vector<std::string>* journal_;
};

class BootstrapInitializerTest : public ::testing::Test, protected testing::BootstrapFixture {
protected:
    BootstrapInitializerTest() {
        scene::SceneManager& scenes = engine.engine.Scenes();
        // The builders run when a scene is loaded, not here, so cover stays null until Boot has
        // been loaded.
        scenes.Register("Boot", [this](scene::Scene& scene) {
            cover = &scene.CreateRoot("Cover");
            // Starts hidden, so finding it active later proves that the initializer turned it on.
            cover->SetActive(false);
            scene.CreateRoot("Initializer")
                .Add<BootstrapInitializer>({.bootstrapper = runner,
                                            .loadingSceneName = "Loading",
                                            .initialSceneName = "Initial",
                                            .unloadLoadingSceneDelayInSeconds = 0.5f,
                                            .deactivateOnLoaded = {scene::Ref(*cover)}});
        });
        scenes.Register("Loading", [this](scene::Scene& scene) { scene.CreateRoot("Screen").Add<Fade>({&journal}); });
        scenes.Register("Initial", [](scene::Scene& scene) { scene.CreateRoot("Page"); });
    }
    scene::SceneManager& Scenes() { return engine.engine.Scenes(); }
    // A failed ASSERT leaves only this helper, not the test that called it.
    void Boot() {
        Scenes().Load("Boot");
        Step(3);
        ASSERT_TRUE(Scenes().IsLoaded("Loading"));
        ASSERT_TRUE(cover->ActiveSelf()) << "the cover is shown from the start";
    }
    void FinishStartUp() {
        step->release = true;
        Step(3);
        ASSERT_TRUE(runner->IsBootstrapped().Value());
    }

    std::vector<std::string> journal;
    scene::Node* cover = nullptr;
};

TEST_F(BootstrapInitializerTest, WithTheInitialSceneThereTheLoadingSceneGoesRightAfterTheDelay) {
    // Loading the initial scene first leaves the end of start-up and the delay as the only things
    // to wait for.
    Scenes().Load("Initial");
    Boot();
    StepSeconds(2);
    EXPECT_TRUE(Scenes().IsLoaded("Loading")) << "start-up has not finished";

    FinishStartUp();
    // The delay is 0.5 seconds, so at 0.4 nothing has changed and at 0.6 the cover is off and the
    // hide has begun. That hide lasts one second, ending near 1.5, and the last check comes after
    // 1.7.
    StepSeconds(0.4);
    EXPECT_TRUE(cover->ActiveSelf());
    EXPECT_TRUE(journal.empty());
    StepSeconds(0.2);
    EXPECT_FALSE(cover->ActiveSelf());
    EXPECT_THAT(journal, ElementsAre("SetActiveAsync(false, false)"));
    EXPECT_TRUE(Scenes().IsLoaded("Loading")) << "the hide animation still plays";
    StepSeconds(1.1);
    EXPECT_FALSE(Scenes().IsLoaded("Loading"));
    EXPECT_TRUE(Scenes().IsLoaded("Boot")) << "the boot scene stays";
}

TEST_F(BootstrapInitializerTest, TheLoadingSceneWaitsForTheInitialScene) {
    Boot();
    FinishStartUp();
    StepSeconds(3);
    EXPECT_TRUE(Scenes().IsLoaded("Loading"));
    EXPECT_TRUE(cover->ActiveSelf());

    Scenes().Load("Initial");
    // 1.2 seconds would be too short for the delay of 0.5 plus the one-second hide. It is enough
    // because the delay already ran out during the three seconds of waiting, leaving only the
    // hide.
    StepSeconds(1.2);
    EXPECT_FALSE(Scenes().IsLoaded("Loading"));
    EXPECT_FALSE(cover->ActiveSelf());
}

TEST_F(BootstrapInitializerTest, UnloadedWhileWaitingItHidesNothing) {
    Boot();
    FinishStartUp();
    // Takes the initializer away while it still waits for the initial scene. Loading that scene
    // afterwards must wake nothing, so the handler is not called and the loading scene stays.
    Scenes().Unload("Boot");
    Scenes().Load("Initial");
    StepSeconds(2);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(Scenes().IsLoaded("Loading"));
}

TEST_F(BootstrapInitializerTest, LoadBootstrapSceneReplacesEveryLoadedScene) {
    // Registered as a bare scene without an initializer, so no further scene gets loaded and the
    // final list holds just this one.
    Scenes().Register(std::string(LoadBootstrapScene::BootSceneName),
                      [](scene::Scene& scene) { scene.CreateRoot("Boot"); });
    Scenes().Register("Match", [](scene::Scene& scene) { scene.CreateRoot("Starter").Add<LoadBootstrapScene>(); });
    Scenes().Load("Initial");
    // Loading adds to what is already there, so two scenes are loaded when the starter component
    // does its work.
    Scenes().Load("Match");
    Step(4);
    std::vector<std::string> loaded;
    for (const scene::Scene* scene : Scenes().LoadedScenes()) loaded.push_back(scene->Name());
    EXPECT_THAT(loaded, ElementsAre(std::string(LoadBootstrapScene::BootSceneName)));
}

}  // namespace
}  // namespace px::ui_kit
