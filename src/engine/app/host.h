#pragma once

#include <vector>

#include "engine/input/input_event.h"

namespace px::render {
class RenderDevice;
}

namespace px::app {

// What a platform gives the frame loop: a window (or none), its events and its pace.
class Host {
public:
    virtual ~Host() = default;

    // Appends the events that arrived since the last call.
    virtual void PollEvents(std::vector<input::InputEvent>& events) = 0;
    // Null when nothing is drawn.
    virtual render::RenderDevice* Renderer() = 0;
    // Returns when the next frame is due: after vsync, or after sleeping to the frame cap. Never busy-waits.
    virtual void WaitForNextFrame() = 0;
};

}  // namespace px::app
