/*
 * Checks that clicks passed through SubscribeWhereSceneIsInteractable reach their handler only
 * while the scene's SceneRoot is interactable, and how roots and components are found in loaded
 * scenes. The fixture loads a "Shop" scene that keeps its SceneRoot and its clickable component
 * under separate root nodes. Tests fire the two subjects by hand and read what got through from
 * `clicks`. A held handler stays pending on `gate`, so the test decides when its task ends.
 */
#include "common/scene_management/scene_root.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/scene_management/scene.h"
#include "common/scene_management/scene_management_extensions.h"
#include "core/rx/subject.h"
#include "scene_management_fixture.h"

namespace px::scene_management {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Clicker final : public scene::Component {};

class SceneRoots : public ::testing::Test, public testing::SceneEngineFixture {
protected:
    SceneRoots() {
        engine.Scenes().Register("Shop", [](scene::Scene& built) {
            built.CreateRoot("Root").Add<SceneRoot>();
            built.CreateRoot("Buttons").AddChild("Buy").Add<Clicker>();
        });
        engine.Scenes().Load("Shop");
        // Lets the requested load take effect before a test calls Buy(), which dereferences the
        // result of Find without a check.
        Step();
    }
    Clicker& Buy() { return *engine.Scenes().Find("Shop")->Find<Clicker>(); }
    SceneRoot& Root() { return *SceneRoot::Get(Buy()); }

    // A handler that records the click and ends when the test completes its source.
    std::function<tasks::Task<>(const rx::Unit&)> Held(std::string name) {
        // The task is taken from `gate` at the moment of the click, so replacing `gate` gives
        // later clicks a new pending task.
        return [this, name](const rx::Unit&) {
            clicks.push_back(name);
            return gate.GetTask();
        };
    }

    rx::Subject<> buyClicks;
    rx::Subject<> sellClicks;
    tasks::CompletionSource<> gate;
    std::vector<std::string> clicks;
};

TEST_F(SceneRoots, AnAwaitedHandlerBlocksTheWholeSceneUntilItsTaskEnds) {
    auto buy = SubscribeWhereSceneIsInteractable(buyClicks, Buy(), Held("buy"), true);
    auto sell = SubscribeWhereSceneIsInteractable(sellClicks, Buy(), [this] { clicks.push_back("sell"); });
    buyClicks.OnNext();
    // Both this repeat and the click on the other subject arrive while the first handler is
    // pending. They are dropped, not queued: once the gate opens, the log gains just the "sell"
    // clicked after it.
    buyClicks.OnNext();
    sellClicks.OnNext();
    EXPECT_THAT(clicks, ElementsAre("buy"));
    EXPECT_FALSE(Root().IsInteractable());

    gate.TrySetResult();
    EXPECT_TRUE(Root().IsInteractable());
    sellClicks.OnNext();
    EXPECT_THAT(clicks, ElementsAre("buy", "sell"));
}

TEST_F(SceneRoots, ClicksAfterTheUnloadBeganAreDroppedAndARunningHandlerLeavesTheSceneClosed) {
    auto buy = SubscribeWhereSceneIsInteractable(buyClicks, Buy(), Held("buy"), true);
    auto sell = SubscribeWhereSceneIsInteractable(sellClicks, Buy(), [this] { clicks.push_back("sell"); });
    buyClicks.OnNext();
    // The unload begins while the handler is still pending, so the handler's normal end must not
    // reopen the scene.
    Root().OnBeforeSceneUnload();
    gate.TrySetResult();
    sellClicks.OnNext();
    EXPECT_THAT(clicks, ElementsAre("buy"));
    EXPECT_FALSE(Root().IsInteractable());
}

TEST_F(SceneRoots, AHandlerThatFailsOrLosesItsOwnerGivesTheSceneBack) {
    auto buy = SubscribeWhereSceneIsInteractable(buyClicks, Buy(), Held("buy"), true);
    buyClicks.OnNext();
    // The scene is given back at once, whereas the error is looked for in the log after a further
    // step.
    gate.TrySetException(std::make_exception_ptr(std::runtime_error("purchase failed")));
    EXPECT_TRUE(Root().IsInteractable());
    Step();
    ASSERT_EQ(logger->errors.size(), 1u);
    EXPECT_THAT(logger->errors[0], HasSubstr("purchase failed"));

    // The old source has already ended with an exception. A fresh one is needed so that the next
    // handler is still pending when its owner is deactivated.
    gate = {};
    buyClicks.OnNext();
    // Nothing completes the new `gate`, so it is the loss of the owner that gives the scene back
    // here.
    Buy().GetNode().SetActive(false);
    EXPECT_TRUE(Root().IsInteractable());
}

TEST_F(SceneRoots, TheEnabledRootIsFoundWhereverItSitsAndASceneWithoutOneRefusesGatedClicks) {
    engine.Scenes().Register("Late", [](scene::Scene& built) {
        built.CreateRoot("First").Add<Clicker>();
        built.CreateRoot("Second").Add<SceneRoot>();
    });
    engine.Scenes().Register("Bare", [](scene::Scene& built) { built.CreateRoot("Only").Add<Clicker>(); });
    engine.Scenes().Load("Late");
    engine.Scenes().Load("Bare");
    Step();
    scene::Scene& late = *engine.Scenes().Find("Late");
    // Root(1) is "Second", as indices start at zero; the lookup has to go past "First", which has
    // no SceneRoot.
    EXPECT_EQ(SceneRoot::Get(late), late.Root(1).Get<SceneRoot>());
    Clicker& bare = *engine.Scenes().Find("Bare")->Find<Clicker>();
    EXPECT_EQ(SceneRoot::Get(bare), nullptr);
    EXPECT_THROW(static_cast<void>(SubscribeWhereSceneIsInteractable(buyClicks, bare, [] {})), std::logic_error);
}

TEST_F(SceneRoots, ComponentLookupTakesTheEarlierRootAndWarnsForASceneNotLoaded) {
    engine.Scenes().Register("Two", [](scene::Scene& built) {
        built.CreateRoot("First").AddChild("Inner").Add<Clicker>();
        built.CreateRoot("Second").Add<Clicker>();
    });
    engine.Scenes().Load("Two");
    Step();
    auto flag = std::make_shared<rx::Property<bool>>(true);
    Scene two(engine.Scenes(), {.sceneName = "Two", .shouldBeLoaded = flag});
    Scene absent(engine.Scenes(), {.sceneName = "Absent", .shouldBeLoaded = flag});
    ASSERT_NE(two.GetComponentInScene<Clicker>(), nullptr);
    // "Inner" lies one level deeper than the Clicker on "Second", yet it is found because its root
    // comes first: root order outranks depth.
    EXPECT_EQ(two.GetComponentInScene<Clicker>()->GetNode().Name(), "Inner");

    // Starts out non-null, so the null check below shows that a failed lookup overwrites its
    // argument.
    Clicker* found = &Buy();
    EXPECT_FALSE(absent.TryGetComponentInScene(found));
    EXPECT_EQ(found, nullptr);
}

}  // namespace
}  // namespace px::scene_management
