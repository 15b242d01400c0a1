/*
 * Adds virtual cameras of differing priority as root nodes, steps frames of a chosen length, and
 * reads back the position and size that the brain gave the fixture's real camera. The brain sits
 * on the same node as that camera. Its blend is linear and lasts one second, so an expected value
 * is simply start plus elapsed seconds times distance.
 */
#include "engine/world/camera_brain.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/world/virtual_camera.h"
#include "engine/world/world_fixture.h"

namespace px::testing {
namespace {

using world::CameraBrain;
using world::VirtualCamera;

class CameraBrainTest : public ::testing::Test, public WorldFixture {
protected:
    // The members are initialised before this body runs, so the brain sees one frame with no
    // virtual camera. The first camera a test adds is therefore a first pick.
    CameraBrainTest() { Step(); }

    VirtualCamera& AddCamera(std::string name, int priority, Vec2 position, float size) {
        scene::Node& node = Kept().CreateRoot(std::move(name));
        node.SetLocalPosition(position);
        return node.Add<VirtualCamera>({.priority = priority, .size = size});
    }
    void Frames(int count, double seconds) {
        for (int i = 0; i < count; ++i) Step({}, TimeSpan::FromSeconds(seconds));
    }

    CameraBrain& brain = cameraNode.Add<CameraBrain>({.blendSeconds = 1, .ease = animation::Ease::Linear});
};

TEST_F(CameraBrainTest, ShowsTheEnabledCameraOfHighestPriority) {
    VirtualCamera& low = AddCamera("Low", 10, {-3, 0}, 4);
    VirtualCamera& high = AddCamera("High", 20, {6, 2}, 8);
    Step();
    EXPECT_EQ(brain.Live(), &high);
    EXPECT_EQ(camera.Position(), Vec2(6, 2));  // the first pick cuts
    EXPECT_EQ(camera.Size(), 8);

    high.SetEnabled(false);
    // 70 frames of 1/60 s last about 1.17 s, longer than the blend, so the values below can be
    // compared exactly.
    Frames(70, 1.0 / 60);
    EXPECT_EQ(brain.Live(), &low);
    EXPECT_EQ(camera.Position(), Vec2(-3, 0));
    EXPECT_EQ(camera.Size(), 4);
}

TEST_F(CameraBrainTest, BlendsFromTheOldCameraToTheNewOverTheBlendTime) {
    AddCamera("Start", 10, {0, 0}, 5);
    Step();
    VirtualCamera& next = AddCamera("Next", 20, {10, 0}, 10);
    // 0.5 s is half the blend: x is half way from 0 to 10, and size half way from 5 to 10.
    Frames(5, 0.1);
    EXPECT_EQ(brain.Live(), &next);
    EXPECT_TRUE(brain.IsBlending());
    EXPECT_NEAR(camera.Position().x, 5, 1e-3);
    EXPECT_NEAR(camera.Size(), 7.5f, 1e-3);

    // The blend follows its goal while the goal moves.
    next.SetPosition({20, 0});
    // Brings the total to 1.1 s, past the end of the blend.
    Frames(6, 0.1);
    EXPECT_FALSE(brain.IsBlending());
    EXPECT_NEAR(camera.Position().x, 20, 1e-3);
    EXPECT_NEAR(camera.Size(), 10, 1e-3);
}

TEST_F(CameraBrainTest, ANewPickInTheMiddleOfABlendStartsFromWhereTheCameraIs) {
    AddCamera("Start", 10, {0, 0}, 5);
    Step();
    AddCamera("Next", 20, {10, 0}, 5);
    Frames(5, 0.1);
    AddCamera("Last", 30, {-10, 0}, 5);
    Step({}, TimeSpan::FromSeconds(0.1));
    // The camera stood at 5 when the goal became -10, so a tenth of the new blend covers 1.5 of
    // the 15 units and gives 3.5. Starting again from "Next" at 10 would give 8.
    EXPECT_NEAR(camera.Position().x, 5 - 15 * 0.1f, 1e-3);
}

TEST_F(CameraBrainTest, BlendsAwayFromACameraThatWasDestroyed) {
    VirtualCamera& focus = AddCamera("Focus", 30, {10, 0}, 5);
    AddCamera("Game", 10, {0, 0}, 5);
    Step();
    focus.GetNode().Destroy();
    Frames(5, 0.1);  // no longer a candidate from the frame it is destroyed in
    EXPECT_NEAR(camera.Position().x, 5, 1e-3);
}

TEST_F(CameraBrainTest, RaisesCameraUpdatedEachFrameAfterTheCameraMoved) {
    AddCamera("Only", 10, {4, 4}, 5);
    std::vector<Vec2> seen;
    const rx::Subscription subscription =
        brain.CameraUpdated().Subscribe([&](rx::Unit) { seen.push_back(camera.Position()); });
    Frames(2, 1.0 / 60);
    EXPECT_EQ(seen, (std::vector<Vec2>{{4, 4}, {4, 4}}));
}

TEST_F(CameraBrainTest, FollowWithDampingConvergesOnTheTarget) {
    scene::Node& target = Kept().CreateRoot("Target");
    target.SetLocalPosition({10, -4});
    VirtualCamera& follower = AddCamera("Follower", 10, {0, 0}, 5);
    // The offset is added to the target's position, so the goal is (10, -3).
    follower.SetFollow(target, {0, 1});
    follower.SetDamping(0.3f);
    Frames(6, 1.0 / 60);
    const Vec2 early = camera.Position();
    EXPECT_GT(early.x, 0);
    EXPECT_LT(early.x, 10);
    Frames(180, 1.0 / 60);
    EXPECT_NEAR(camera.Position().x, 10, 1e-2);
    EXPECT_NEAR(camera.Position().y, -3, 1e-2);

    // A target that is gone leaves the camera where it was.
    target.Destroy();
    Frames(3, 1.0 / 60);
    EXPECT_NEAR(camera.Position().x, 10, 1e-2);
    EXPECT_TRUE(logger->errors.empty());
}

TEST_F(CameraBrainTest, DegenerateZoomsAndMovesLeaveTheCameraFinite) {
    VirtualCamera& view = AddCamera("View", 10, {1, 2}, 5);
    Step();
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    const float pinchOfNoSpread = view.Size() / (0.0f / 0.0f);
    const float panOverNoTime = 1.0f / 0.0f;
    for (float size : {0.0f, -2.0f, Infinity, pinchOfNoSpread}) view.SetSize(size);
    // A move with one bad component is dropped whole: the last one would otherwise raise y by 1.
    for (Vec2 move : {Vec2(panOverNoTime, 0), Vec2(0, -Infinity), Vec2(pinchOfNoSpread, 1)}) view.Move(move);
    Step({}, TimeSpan());  // a frame with no elapsed time
    EXPECT_EQ(camera.Size(), 5);
    EXPECT_EQ(camera.Position(), Vec2(1, 2));
    camera.SetSize(0);
    EXPECT_EQ(camera.Size(), 5);
}

}  // namespace
}  // namespace px::testing
