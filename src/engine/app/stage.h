#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace px::app {

// The fixed places of one frame, in the order the frame passes them. Focus and pause events come before all of
// them. What the Engine does itself at a stage runs before the hooks registered there.
enum class Stage : uint8_t {
    Input,       // the engine builds the touch list first; then the UI event system
    SceneLoads,  // the engine finishes the loads and unloads asked for in earlier frames
    Starts,      // the engine runs the pending Starts
    Update,      // the engine runs the components' updates
    GameTick,    // the game's own tick
    Tasks,       // task polls and delays; the task scheduler's Update point
    Streams,     // per-frame streams
    Routines,    // component routines
    Tweens,
    Clips,
    Particles,
    LateUpdate,      // the engine runs the components' late updates
    Camera,          // the camera rig moves the camera
    CameraUpdated,   // then tells who follows it; the task scheduler's LateUpdate point comes after
    PostLateUpdate,  // the task scheduler's PostLateUpdate point
    EndOfFrame,      // the task scheduler's EndOfFrame point
    Destroy,         // the engine frees what was destroyed during the frame
    Layout,
    Draw,
};

inline constexpr int StageCount = static_cast<int>(Stage::Draw) + 1;

std::string_view StageName(Stage stage);

}  // namespace px::app
