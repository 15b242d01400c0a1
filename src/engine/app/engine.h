#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/log/log.h"
#include "core/random/random.h"
#include "core/runtime.h"
#include "core/rx/subscription.h"
#include "core/tasks/scheduler.h"
#include "engine/animation/tween_runner.h"
#include "engine/app/clock.h"
#include "engine/app/frame_time.h"
#include "engine/app/hook_list.h"
#include "engine/app/host.h"
#include "engine/app/stage.h"
#include "engine/input/input_event.h"
#include "engine/input/input_state.h"
#include "engine/scene/scene_manager.h"

namespace px::app {

struct EngineSettings {
    // Null means a SimulatedClock.
    std::shared_ptr<Clock> clock;
    // Null means the standard error logger.
    std::shared_ptr<Logger> logger;
    // Seeds the random source, so that a seed and the same input give the same game.
    uint64_t seed = 0;
    // Room for this many tweens before the runner grows.
    int tweenCapacity = 800;
    // The drawable area in pixels until the first Resize event.
    int width = 1016;
    int height = 2208;
};

// The frame loop and what it owns: the clocks, the logger, the random seed, the input of the frame and the loaded
// scenes. It installs itself in the runtime for its lifetime; build one at a time (one after another is fine).
//
// Each Step runs at most one frame. It first delivers the focus and pause events, synchronously; in the
// background (paused) no frame runs until the resume. A gap longer than LongGap since the last frame (a
// suspended laptop) is delivered as a pause and a resume. Then the frame passes the stages in order (see Stage).
// A quit, by event or by Quit(), lets the current frame finish, then calls the quit handlers and stops.
//
// The engine's task scheduler is installed in the runtime; its frame begins before the Input stage and its points
// run at Update at the Tasks stage (waits, then per-frame streams, which covers the Streams and Routines places),
// LateUpdate after the CameraUpdated hooks, PostLateUpdate and EndOfFrame at their stages.
class Engine {
public:
    static constexpr TimeSpan LongGap = TimeSpan(5 * TimeSpan::TicksPerSecond);

    explicit Engine(EngineSettings settings = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // Runs one frame with these events at the clock's current time (the first frame's delta is 0). Returns false
    // once the engine has quit. Throws std::logic_error when called from inside a step.
    bool Step(std::span<const input::InputEvent> events);
    // Polls the host's events and runs one frame.
    bool Step(Host& host);
    // Steps and waits for the host's next frame until quit.
    void Run(Host& host);
    // Ends the engine after the current step's frame (at once when called between steps).
    void Quit();
    bool HasQuit() const { return quit_; }

    // Registers work at a fixed place of every frame, after the work registered there before; it runs until the
    // subscription is disposed.
    rx::Subscription OnStage(Stage stage, std::function<void()> handler);
    // With true when the application goes to the background, false when it comes back.
    rx::Subscription OnPause(std::function<void(bool paused)> handler);
    rx::Subscription OnFocus(std::function<void(bool focused)> handler);
    // After the last frame.
    rx::Subscription OnQuit(std::function<void()> handler);

    scene::SceneManager& Scenes() { return *scenes_; }
    // The frame's tweens, stepped at the Tweens stage with the scaled and the unscaled delta.
    animation::TweenRunner& Tweens() { return *tweens_; }
    const input::InputState& Input() const { return input_; }
    const FrameTime& Time() const { return time_; }
    Clock& GetClock() const { return *clock_; }
    Logger& GetLogger() const { return *logger_; }
    uint64_t Seed() const { return seed_; }
    // The game's one random source, seeded with Seed(); also reachable through the runtime.
    Random& GetRandom() { return random_; }
    tasks::Scheduler& Scheduler() { return *scheduler_; }

    float TimeScale() const { return timeScale_; }
    // Throws std::invalid_argument for a negative or non-finite scale; 0 stops scaled time.
    void SetTimeScale(float scale);

    bool Paused() const { return paused_; }
    bool Focused() const { return focused_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The stage that is running, or none between frames.
    std::optional<Stage> CurrentStage() const { return stage_; }

private:
    void Deliver(const input::InputEvent& event);
    void SetPaused(bool paused);
    void RunFrame(TimeSpan realNow);
    void RunStage(Stage stage);
    void Finish();

    std::shared_ptr<Clock> clock_;
    std::shared_ptr<Logger> logger_;
    Random random_;
    std::unique_ptr<tasks::Scheduler> scheduler_;
    RuntimeScope runtime_;
    uint64_t seed_;
    std::unique_ptr<scene::SceneManager> scenes_;
    std::unique_ptr<animation::TweenRunner> tweens_;
    input::InputState input_;
    FrameTime time_;
    std::array<HookList<>, StageCount> stages_;
    HookList<bool> pauseHooks_;
    HookList<bool> focusHooks_;
    HookList<> quitHooks_;
    std::vector<input::InputEvent> frameEvents_;
    std::vector<input::InputEvent> hostEvents_;
    std::optional<TimeSpan> lastFrameReal_;
    std::optional<Stage> stage_;
    float timeScale_ = 1;
    int width_;
    int height_;
    bool paused_ = false;
    bool focused_ = true;
    bool quitRequested_ = false;
    bool quit_ = false;
    bool inStep_ = false;
};

}  // namespace px::app
