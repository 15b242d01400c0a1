#include "game/presentation/camera/game_page_camera_rig.h"

#include <string>

#include "common/cameras/set_reactive_camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/kit/theme.h"
#include "game/presentation/camera/ui_world_view.h"

namespace px::presentation::camera {

namespace {

// Above every page and pop-up canvas, so that nothing under a dragging finger takes the press.
constexpr int DragBlockerSortingOrder = 1000;
// Above the page's camera (10) and the ship pop-up's (30). The target's framing lifts it above the dialogue box;
// the ships' shows the extractors' orbit.
constexpr std::array<int, 3> TutorialFocusPriorities{45, 41, 40};
constexpr std::array<float, 3> TutorialFocusSizes{10.4f, 8.5f, 7.0f};
constexpr std::array<Vec2, 3> TutorialFocusPositions{Vec2{0, -2.4f}, Vec2{0, -0.5f}, Vec2{0.67f, -4.85f}};

}  // namespace

GamePageCameraRig BuildGamePageCameraRig(scene::Scene& scene, const GamePageCameraRigSettings& settings) {
    GamePageCameraRig rig;
    scene::Node& cameraNode = scene.CreateRoot("GameCamera");
    auto& camera = cameraNode.Add<world::Camera2D>({.size = settings.startSize, .background = kit::theme::SpaceTop});
    rig.camera = scene::Ref(camera);
    rig.brain = scene::Ref(cameraNode.Add<world::CameraBrain>({.blendSeconds = 0.6f}));
    cameraNode.Add<UiWorldView>({.ui = &settings.ui, .camera = rig.camera});
    // The one game camera: a rig built again (the game restarted) takes the last one's place.
    if (settings.cameraAsset) {
        cameraNode.Add<cameras::SetReactiveCamera>(
            {.reactiveCamera = settings.cameraAsset, .cameraToSet = rig.camera, .destroyExisting = true});
    }

    scene::Node& page = scene.CreateRoot("GamePageVirtualCamera");
    page.SetLocalPosition(settings.startPosition);
    rig.pageCamera = scene::Ref(page.Add<world::VirtualCamera>({.priority = 10, .size = settings.startSize}));

    for (size_t i = 0; i < rig.tutorialFocus.size(); ++i) {
        const std::string name(GamePageCameraRig::TutorialFocusNames[i]);
        scene::Node& gate = scene.CreateRoot(name + "Gate");
        rig.tutorialFocusGates[i] = scene::Ref(gate);
        scene::Node& focus = gate.AddChild(name);
        rig.tutorialFocus[i] = scene::Ref(
            focus.Add<world::VirtualCamera>({.priority = TutorialFocusPriorities[i], .size = TutorialFocusSizes[i]}));
        focus.SetLocalPosition(TutorialFocusPositions[i]);
        focus.SetActive(false);
    }

    scene::Node& blockerCanvas = scene.CreateRoot("DragBlockerCanvas");
    blockerCanvas.Add<ui::Canvas>({.system = settings.ui, .sortingOrder = DragBlockerSortingOrder});
    scene::Node& blocker = ui::AddChild(blockerCanvas, "DragBlocker", ui::RectTransform::Stretch());
    blocker.Add<ui::Blocker>();
    blocker.SetActive(false);
    rig.dragBlocker = scene::Ref(blocker);

    GamePageCamera::Settings controls = settings.controls;
    controls.virtualCamera = rig.pageCamera;
    controls.camera = settings.cameraAsset;
    controls.isDraggingRaycastBlocker = rig.dragBlocker;
    rig.controls = scene::Ref(scene.CreateRoot("GamePageCamera").Add<GamePageCamera>(std::move(controls)));
    return rig;
}

}  // namespace px::presentation::camera
