/*
 * Sleeps away what is left of each frame, counted from the start that the constructor or the
 * previous Wait set.
 */
#include "platform/sdl/frame_pacer.h"

#include <thread>

namespace px::sdl {

FramePacer::FramePacer(bool vsync, double framesPerSecond)
    : vsync_(vsync),
      interval_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond))),
      frameStart_(Clock::now()) {}

void FramePacer::Wait() {
    const Clock::time_point now = Clock::now();
    const Clock::time_point due = frameStart_ + interval_;
    if (vsync_) {
        // At 60 frames a second the interval is about 16.7 ms, so only a frame under 12.5 ms
        // sleeps.
        if (now < frameStart_ + interval_ * 3 / 4) std::this_thread::sleep_until(due);
        frameStart_ = Clock::now();
        return;
    }
    if (now < due) {
        std::this_thread::sleep_until(due);
        // Counting from the deadline rather than the wake-up keeps the average rate exact.
        frameStart_ = due;
    } else {
        // A late frame starts afresh, so that lost time is not made up by a burst of short frames.
        frameStart_ = now;
    }
}

}  // namespace px::sdl
