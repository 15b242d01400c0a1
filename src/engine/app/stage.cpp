/*
 * Gives a stage's name, which labels errors from its hooks, by using the enum value as an index.
 */
#include "engine/app/stage.h"

namespace px::app {

std::string_view StageName(Stage stage) {
    // Keep the names in enum order; a forgotten last one would compile and leave an empty name.
    static constexpr std::array<std::string_view, StageCount> names = {
        "Input",          "SceneLoads", "Starts",  "Update",    "GameTick",   "Tasks",  "Streams",
        "Routines",       "Tweens",     "Clips",   "Particles", "LateUpdate", "Camera", "CameraUpdated",
        "PostLateUpdate", "EndOfFrame", "Destroy", "Layout",    "Draw"};
    return names.at(static_cast<size_t>(stage));
}

}  // namespace px::app
