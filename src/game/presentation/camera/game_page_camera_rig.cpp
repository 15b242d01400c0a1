#include "game/presentation/camera/game_page_camera_rig.h"

#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/kit/theme.h"
#include "game/presentation/camera/ui_world_view.h"

namespace px::presentation::camera {

namespace {

// Above every page and pop-up canvas, so that nothing under a dragging finger takes the press.
constexpr int DragBlockerSortingOrder = 1000;

}  // namespace

GamePageCameraRig BuildGamePageCameraRig(scene::Scene& scene, const GamePageCameraRigSettings& settings) {
    GamePageCameraRig rig;
    scene::Node& cameraNode = scene.CreateRoot("GameCamera");
    auto& camera = cameraNode.Add<world::Camera2D>({.size = settings.startSize, .background = kit::theme::SpaceTop});
    rig.camera = scene::Ref(camera);
    rig.brain = scene::Ref(cameraNode.Add<world::CameraBrain>({.blendSeconds = 0.6f}));
    cameraNode.Add<UiWorldView>({.ui = &settings.ui, .camera = rig.camera});
    if (settings.cameraAsset) settings.cameraAsset->SetValue(rig.camera);

    scene::Node& page = scene.CreateRoot("GamePageVirtualCamera");
    page.SetLocalPosition(settings.startPosition);
    rig.pageCamera = scene::Ref(page.Add<world::VirtualCamera>({.priority = 10, .size = settings.startSize}));

    for (size_t i = 0; i < rig.tutorialFocus.size(); ++i) {
        scene::Node& focus = scene.CreateRoot(std::string(GamePageCameraRig::TutorialFocusNames[i]));
        rig.tutorialFocus[i] =
            scene::Ref(focus.Add<world::VirtualCamera>({.priority = 40, .size = settings.startSize}));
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
