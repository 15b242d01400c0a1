#pragma once

#include <string_view>

#include "engine/render/graphics.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_system.h"
#include "engine/world/world.h"
#include "game/presentation/sounds/game_sounds.h"

namespace px::presentation {

// What a test scene may use. A test scene shows one part of the game on its own, over state it makes itself, with
// no start-up: playtest opens it with --scene, so that the part can be played, inspected and pictured alone.
// Their names start with "t_".
struct TestSceneContext {
    scene::SceneManager& scenes;
    ui::UiSystem& ui;
    world::World& world;
    render::Graphics& graphics;
    const GameSounds& sounds;
};

inline constexpr std::string_view TestScenePrefix = "t_";

}  // namespace px::presentation
