/*
 * Drives the components that publish a camera or an event system into a shared reactive slot, and
 * those that follow such a slot or a camera. Publishers write to the slot as soon as they are
 * added, while a canvas starts following only when its component starts, so the tests step the
 * engine in between. Destruction is checked after a step through scene references, which turn
 * false once their node is gone.
 */
#include <gtest/gtest.h>

#include "common/cameras/event_system_reactive_asset.h"
#include "common/cameras/parallax_background.h"
#include "common/cameras/set_reactive_camera.h"
#include "common/cameras/set_ui_camera.h"
#include "engine/scene/lifecycle_recorder.h"
#include "engine/ui/ui_fixture.h"
#include "engine/world/camera_brain.h"

namespace px::cameras {
namespace {

TEST(CameraSlotTest, ACameraWithDestroyExistingReplacesTheOneTheSlotHeld) {
    px::testing::EngineFixture fixture;
    auto slot =
        std::make_shared<CameraReactiveAsset>(CameraReactiveAsset::Settings{.id = std::string(UICameraAssetName)});
    // Held as a reference that can be tested later, since the question is whether this node still
    // exists after others have taken the slot.
    scene::Ref<scene::Node> first = fixture.Kept().CreateRoot("First camera");
    first->Add<world::Camera2D>();
    first->Add<SetReactiveCamera>({.reactiveCamera = slot});
    EXPECT_EQ(slot->Value().Get(), first->Get<world::Camera2D>());

    scene::Ref<scene::Node> keeping = fixture.Kept().CreateRoot("Kept");
    keeping->Add<world::Camera2D>();
    // Takes over the slot but leaves the earlier camera alone, so from here on the slot holds the
    // camera of Kept and First camera is in no slot.
    keeping->Add<SetReactiveCamera>({.reactiveCamera = slot});
    fixture.Step();
    EXPECT_TRUE(first) << "without destroyExisting the earlier camera lives on";

    scene::Node& second = fixture.Kept().CreateRoot("Second camera");
    auto& camera = second.Add<world::Camera2D>();
    // Only the camera the slot holds at this moment is destroyed, with its node. That is the one
    // of Kept; First camera had left the slot before and therefore survives.
    second.Add<SetReactiveCamera>({.reactiveCamera = slot, .destroyExisting = true});
    fixture.Step();
    EXPECT_EQ(slot->Value().Get(), &camera);
    EXPECT_FALSE(keeping) << "the camera the slot held is destroyed with its node";
    EXPECT_TRUE(first);
}

TEST(ParallaxBackgroundTest, FollowsTheCameraSidewaysByItsStrengthAfterTheRigHasMoved) {
    px::testing::EngineFixture fixture;
    scene::Node& rig = fixture.Kept().CreateRoot("Rig");
    auto& camera = rig.Add<world::Camera2D>();
    auto& brain = rig.Add<world::CameraBrain>();
    scene::Node& background = fixture.Kept().CreateRoot("Background");
    background.SetLocalPosition({2, 3});
    background.Add<ParallaxBackground>({.parallaxEffectStrength = 0.5f}).Model().Set(camera);

    camera.SetPosition({10, 40});
    EXPECT_EQ(background.WorldPosition(), Vec2(2, 3)) << "waits for the rig";
    // Moving the camera does nothing by itself; the background moves on this event. Its x goes
    // half of the way from 2 to the camera's 10, 2 + (10 - 2) * 0.5 = 6, and its y stays 3
    // although the camera rose to 40.
    brain.RaiseCameraUpdated();
    EXPECT_EQ(background.WorldPosition(), Vec2(6, 3));

    background.Get<ParallaxBackground>()->Model().Set({});
    camera.SetPosition({20, 0});
    brain.RaiseCameraUpdated();
    EXPECT_EQ(background.WorldPosition(), Vec2(6, 3)) << "no camera, no following";
}

// A world canvas follows the slot's camera: it is drawn through whichever camera the slot holds, from its start on.
TEST(SetUICameraTest, AttachesItsCanvasToEachCameraOfTheSlotAndDestroysTheOneBeforeOnlyWhenAsked) {
    px::testing::UiFixture fixture;
    auto slot = std::make_shared<CameraReactiveAsset>();
    scene::Node& shared = fixture.Kept().CreateRoot("Shared camera");
    auto& camera = shared.Add<world::Camera2D>({.size = 10});
    shared.SetLocalPosition({4, 0});
    slot->SetValue(camera);

    // Each canvas begins on a camera of its own, placed in a child node, so that the test can tell
    // a camera that was destroyed from one that was merely detached. The two canvases differ only
    // in deleteExisting.
    const auto addCanvas = [&](std::string name, bool deleteExisting) -> scene::Node& {
        scene::Node& node = fixture.Kept().CreateRoot(std::move(name));
        auto& canvas = node.Add<ui::Canvas>({.system = fixture.ui, .space = ui::Canvas::Space::World});
        scene::Node& standBy = node.AddChild("Stand-by camera");
        canvas.SetWorldCamera(standBy.Add<world::Camera2D>());
        node.Add<SetUICamera>({.uiCamera = slot, .deleteExistingCamera = deleteExisting});
        return node;
    };
    scene::Node& replacing = addCanvas("Replacing", true);
    scene::Node& detaching = addCanvas("Detaching", false);
    // Taken before the first step, because the node below Replacing is about to be destroyed and a
    // plain pointer to it would dangle.
    const scene::Ref<scene::Node> replacedStandBy = *replacing.FindDescendant("Stand-by camera");
    const scene::Ref<scene::Node> detachedStandBy = *detaching.FindDescendant("Stand-by camera");
    EXPECT_FALSE(replacing.Get<SetUICamera>()->UICameraHasBeenSet()) << "it follows the slot from its start";
    fixture.Step();
    fixture.Step();
    for (scene::Node* node : {&replacing, &detaching}) {
        EXPECT_TRUE(node->Get<SetUICamera>()->UICameraHasBeenSet());
        EXPECT_EQ(node->Get<ui::Canvas>()->WorldCamera().Get(), &camera);
        // The canvas's centre is where the camera shows the point 4 units left of it: the middle of the window.
        const glm::vec3 centre = node->Get<ui::Canvas>()->PixelMatrix() * glm::vec3(0, 0, 1);
        // The third component of 1 makes the matrix's translation count, so the product is the
        // pixel position of the canvas's origin. It has to agree with the camera's own projection
        // of the world origin to a hundredth of a pixel.
        EXPECT_NEAR(centre.x, camera.WorldToScreen({0, 0}).x, 0.01f);
    }
    EXPECT_FALSE(replacedStandBy) << "deleteExistingCamera destroys the canvas's own camera";
    EXPECT_TRUE(detachedStandBy) << "without it the camera is only detached";

    const scene::Ref<scene::Node> sharedNode = shared;
    scene::Node& next = fixture.Kept().CreateRoot("Next camera");
    auto& nextCamera = next.Add<world::Camera2D>();
    // The change reaches both canvases within this call: they are checked before the next step.
    // Only the destruction of the camera before is checked after one.
    slot->SetValue(nextCamera);
    for (scene::Node* node : {&replacing, &detaching})
        EXPECT_EQ(node->Get<ui::Canvas>()->WorldCamera().Get(), &nextCamera) << "and every later one";
    fixture.Step();
    EXPECT_FALSE(sharedNode) << "with deleteExistingCamera the camera it was on goes too";

    // With Replacing gone only Detaching still follows the slot, and it destroys nothing, so Next
    // camera has to stay active when the slot moves on to the last one.
    replacing.Destroy();
    fixture.Step();
    scene::Node& last = fixture.Kept().CreateRoot("Last camera");
    auto& lastCamera = last.Add<world::Camera2D>();
    slot->SetValue(lastCamera);  // the destroyed follower no longer listens
    EXPECT_EQ(detaching.Get<ui::Canvas>()->WorldCamera().Get(), &lastCamera);
    EXPECT_TRUE(next.ActiveInHierarchy());
}

TEST(EventSystemSlotTest, PublishesTheUisEventSystemWhileThePublisherLives) {
    px::testing::UiFixture fixture;
    auto slot = std::make_shared<EventSystemReactiveAsset>();
    scene::Node& node = fixture.MakeCanvas("Screen");
    node.Add<SetReactiveScriptableObjectEventSystem>(
        {.reactiveAsset = slot, .component = scene::Ref<ui::EventSystem>(fixture.ui.Events())});
    EXPECT_EQ(slot->Value().Get(), &fixture.ui.Events());
    // The event system belongs to the fixture and outlives this node, so the slot becomes empty
    // because the publisher withdraws it, not because the event system died.
    node.Destroy();
    fixture.Step();
    EXPECT_FALSE(slot->Value());
}

}  // namespace
}  // namespace px::cameras
