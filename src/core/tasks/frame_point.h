#pragma once

#include <cstdint>

namespace px::tasks {

// The points of one frame at which suspended work resumes, in the order the frame passes them. A yield to a later
// point resumes in the same frame; a yield to the point that is running resumes in the next frame.
enum class FramePoint : uint8_t {
    Update,          // after the components' updates and the game tick
    LateUpdate,      // after the components' late updates and the camera rig
    PostLateUpdate,  // right after the late update; the action queues take their frame's batch here
    EndOfFrame,      // the last point, before deferred destruction, layout and drawing
};

inline constexpr int FramePointCount = 4;

}  // namespace px::tasks
