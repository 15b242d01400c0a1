#include "game/bootstrapping/scene_placeholders.h"

#include "common/scene_management/scene_root.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/bootstrapping/bootstrap_project_scenes.h"

namespace px::game {

void RegisterScenePlaceholders(scene::SceneManager& scenes) {
    for (std::string_view name : BootstrapProjectScenes::SceneNames()) {
        if (scenes.IsRegistered(name)) continue;
        // The builder holds its own string, because it can run long after the loop's string_view
        // is gone.
        scenes.Register(std::string(name), [name = std::string(name)](scene::Scene& scene) {
            scene.CreateRoot(name).Add<scene_management::SceneRoot>();
        });
    }
}

}  // namespace px::game
