/*
 * Follows scenes through SceneManager: Register stores a builder under a name, Load and Unload
 * only queue work, and a frame later carries it out and calls the completion. Requests made
 * between frames finish in the next Step, and those made from the Update stage finish in the frame
 * after. Completions write to the same journal as the recorders, so one list shows both in order.
 */
#include "engine/scene/scene_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/lifecycle_recorder.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"

namespace px::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class SceneLoading : public ::testing::Test, public EngineFixture {
protected:
    SceneLoading() {
        // The builder runs when a load is carried out, not here, and adds a fresh copy each time.
        Scenes().Register("Shop", [this](scene::Scene& scene) {
            scene::Node& root = scene.CreateRoot("ShopRoot");
            AddRecorder(root, "root");
            AddRecorder(root.AddChild("Panel"), "panel");
        });
    }
    scene::SceneManager& Scenes() { return engine.Scenes(); }

    // Notes the frame and stage in which a load or unload finished, and how.
    scene::SceneManager::Completion Note(std::string what) {
        // The name moves into the callback, which runs after Note has returned. A null error means
        // success.
        return [this, what = std::move(what)](std::exception_ptr error) {
            journal.push_back(
                fmt::format("{} {} in frame {}", what, error ? "failed" : "done", engine.Time().frameCount));
        };
    }
};

TEST_F(SceneLoading, LoadFinishesInALaterFrameAndItsStartsRunInThatFrame) {
    Step();
    auto ask = engine.OnStage(app::Stage::Update, [&] {
        // The stage callback runs in each frame, so the frame count limits it to one request.
        if (engine.Time().frameCount == 2) Scenes().Load("Shop", Note("load"));
    });
    auto endOfFrame = engine.OnStage(app::Stage::EndOfFrame, [&] { journal.push_back("end of frame"); });
    Step();
    EXPECT_TRUE(Scenes().IsLoading("Shop"));
    EXPECT_FALSE(Scenes().IsLoaded("Shop"));
    EXPECT_THAT(TakeJournal(), ElementsAre("end of frame"));

    Step();
    // The completion sees a scene that is created and enabled but not yet started; Start and the
    // updates follow in the same frame.
    EXPECT_THAT(TakeJournal(), ElementsAre("root.Created", "panel.Created", "root.Enabled", "panel.Enabled",
                                           "load done in frame 3", "root.Start", "panel.Start", "root.Update",
                                           "panel.Update", "root.LateUpdate", "panel.LateUpdate", "end of frame"));
    ASSERT_TRUE(Scenes().IsLoaded("Shop"));
    EXPECT_FALSE(Scenes().IsLoading("Shop"));
    EXPECT_EQ(Scenes().Find("Shop")->Find<Recorder>()->Name(), "root");
    EXPECT_EQ(Scenes().LoadedScenes().size(), 1u);
}

TEST_F(SceneLoading, UnloadDisablesAtOnceFreesAtTheEndOfTheFrameAndSparesKeptNodes) {
    Scenes().Load("Shop");
    Step();
    scene::Scene& shop = *Scenes().Find("Shop");
    scene::Node& panel = *shop.FindNode("Panel");
    panel.SetLocalPosition({5, 7});
    shop.Root(0).SetLocalPosition({100, 0});
    // Takes the panel out of what the unload frees: it will move to the kept scene and leave its
    // parent behind.
    panel.SetKeepAcrossLoads(true);
    const scene::Ref<scene::Node> root = shop.Root(0);
    TakeJournal();

    auto ask = engine.OnStage(app::Stage::Update, [&] {
        if (engine.Time().frameCount == 2) Scenes().Unload("Shop", Note("unload"));
    });
    Step();
    // The request waits for the next frame, so the scene is still there.
    EXPECT_TRUE(Scenes().IsLoaded("Shop"));
    TakeJournal();

    Step();
    // The root is disabled before the completion and destroyed at the end of the frame. The panel
    // gets no Disabled and goes on updating.
    EXPECT_THAT(TakeJournal(), ElementsAre("root.Disabled", "unload done in frame 3", "panel.Update",
                                           "panel.LateUpdate", "root.Destroyed"));
    EXPECT_FALSE(Scenes().IsLoaded("Shop"));
    EXPECT_FALSE(root);
    ASSERT_EQ(Kept().RootCount(), 1u);
    EXPECT_EQ(&Kept().Root(0), &panel);
    EXPECT_EQ(&panel.GetScene(), &Kept());
    // The move keeps the world position: the old parent's 100 plus the panel's own 5.
    EXPECT_NEAR(panel.WorldPosition().x, 105, 1e-4);

    // The kept node survives loading the scene again, beside the new copy.
    Scenes().Load("Shop");
    Step();
    // The new root and panel; the kept panel belongs to another scene and is not counted.
    EXPECT_EQ(Scenes().Find("Shop")->FindAll<Recorder>().size(), 2u);
    EXPECT_EQ(Kept().Find<Recorder>()->Name(), "panel");
}

TEST_F(SceneLoading, FailuresGoToTheCompletionOrTheLog) {
    // Unknown and duplicate names are refused in the call itself.
    EXPECT_THROW(Scenes().Load("Nowhere"), std::invalid_argument);
    EXPECT_THROW(Scenes().Register("Shop", [](scene::Scene&) {}), std::invalid_argument);
    Scenes().Register("Broken", [this](scene::Scene& scene) {
        // The builder fails halfway. No "half" entry reaches the journal, so its recorder never
        // got Created.
        AddRecorder(scene.CreateRoot("half"), "half");
        throw std::runtime_error("bad content");
    });

    Scenes().Load("Shop", Note("first"));
    // Fails through its completion, because the first load is carried out before it.
    Scenes().Load("Shop", Note("second"));
    Scenes().Load("Broken", Note("broken"));
    Scenes().Unload("Nowhere");
    Step();
    EXPECT_THAT(journal,
                ElementsAre("root.Created", "panel.Created", "root.Enabled", "panel.Enabled", "first done in frame 1",
                            "second failed in frame 1", "broken failed in frame 1", "root.Start", "panel.Start",
                            "root.Update", "panel.Update", "root.LateUpdate", "panel.LateUpdate"));
    EXPECT_FALSE(Scenes().IsLoaded("Broken"));
    // Only the unload, which has no completion, reaches the log as an error; the two failed loads
    // reported to theirs.
    ASSERT_EQ(logger->errors.size(), 1u);
    EXPECT_THAT(logger->errors[0], HasSubstr("Scene \"Nowhere\" is not loaded"));
}

}  // namespace
}  // namespace px::testing
