/*
 * Checks components that act on other objects in a world scene: a switch for several particle
 * systems, a panel scaled to the height of a camera, and a random start time for a playing clip.
 * The fixture adds a camera brain to its camera node, and the scaler tests let the brain run for a
 * frame before they read the panel's scale. Several tests destroy an object that a component still
 * refers to and check that the component carries on.
 */
#include <memory>

#include <gtest/gtest.h>

#include "common/reactive_assets/reactive_asset.h"
#include "common/utilities/control_particles.h"
#include "common/utilities/orthographic_world_ui_scaler.h"
#include "common/utilities/randomize_animation_time.h"
#include "engine/world/world_fixture.h"

namespace px::utilities {
namespace {

using CameraAsset = reactive_assets::ReactiveAsset<scene::Ref<world::Camera2D>>;

class WorldHelpersTest : public ::testing::Test, public testing::WorldFixture {
protected:
    world::VirtualCamera& AddVirtualCamera(int priority, float size) {
        return Kept().CreateRoot("Virtual").Add<world::VirtualCamera>({.priority = priority, .size = size});
    }

    // With no blend time a change of virtual camera takes effect at once, so no test meets a size
    // between two cameras. The initialiser needs cameraNode, which the base class has already
    // built by then.
    world::CameraBrain& brain = cameraNode.Add<world::CameraBrain>({.blendSeconds = 0});
};

TEST_F(WorldHelpersTest, ParticlesStartAndStopTogetherAndGoneSystemsAreSkipped) {
    const auto addSystem = [this] {
        // Emission waits for Play, and a fixed lifetime of 5 keeps the particles alive well past
        // the frame between Play and Stop.
        return scene::Ref(Kept().CreateRoot("Sparks").Add<particles::ParticleSystem>(
            {.playOnStart = false, .rate = 60, .lifetime = {5, 5}}));
    };
    const auto first = addSystem();
    const auto second = addSystem();
    const auto gone = addSystem();
    // The destroyed system stands between the live ones, so a loop that ended at it would leave
    // the second untouched.
    auto& control = Kept().CreateRoot("Control").Add<ControlParticles>({.particleSystems = {first, gone, second}});
    gone->GetNode().Destroy();
    Step();

    control.Play();
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_TRUE(second->IsPlaying());
    Step();
    control.Stop();
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_FALSE(second->IsPlaying());
    EXPECT_GT(first->ParticleCount(), 0);  // stopping ends the emission, not the particles out
}

TEST_F(WorldHelpersTest, ThePanelSpansTheHeightOfTheCameraItFollows) {
    auto asset = std::make_shared<CameraAsset>();
    world::Camera2D& other = Kept().CreateRoot("Other").Add<world::Camera2D>({.size = 3});
    world::VirtualCamera& live = AddVirtualCamera(20, 11.04f);
    world::VirtualCamera& standby = AddVirtualCamera(10, 552);
    scene::Node& panel = Kept().CreateRoot("Panel");
    // The three possible sizes give different scales, so the result shows which was used: the
    // configured 1104 gives 1, the live camera's 11.04 gives 0.01 and the standby's 552 gives 0.5.
    auto& scaler = panel.Add<OrthographicWorldUiScaler>(
        {.brain = brain, .orthographicSize = 1104, .virtualCamera = standby, .cameraAsset = asset});
    const auto scale = [&] { return panel.LocalScale().x; };

    Step();
    ASSERT_EQ(brain.Live(), &live);
    EXPECT_FLOAT_EQ(scale(), 0.5f);  // its own virtual camera's size, live or not: 552 × 2 / 2208
    EXPECT_EQ(panel.LocalScale().y, scale());

    asset->SetValue(other);
    Step();
    EXPECT_FLOAT_EQ(scale(), 3 * 2 / 2208.0f);  // the asset's camera comes after and wins

    other.GetNode().Destroy();
    standby.GetNode().Destroy();
    Step();
    Step();
    EXPECT_FLOAT_EQ(scaler.OrthographicSize(), 3);  // with neither, the last size taken stays
    EXPECT_FLOAT_EQ(scale(), 3 * 2 / 2208.0f);

    // While disabled it does not follow the brain.
    scaler.SetEnabled(false);
    panel.SetLocalScale({7, 7});
    Step();
    EXPECT_EQ(scale(), 7);
}

TEST_F(WorldHelpersTest, ThePanelKeepsItsScaleUntilTheCameraFirstMoves) {
    scene::Node& panel = Kept().CreateRoot("Panel");
    panel.Add<OrthographicWorldUiScaler>({.brain = brain, .orthographicSize = 2208});
    // Adding the component changes nothing yet; the scale is set in the next frame, to 2208 × 2 /
    // 2208 = 2.
    EXPECT_EQ(panel.LocalScale().x, 1);
    Step();
    EXPECT_FLOAT_EQ(panel.LocalScale().x, 2);  // the configured size when no camera is given
}

TEST_F(WorldHelpersTest, AnimationStartsAtARandomTimeOfThePlayingClip) {
    auto clip = std::make_shared<animation::AnimationClip>("bob", 4.0f);
    clip->SetCurve("y", animation::AnimationCurve::Linear(0, 0, 4, 1));
    float y = -1;
    animation::ClipBindings bindings;
    bindings.Bind("y", [&](float v) { y = v; });

    // This player has a clip but no Play call, so y must keep its -1, a value the curve cannot
    // produce.
    animation::ClipPlayer idle(bindings);
    idle.Add(clip);
    Kept().CreateRoot("Idle").Add<RandomizeAnimationTime>({.player = idle});
    Step();
    EXPECT_EQ(y, -1);  // nothing playing: left alone

    float times[2];
    for (float& time : times) {
        animation::ClipPlayer player(bindings);
        player.Add(clip);
        ASSERT_TRUE(player.Play("bob", animation::ClipWrap::Loop));
        scene::Node& node = Kept().CreateRoot("Bobbing");
        node.Add<RandomizeAnimationTime>({.player = player});
        Step();
        time = player.Time();
        EXPECT_GT(time, 0);
        EXPECT_LE(time, 4);
        // The curve runs from 0 to 1 in 4 s, so y has to be time / 4. The test does not update the
        // player itself, so the value comes from the component's own sampling.
        EXPECT_FLOAT_EQ(y, time / 4);  // sampled at once, not at the player's next update
        // The node is destroyed and a frame run before the player it was given leaves scope at the
        // end of this round.
        node.Destroy();
        Step();
    }
    // Both rounds use the same clip and set-up, so equal times would mean that the start is not
    // drawn afresh.
    EXPECT_NE(times[0], times[1]);
}

}  // namespace
}  // namespace px::utilities
