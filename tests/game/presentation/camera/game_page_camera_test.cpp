#include "game/presentation/camera/game_page_camera.h"

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "engine/world/camera_brain.h"
#include "engine/world/virtual_camera.h"
#include "engine/world/world_fixture.h"
#include "game/kit/theme.h"
#include "game/presentation/camera/game_page_camera_rig.h"
#include "game/presentation/ships/ship_views.h"

namespace px::presentation::camera {
namespace {

// A 1016 × 2208 screen; at size 6 a pixel is 12 ÷ 2208 world units.
constexpr float UnitsPerPixel = 12.0f / 2208.0f;

struct GamePageCameraTest : ::testing::Test, testing::WorldFixture {
    GamePageCameraTest() {
        cameraNode.Add<world::CameraBrain>({.blendSeconds = 0});
        asset->SetValue(scene::Ref(camera));
        Step();
    }

    GamePageCamera& Make(GamePageCamera::Settings settings = {}) {
        settings.virtualCamera = scene::Ref(view);
        settings.camera = asset;
        settings.isDraggingRaycastBlocker = scene::Ref(blocker);
        blocker.SetActive(false);
        return Kept().CreateRoot("Controls").Add<GamePageCamera>(std::move(settings));
    }
    void Down(Vec2 at, int64_t id = 0) { Step({input::PointerDown{.pointerId = id, .position = at}}); }
    void MoveTo(Vec2 at, int64_t id = 0, TimeSpan after = TimeSpan::FromSeconds(1.0 / 60)) {
        Step({input::PointerMove{.pointerId = id, .position = at}}, after);
    }
    void Up(Vec2 at, int64_t id = 0) { Step({input::PointerUp{.pointerId = id, .position = at}}); }
    // A drag to the right of `pixels` over `frames` frames, released where it stopped.
    void DragRight(float pixels, int frames) {
        const Vec2 from{300, 1100};
        Down(from);
        for (int i = 1; i <= frames; ++i) MoveTo(from + Vec2{pixels * static_cast<float>(i) / frames, 0});
        Up(from + Vec2{pixels, 0});
    }
    Vec2 Position() const { return view.Position(); }

    std::shared_ptr<cameras::CameraReactiveAsset> asset = std::make_shared<cameras::CameraReactiveAsset>();
    scene::Node& viewNode = Kept().CreateRoot("GameCamera");
    world::VirtualCamera& view = viewNode.Add<world::VirtualCamera>({.priority = 10, .size = 6});
    scene::Node& blocker = Kept().CreateRoot("Blocker");
};

TEST_F(GamePageCameraTest, ContentFollowsTheFingerAndASlowDragStopsWhereItIsReleased) {
    Make();
    Down({300, 1100});
    MoveTo({400, 1100});
    MoveTo({400, 1000});
    EXPECT_NEAR(Position().x, -100 * UnitsPerPixel, 1e-4f);
    // Screen y grows down, the world's up: a finger moving up drags the view down.
    EXPECT_NEAR(Position().y, -100 * UnitsPerPixel, 1e-4f);
    Seconds(0.5);
    Up({400, 1000});
    const Vec2 released = Position();
    Seconds(1);
    EXPECT_EQ(Position(), released);
}

TEST_F(GamePageCameraTest, AFastDragGlidesOnForHalfASecondThenAPlainTapLaterDoesNotFlingTheView) {
    // Far bounds, so that the elastic pull does not hide a glide.
    GamePageCamera& controls = Make({.maxDistanceFromCenter = 100});
    DragRight(600, 6);
    Step();
    EXPECT_TRUE(controls.IsMomentumActive());
    const Vec2 released = Position();
    Seconds(0.25);
    EXPECT_LT(Position().x, released.x);
    Seconds(0.5);
    EXPECT_FALSE(controls.IsMomentumActive());

    Seconds(2);
    const Vec2 before = Position();
    Down({500, 1500});
    Up({500, 1500});
    Seconds(1);
    EXPECT_FALSE(controls.IsMomentumActive());
    EXPECT_NEAR(Position().x, before.x, 1e-5f);
    EXPECT_NEAR(Position().y, before.y, 1e-5f);
}

TEST_F(GamePageCameraTest, TheBlockerIsOnWhileADragHasMovedTheViewAndOffOnceTheFingerIsUp) {
    Make();
    Down({300, 1100});
    MoveTo({330, 1100});
    EXPECT_FALSE(blocker.ActiveSelf()) << "30 pixels are less than 0.3 world units";
    MoveTo({400, 1100});
    EXPECT_TRUE(blocker.ActiveSelf());
    Up({400, 1100});
    Step();
    EXPECT_FALSE(blocker.ActiveSelf());
}

TEST_F(GamePageCameraTest, TwoFingersPinchAboutThePointBetweenThemAndTheZoomStaysInItsRange) {
    Make({.orthographicSizeRange = {3, 8}});
    auto spread = [this](float halfWidth) {
        Step({input::PointerMove{.pointerId = 1, .position = {608 - halfWidth, 1104}},
              input::PointerMove{.pointerId = 2, .position = {608 + halfWidth, 1104}}});
    };
    Down({508, 1104}, 1);
    Down({708, 1104}, 2);
    spread(200);
    // Twice as far apart about a point 100 pixels right of the centre: half the size, and the world point
    // under the fingers stays under them.
    EXPECT_NEAR(view.Size(), 3, 1e-4f);
    EXPECT_NEAR(Position().x + 100 * UnitsPerPixel / 2, 100 * UnitsPerPixel, 1e-4f);
    spread(600);
    EXPECT_FLOAT_EQ(view.Size(), 3) << "beyond the range it snaps back in the same frame";
}

TEST_F(GamePageCameraTest, FingersOnOnePointAndFramesWithNoTimeLeaveTheCameraFinite) {
    GamePageCamera& controls = Make();
    Down({500, 1100}, 1);
    Down({500, 1100}, 2);
    MoveTo({600, 1100}, 1);
    MoveTo({500, 1100}, 1);
    MoveTo({700, 1100}, 2, TimeSpan(0));
    MoveTo({800, 1100}, 1, TimeSpan(0));
    Up({800, 1100}, 1);
    Up({700, 1100}, 2);
    Seconds(1);
    EXPECT_TRUE(std::isfinite(view.Size()));
    EXPECT_TRUE(std::isfinite(Position().x) && std::isfinite(Position().y));
    EXPECT_TRUE(std::isfinite(controls.MomentumVelocity().x) && std::isfinite(controls.MomentumVelocity().y));
}

TEST_F(GamePageCameraTest, TheWheelZoomsAboutThePointer) {
    Make({.orthographicSizeRange = {2, 9}});
    const Vec2 pointer{508 + 200, 1104};
    Step({input::Pinch{.center = pointer, .factor = 2}});
    EXPECT_FLOAT_EQ(view.Size(), 3);
    // The world point under the pointer stayed there: 200 pixels right of the centre at both zooms.
    EXPECT_NEAR(Position().x + 200 * 6 / 1104.0f * 0.5f, 200 * 6 / 1104.0f, 1e-3f);
    Step({input::Pinch{.center = pointer, .factor = 0.1f}});
    EXPECT_FLOAT_EQ(view.Size(), 9);
}

TEST_F(GamePageCameraTest, TouchesThatBeganWhileAnotherCameraWasLiveAreNeverFollowed) {
    Make();
    scene::Node& focus = Kept().CreateRoot("Focus");
    focus.Add<world::VirtualCamera>({.priority = 20, .size = 6});
    Step();
    Down({300, 1100});
    MoveTo({400, 1100});
    focus.SetActive(false);
    Step();
    MoveTo({500, 1100});
    MoveTo({600, 1100});
    EXPECT_EQ(Position(), Vec2(0, 0));
    Up({600, 1100});
    Down({300, 1100});
    MoveTo({400, 1100});
    EXPECT_LT(Position().x, 0);
}

TEST_F(GamePageCameraTest, WithNoFingerDownAViewBeyondTheBoundsIsPulledBackAndOneWithinIsNot) {
    Make({.maxDistanceFromCenter = 12});
    viewNode.SetLocalPosition({2, 3});
    Seconds(1);
    EXPECT_EQ(Position(), Vec2(2, 3));
    viewNode.SetLocalPosition({20, 0});
    Seconds(3);
    const float aspect = 1016.0f / 2208.0f;
    const Vec2 corner{Position().x + 6 * aspect, Position().y - 6};
    EXPECT_LT(Position().x, 20);
    EXPECT_NEAR(std::hypot(corner.x, corner.y), 12, 0.3f);
}

// The bounds hold from the world's origin, wherever the framing put the view.
TEST_F(GamePageCameraTest, TheBoundsAreMeasuredFromTheOriginAfterTheFramingMovedTheView) {
    GamePageCamera& controls = Make({.maxDistanceFromCenter = 10, .framedHalfWidth = 1});
    // One rectangle far below the origin, and nothing over the screen: the framing centres the view on it.
    controls.FrameIn({Rect::FromMinMax({-1, -8}, {1, -6})},
                     [] { return FramingArea{.free = Rect::FromMinMax({0, 0}, {1016, 2208})}; });
    Seconds(3);
    const float aspect = 1016.0f / 2208.0f;
    const Vec2 corner{Position().x + 6 * aspect, Position().y - 6};
    EXPECT_NEAR(std::hypot(corner.x, corner.y), 10, 0.3f) << "pulled back toward the origin";
}

TEST_F(GamePageCameraTest, AtTheOpeningZoomEveryShipCanBeFramedOnTheNarrowestPortraitScreenAndStayThere) {
    const float size = GamePageStartSize;
    view.SetSize(size);
    Make();
    const float aspect = 1016.0f / 2208.0f;
    const float half = ships::ShipArtSize / 2;
    for (const ships::ShipLook& look : ships::ShipLooks) {
        // The view nearest the origin that shows the whole ship.
        const float x = look.position.x > 0 ? std::max(0.0f, look.position.x + half - size * aspect)
                                            : std::min(0.0f, look.position.x - half + size * aspect);
        const float y = look.position.y > 0 ? std::max(0.0f, look.position.y + half - size)
                                            : std::min(0.0f, look.position.y - half + size);
        viewNode.SetLocalPosition({x, y});
        Seconds(0.5);
        EXPECT_NEAR(Position().x, x, 1e-3f) << look.id;
        EXPECT_NEAR(Position().y, y, 1e-3f) << look.id;
    }
    // The ships are easy to hit there: the tap area is at least 130 of the canvas's 2208 units high.
    EXPECT_GE(ships::ShipTapAreaSize / (2 * size) * 2208, 130);
}

// Whatever the screen's shape, the opening view shows the whole fleet across: it zooms out on a narrow screen,
// frames again when the shape changes, and keeps the player's zoom in between.
TEST_F(GamePageCameraTest, TheOpeningViewFramesTheFleetAcrossOnEveryScreenShape) {
    const float half = GamePageFramedHalfWidth;
    Make({.orthographicSizeRange = {3.5f, 25}, .framedHalfWidth = half});
    Step();
    EXPECT_NEAR(view.Size(), half * 2208 / 1016, 1e-3f);
    EXPECT_GE(ships::ShipTapAreaSize / (2 * view.Size()) * 2208, kit::theme::MinTouch) << "every ship an easy tap";
    Step({input::Resize{.width = 1656, .height = 2208}});
    Step();
    EXPECT_NEAR(view.Size(), half * 2208 / 1656, 1e-3f);
    for (const ships::ShipLook& look : ships::ShipLooks)
        EXPECT_LE(std::abs(look.position.x) + ships::ShipArtSize / 2, half) << look.id;
    Step({input::Pinch{.center = {828, 1104}, .factor = 2}});
    const float pinched = view.Size();
    EXPECT_LT(pinched, half * 2208 / 1656);
    Seconds(0.5);
    EXPECT_EQ(view.Size(), pinched) << "the player's zoom stays until the screen changes";
    Step({input::Resize{.width = 8000, .height = 2208}});
    Step();
    EXPECT_EQ(view.Size(), 6) << "never in closer than the size it was made with";
}

}  // namespace
}  // namespace px::presentation::camera
