/*
 * Drives the game one frame at a time: a step delivers its events, then runs a frame unless the
 * engine is paused, and quit requests wait until that frame is over. Pause, focus, quit and size
 * events take effect during delivery, while other input is collected for the frame's input state.
 * The frame fixes its times first, opens the scheduler, scenes and input with them, then walks the
 * stages in enum order. Flags such as paused_, inStep_ and quit_ carry state between these
 * methods, so their order matters.
 */
#include "engine/app/engine.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace px::app {

namespace {

// Merges several lambdas into one callable, so that std::visit picks a handler by the event's
// type.
template <typename... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};

}  // namespace

// Members initialize in the order the class declares them, so the logger, random source and
// scheduler exist before runtime_ takes their raw pointers. The scene manager receives this while
// tweens_ and input_ are not yet built, so its constructor must not use them.
Engine::Engine(EngineSettings settings)
    : clock_(settings.clock ? std::move(settings.clock) : std::make_shared<SimulatedClock>()),
      logger_(settings.logger ? std::move(settings.logger) : std::make_shared<StderrLogger>()),
      random_(settings.seed),
      scheduler_(std::make_unique<tasks::Scheduler>()),
      runtime_(Runtime{.logger = logger_.get(), .scheduler = scheduler_.get(), .random = &random_}),
      seed_(settings.seed),
      scenes_(std::make_unique<scene::SceneManager>(this)),
      tweens_(std::make_unique<animation::TweenRunner>(
          animation::TweenRunner::Settings{.capacity = settings.tweenCapacity})),
      width_(settings.width),
      height_(settings.height) {}

// The scenes go first, with their components' routines, while the tweens they may start as they are disabled
// still have a runner; then the tweens, which end without their callbacks; then what still waits on the scheduler;
// all while the runtime still logs to this engine's logger.
Engine::~Engine() {
    scenes_.reset();
    tweens_.reset();
    scheduler_.reset();
}

void Engine::SetTimeScale(float scale) {
    // NaN would pass the comparison with 0, hence the separate finite check.
    if (!std::isfinite(scale) || scale < 0)
        throw std::invalid_argument(fmt::format("The time scale must be finite and at least 0, not {}", scale));
    // A change made during a frame shows in the deltas of the next one, since RunFrame computes
    // them before the stages.
    timeScale_ = scale;
}

rx::Subscription Engine::OnStage(Stage stage, std::function<void()> handler) {
    return stages_.at(static_cast<size_t>(stage)).Add(std::move(handler));
}

rx::Subscription Engine::OnPause(std::function<void(bool paused)> handler) {
    return pauseHooks_.Add(std::move(handler));
}

rx::Subscription Engine::OnFocus(std::function<void(bool focused)> handler) {
    return focusHooks_.Add(std::move(handler));
}

rx::Subscription Engine::OnQuit(std::function<void()> handler) {
    return quitHooks_.Add(std::move(handler));
}

void Engine::Quit() {
    quitRequested_ = true;
    // Inside a step the flag alone is set, and Step calls Finish once the frame is done.
    if (!inStep_) Finish();
}

bool Engine::Step(Host& host) {
    // PollEvents appends, so last step's events must go first.
    hostEvents_.clear();
    host.PollEvents(hostEvents_);
    return Step(hostEvents_);
}

void Engine::Run(Host& host) {
    while (Step(host)) host.WaitForNextFrame();
}

bool Engine::Step(std::span<const input::InputEvent> events) {
    if (inStep_) throw std::logic_error("Engine::Step was called from inside a step");
    if (quit_) return false;
    inStep_ = true;
    const TimeSpan realNow = clock_->RealTime();
    frameEvents_.clear();
    // Tested before the events are delivered: after a long background stay paused_ is still true
    // here, so the resume event is not doubled by a made-up pause.
    if (!paused_ && lastFrameReal_ && realNow - *lastFrameReal_ > LongGap) {
        SetPaused(true);
        SetPaused(false);
    }
    for (const input::InputEvent& event : events) Deliver(event);
    // Checked after delivery, so a resume in this batch runs a frame at once and a pause
    // suppresses it.
    if (!paused_) RunFrame(realNow);
    inStep_ = false;
    // inStep_ is already false here, so a quit handler that calls Step gets false instead of an
    // exception.
    if (quitRequested_) Finish();
    return !quit_;
}

void Engine::Deliver(const input::InputEvent& event) {
    std::visit(Overloaded{
                   [this](const input::Pause& pause) { SetPaused(pause.paused); },
                   [this](const input::Focus& focus) {
                       if (focused_ == focus.focused) return;
                       focused_ = focus.focused;
                       focusHooks_.Call("Focus", focused_);
                   },
                   [this](const input::Quit&) { quitRequested_ = true; },
                   [this](const input::Resize& resize) {
                       // An empty size keeps the last usable one.
                       if (resize.width <= 0 || resize.height <= 0) return;
                       width_ = resize.width;
                       height_ = resize.height;
                   },
                   // What the player did in the background does not count.
                   [this, &event](const auto&) {
                       if (!paused_) frameEvents_.push_back(event);
                   },
               },
               event);
}

void Engine::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    // Touch events are dropped while paused, so a finger lifted in the background would otherwise
    // seem to stay down.
    if (paused) input_.CancelTouches();
    pauseHooks_.Call("Pause", paused);
}

void Engine::RunFrame(TimeSpan realNow) {
    // The first frame has no predecessor and gets 0; a clock that steps back also gives 0 rather
    // than a negative delta.
    const TimeSpan elapsed = lastFrameReal_ ? std::max(realNow - *lastFrameReal_, TimeSpan()) : TimeSpan();
    lastFrameReal_ = realNow;
    // With a scale of 0.5, a frame after 0.1 s gets deltas of 0.1 and 0.05; after 2 s the step is
    // cut to about 0.333 and the scaled delta is about 0.167.
    const auto step = static_cast<float>(std::min(elapsed.TotalSeconds(), FrameTime::MaxDeltaSeconds));
    time_.unscaledDelta = step;
    time_.delta = step * timeScale_;
    time_.timeScale = timeScale_;
    time_.time += time_.delta;
    time_.unscaledTime += time_.unscaledDelta;
    time_.realTime = realNow;
    time_.utcNow = clock_->UtcNow();
    time_.localNow = clock_->LocalNow();
    ++time_.frameCount;

    // The scheduler, scenes and input must all have this frame's values before the first stage's
    // hooks run.
    scheduler_->BeginFrame({.frameCount = time_.frameCount,
                            .deltaTime = time_.delta,
                            .unscaledDeltaTime = time_.unscaledDelta,
                            .realTime = realNow,
                            .timeScale = timeScale_});
    scenes_->BeginFrame(time_);
    input_.BeginFrame(frameEvents_);
    for (int stage = 0; stage < StageCount; ++stage) RunStage(static_cast<Stage>(stage));
    stage_.reset();
}

void Engine::RunStage(Stage stage) {
    stage_ = stage;
    switch (stage) {
        case Stage::SceneLoads: scenes_->FinishLoads(); break;
        case Stage::Starts: scenes_->RunStarts(); break;
        case Stage::Update: scenes_->RunUpdates(); break;
        case Stage::Tasks: scheduler_->RunPoint(tasks::FramePoint::Update); break;
        case Stage::Tweens: tweens_->Update(time_.delta, time_.unscaledDelta); break;
        case Stage::PostLateUpdate: scheduler_->RunPoint(tasks::FramePoint::PostLateUpdate); break;
        case Stage::EndOfFrame: scheduler_->RunPoint(tasks::FramePoint::EndOfFrame); break;
        case Stage::LateUpdate: scenes_->RunLateUpdates(); break;
        case Stage::Destroy: scenes_->DestroyPending(); break;
        // Stages without a case, such as GameTick or Draw, consist of their hooks alone.
        default: break;
    }
    stages_[static_cast<size_t>(stage)].Call(StageName(stage));
    if (stage == Stage::CameraUpdated) scheduler_->RunPoint(tasks::FramePoint::LateUpdate);
}

void Engine::Finish() {
    if (quit_) return;
    // Set before the handlers run, so a handler that calls Quit returns here at once and they are
    // not called twice.
    quit_ = true;
    quitHooks_.Call("Quit");
}

}  // namespace px::app
