#pragma once

#include <chrono>

namespace px::sdl {

// Holds the frame rate at a cap by sleeping, never by spinning. With vsync the present has already waited for the
// screen, so it sleeps only when a frame came clearly early (a minimised window, a driver that ignores vsync).
class FramePacer {
public:
    explicit FramePacer(bool vsync, double framesPerSecond = 60);

    // Call once a frame, after presenting.
    void Wait();

private:
    using Clock = std::chrono::steady_clock;

    bool vsync_;
    Clock::duration interval_;
    Clock::time_point frameStart_;
};

}  // namespace px::sdl
