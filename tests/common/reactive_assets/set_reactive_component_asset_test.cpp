/*
 * Checks the scene components that publish a node, a component or an enabled flag into a shared
 * reactive asset. A publisher writes the slot when it becomes active and empties it again when its
 * mode says so, but only while the slot still holds its own target. Those that only fill an empty
 * slot wait in line and react when it is cleared, so one publisher's exit triggers the next one's
 * entry.
 */
#include "common/reactive_assets/set_reactive_component_asset.h"

#include <memory>

#include <gtest/gtest.h>

#include "common/reactive_assets/typed_reactive_assets.h"
#include "engine/scene/lifecycle_recorder.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"

namespace px::reactive_assets {
namespace {

using Publisher = SetReactiveSceneNodeAsset;
using Mode = Publisher::Mode;

// Loads one empty scene and shares a single slot among the publishers a test creates. The engine
// reference is bound from the fixture, so the fixture has to stay declared before it.
class PublisherTest : public ::testing::Test {
protected:
    PublisherTest() {
        engine.Scenes().Register("Main", [](scene::Scene&) {});
        engine.Scenes().Load("Main");
        // The step sits between loading and looking up the scene, so that the load has run when
        // the pointer is taken.
        Step();
        scene = engine.Scenes().Find("Main");
    }
    void Step() { fixture.Step(); }
    scene::Node& Publish(std::string name, Mode mode, bool onlyFillIfEmpty) {
        scene::Node& node = scene->CreateRoot(std::move(name));
        node.Add<Publisher>({.reactiveAsset = slot, .onlyFillIfEmpty = onlyFillIfEmpty, .mode = mode});
        return node;
    }

    px::testing::EngineFixture fixture;
    app::Engine& engine = fixture.engine;
    scene::Scene* scene = nullptr;
    std::shared_ptr<SceneNodeReactiveAsset> slot = std::make_shared<SceneNodeReactiveAsset>();
};

TEST_F(PublisherTest, EnabledModeFillsWhileEnabledAndAliveModeUntilDestroyed) {
    scene::Node& enabled = Publish("enabled", Mode::Enabled, false);
    EXPECT_EQ(slot->Value().Get(), &enabled);
    enabled.SetActive(false);
    EXPECT_FALSE(slot->Value());
    enabled.SetActive(true);
    EXPECT_EQ(slot->Value().Get(), &enabled);
    int notifications = 0;
    const rx::Subscription watch = slot->Subscribe([&] { ++notifications; });
    // Clearing the slot from outside is the second notification, after the one on subscribing. A
    // refill would have made it three.
    slot->SetValue({});
    EXPECT_EQ(notifications, 2) << "a publisher with onlyFillIfEmpty off does not refill";
    enabled.Destroy();
    Step();

    scene::Node& alive = Publish("alive", Mode::Alive, false);
    // The same call emptied the slot for the Enabled publisher above; in Alive mode only
    // destruction does.
    alive.SetActive(false);
    EXPECT_EQ(slot->Value().Get(), &alive) << "an Alive publisher keeps its slot while disabled";
    alive.Destroy();
    Step();
    EXPECT_FALSE(slot->Value());
}

TEST_F(PublisherTest, WaitingPublishersTakeTurnsAndNeverClearAnothersSlot) {
    scene::Node& first = Publish("first", Mode::Enabled, true);
    scene::Node& second = Publish("second", Mode::Enabled, true);
    scene::Node& third = Publish("third", Mode::Enabled, true);
    EXPECT_EQ(slot->Value().Get(), &first);
    first.SetActive(false);
    EXPECT_EQ(slot->Value().Get(), &second) << "the first waiting publisher fills the slot at once";
    third.SetActive(false);
    EXPECT_EQ(slot->Value().Get(), &second) << "unsetting leaves another's component in place";
    // Switching off and on sends the first publisher to the back of the line, behind the second,
    // which holds the slot throughout.
    first.SetActive(true);
    first.SetActive(false);
    first.SetActive(true);
    EXPECT_EQ(slot->Value().Get(), &second);

    scene::Node& bully = Publish("bully", Mode::Enabled, false);
    EXPECT_EQ(slot->Value().Get(), &bully) << "onlyFillIfEmpty off overwrites";
    // Destroying the holder empties the slot, and the waiting publishers then compete for it:
    // second has waited since before first was enabled again.
    bully.Destroy();
    Step();
    EXPECT_EQ(slot->Value().Get(), &second) << "bully's unset empties the slot, and second waited longest";
    second.SetActive(false);
    EXPECT_EQ(slot->Value().Get(), &first) << "a publisher enabled again waits again";
}

TEST_F(PublisherTest, ADestroyedTargetCountsAsEmpty) {
    scene::Node& gone = scene->CreateRoot("gone");
    // The slot is set by hand and nobody clears it. The filler still takes it, so a reference to a
    // destroyed node must read as empty.
    slot->SetValue(gone);
    gone.Destroy();
    Step();
    scene::Node& filler = Publish("filler", Mode::Enabled, true);
    EXPECT_EQ(slot->Value().Get(), &filler);
}

TEST_F(PublisherTest, PublishesItsNodesOwnComponentUnlessGivenOne) {
    using Other = px::testing::OtherComponent;
    auto others = std::make_shared<ComponentReactiveAsset<Other>>();
    scene::Node& node = scene->CreateRoot("node");
    Other& own = node.Add<Other>();
    // No component is named, so the publisher looks up the one on its own node, which is why that
    // one is added first.
    node.Add<SetReactiveComponentAsset<Other>>({.reactiveAsset = others});
    EXPECT_EQ(others->Value().Get(), &own);
    // A publisher without an asset to write to is refused when it is added.
    EXPECT_THROW(node.Add<SetReactiveComponentAsset<Other>>({}), std::invalid_argument);
}

TEST_F(PublisherTest, FlagFollowsTheEnabledStateOfItsComponent) {
    auto flag = std::make_shared<BoolReactiveAsset>();
    scene::Node& a = scene->CreateRoot("a");
    scene::Node& b = scene->CreateRoot("b");
    a.Add<SetReactiveBoolWhileEnabled>({flag});
    b.Add<SetReactiveBoolWhileEnabled>({flag});
    EXPECT_TRUE(flag->Value());
    // There is no count of enabled writers: a's disabling writes false straight over the true that
    // b wrote.
    a.SetActive(false);
    EXPECT_FALSE(flag->Value()) << "the last writer wins, though b is still enabled";
}

}  // namespace
}  // namespace px::reactive_assets
