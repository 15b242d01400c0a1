/*
 * Gives tests a complete runtime whose time moves only when they say so. Begin opens a frame with
 * chosen clock values and RunPoints runs its frame points in order; Frame does both, and a test
 * that must start work between the two calls them separately.
 */
#pragma once

#include <string>
#include <vector>

#include "core/log/log.h"
#include "core/random/random.h"
#include "core/runtime.h"
#include "core/tasks/scheduler.h"

namespace px::tasks::testing {

// Collects what was logged.
class LogRecorder final : public Logger {
public:
    void Write(LogLevel level, std::string_view message) override {
        if (level == LogLevel::Error) errors.emplace_back(message);
        if (level == LogLevel::Warning) warnings.emplace_back(message);
    }
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

// A scheduler and a random source installed for the test, as the engine installs its own; the scheduler is stepped
// by hand one frame at a time.
class FrameLoop {
public:
    FrameLoop() : runtime_({.logger = &log, .scheduler = &scheduler, .random = &random}) {}

    // The three times are independent inputs: delta is the unscaled step, and deltaTime is derived
    // from it. With delta 0.1 and timeScale 2, deltaTime is 0.2, while real time advances by
    // realStep alone. The first frame is number 1.
    void Begin(float delta = 1.0f / 60, float timeScale = 1, TimeSpan realStep = TimeSpan::FromSeconds(1.0 / 60)) {
        real_ += realStep;
        scheduler.BeginFrame({.frameCount = ++frame_,
                              .deltaTime = delta * timeScale,
                              .unscaledDeltaTime = delta,
                              .realTime = real_,
                              .timeScale = timeScale});
    }
    void RunPoints() {
        for (FramePoint point :
             {FramePoint::Update, FramePoint::LateUpdate, FramePoint::PostLateUpdate, FramePoint::EndOfFrame}) {
            scheduler.RunPoint(point);
        }
    }
    void Frame(float delta = 1.0f / 60, float timeScale = 1, TimeSpan realStep = TimeSpan::FromSeconds(1.0 / 60)) {
        Begin(delta, timeScale, realStep);
        RunPoints();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    LogRecorder log;
    Scheduler scheduler;
    Random random{1};

private:
    // Declared after the log, scheduler and random source it points to, so it is built after them
    // and destroyed before them.
    RuntimeScope runtime_;
    int64_t frame_ = 0;
    TimeSpan real_;
};

}  // namespace px::tasks::testing
