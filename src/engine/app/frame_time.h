#pragma once

#include <cstdint>

#include "core/time/date_time.h"
#include "core/time/time_span.h"

namespace px::app {

// The clocks as one frame sees them; the Engine fills it at the start of each frame.
struct FrameTime {
    // The longest step a frame takes, however long it really took.
    static constexpr double MaxDeltaSeconds = 1.0 / 3.0;

    // The frame's step in seconds, clamped to MaxDeltaSeconds and multiplied by the time scale (which may be 0).
    float delta = 0;
    // The same step clamped but not scaled, for what must move while the game is paused.
    float unscaledDelta = 0;
    float timeScale = 1;
    // Sums of the deltas since the engine started.
    double time = 0;
    double unscaledTime = 0;
    // Monotonic real time, which runs on through the background and device sleep.
    TimeSpan realTime;
    // The wall clock, in UTC and in the local zone.
    DateTime utcNow;
    DateTimeOffset localNow;
    // Counts the frames that ran, starting at 1 for the first.
    int64_t frameCount = 0;
};

}  // namespace px::app
