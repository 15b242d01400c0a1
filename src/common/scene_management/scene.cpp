/*
 * Validates a descriptor's settings once, at construction, which lets ShouldBeLoaded dereference
 * the flag without a null check.
 */
#include "common/scene_management/scene.h"

#include <stdexcept>

namespace px::scene_management {

Scene::Scene(const scene::SceneManager& engineScenes, Settings settings)
    : engineScenes_(&engineScenes), settings_(std::move(settings)) {
    if (settings_.sceneName.empty()) throw std::invalid_argument("A managed scene needs a name");
    // Tested after the name, so that the message can identify the scene.
    if (!settings_.shouldBeLoaded) {
        throw std::invalid_argument(fmt::format("Scene {} needs a should-be-loaded flag", settings_.sceneName));
    }
}

}  // namespace px::scene_management
