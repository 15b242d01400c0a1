#include <gtest/gtest.h>

#include "common/cameras/parallax_background.h"
#include "common/cameras/set_reactive_camera.h"
#include "engine/scene/lifecycle_recorder.h"
#include "engine/world/camera_brain.h"

namespace px::cameras {
namespace {

TEST(CameraSlotTest, ACameraWithDestroyExistingReplacesTheOneTheSlotHeld) {
    px::testing::EngineFixture fixture;
    auto slot =
        std::make_shared<CameraReactiveAsset>(CameraReactiveAsset::Settings{.id = std::string(UICameraAssetName)});
    scene::Ref<scene::Node> first = fixture.Kept().CreateRoot("First camera");
    first->Add<world::Camera2D>();
    first->Add<SetReactiveCamera>({.reactiveCamera = slot});
    EXPECT_EQ(slot->Value().Get(), first->Get<world::Camera2D>());

    scene::Ref<scene::Node> keeping = fixture.Kept().CreateRoot("Kept");
    keeping->Add<world::Camera2D>();
    keeping->Add<SetReactiveCamera>({.reactiveCamera = slot});
    fixture.Step();
    EXPECT_TRUE(first) << "without destroyExisting the earlier camera lives on";

    scene::Node& second = fixture.Kept().CreateRoot("Second camera");
    auto& camera = second.Add<world::Camera2D>();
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
    brain.RaiseCameraUpdated();
    EXPECT_EQ(background.WorldPosition(), Vec2(6, 3));

    background.Get<ParallaxBackground>()->Model().Set({});
    camera.SetPosition({20, 0});
    brain.RaiseCameraUpdated();
    EXPECT_EQ(background.WorldPosition(), Vec2(6, 3)) << "no camera, no following";
}

}  // namespace
}  // namespace px::cameras
