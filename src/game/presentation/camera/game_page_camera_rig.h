#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "common/cameras/camera_reactive_asset.h"
#include "engine/math/rect.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_system.h"
#include "engine/world/camera_2d.h"
#include "engine/world/camera_brain.h"
#include "engine/world/virtual_camera.h"
#include "game/presentation/camera/game_page_camera.h"

namespace px::presentation::camera {

// The game page's camera rig: the engine camera with its brain, the page's virtual camera that the fingers move,
// the blocker that a drag switches on over the whole screen, and the focus cameras a tutorial switches on (each
// off until then, above the page's camera when on; the target's above the others). Each focus camera hangs under
// a gate of its own, which the tutorial closes for good once it is done with that camera.
struct GamePageCameraRig {
    static constexpr std::array<std::string_view, 3> TutorialFocusNames{"TutorialFocusTarget", "TutorialFocusShips",
                                                                        "TutorialFocusMothership"};

    scene::Ref<world::Camera2D> camera;
    scene::Ref<world::CameraBrain> brain;
    scene::Ref<world::VirtualCamera> pageCamera;
    scene::Ref<GamePageCamera> controls;
    scene::Ref<scene::Node> dragBlocker;
    std::array<scene::Ref<world::VirtualCamera>, 3> tutorialFocus;
    std::array<scene::Ref<scene::Node>, 3> tutorialFocusGates;
};

// Where the page opens: the target, the strike ship above it and the bottom row, clear of the bars that cover
// about a ninth of the screen at the top and at the bottom; every ship an easy tap.
inline constexpr Vec2 GamePageStartPosition{0, 2.1f};
inline constexpr float GamePageStartSize = 10.2f;
// The whole fleet around the crystal on a screen of any shape: the side ships stand 9.5 units from the centre and
// their art reaches 1.2 beyond. The zoom range and the bounds let the player zoom out that far and stay there: the
// bounds hold from the world's origin, and a view framed a few units above or below it, zoomed out to the range's
// end on the narrowest screen, keeps its far corner within them.
inline constexpr float GamePageFramedHalfWidth = 10.9f;

struct GamePageCameraRigSettings {
    ui::UiSystem& ui;
    // Filled with the rig's camera.
    std::shared_ptr<cameras::CameraReactiveAsset> cameraAsset;
    Vec2 startPosition = GamePageStartPosition;
    float startSize = GamePageStartSize;
    GamePageCamera::Settings controls{
        .orthographicSizeRange = {3.5f, 25}, .maxDistanceFromCenter = 34, .framedHalfWidth = GamePageFramedHalfWidth};
};

GamePageCameraRig BuildGamePageCameraRig(scene::Scene& scene, const GamePageCameraRigSettings& settings);

}  // namespace px::presentation::camera
