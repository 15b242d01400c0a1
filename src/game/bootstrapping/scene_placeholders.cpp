#include "game/bootstrapping/scene_placeholders.h"

#include "common/scene_management/load_pop_up_button.h"
#include "common/scene_management/scene_root.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/bootstrapping/bootstrap_project_scenes.h"
#include "game/kit/button.h"
#include "game/kit/theme.h"

namespace px::game {

void RegisterScenePlaceholders(scene::SceneManager& scenes) {
    for (std::string_view name : BootstrapProjectScenes::SceneNames()) {
        if (scenes.IsRegistered(name)) continue;
        scenes.Register(std::string(name), [name = std::string(name)](scene::Scene& scene) {
            scene.CreateRoot(name).Add<scene_management::SceneRoot>();
        });
    }
}

void RegisterInitialPage(scene::SceneManager& scenes, ui::UiSystem& ui, InitialPageSettings settings) {
    scenes.Register(std::string(BootstrapProjectScenes::InitialPageName), [&ui, settings](scene::Scene& scene) {
        scene::Node& root = scene.CreateRoot(std::string(BootstrapProjectScenes::InitialPageName));
        root.Add<scene_management::SceneRoot>();
        // Over the content's own canvas.
        root.Add<ui::Canvas>({.system = ui, .sortingOrder = 1});
        root.Add<SceneContent>({.sceneName = settings.content});
        // Beside the content's counter, clear of its title.
        kit::ButtonParts open =
            kit::Button(root, {.name = "SettingsButton",
                               .icon = "icon-settings",
                               .rect = ui::RectTransform::At({1, 1}, {-kit::theme::Margin - 65, -334}, {130, 130})});
        open.node.Add<scene_management::LoadPopUpButton>(
            {.model = {.asset = settings.settings.loader},
             .popUpSceneController = settings.settings.popUpSceneController,
             .button = scene::Ref(open.button)});
    });
}

void SceneContent::OnEnabled() {
    if (!Scenes().IsLoaded(settings_.sceneName) && !Scenes().IsLoading(settings_.sceneName)) {
        Scenes().Load(settings_.sceneName);
    }
}

void SceneContent::OnDestroyed() {
    if (Scenes().IsLoaded(settings_.sceneName) || Scenes().IsLoading(settings_.sceneName)) {
        Scenes().Unload(settings_.sceneName);
    }
}

}  // namespace px::game
