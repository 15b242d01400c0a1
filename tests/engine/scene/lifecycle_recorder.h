/*
 * Shared equipment for the scene tests: a component that records its callbacks, a logger that
 * keeps messages, and an engine run by hand on a simulated clock. A test fixture derives from
 * EngineFixture, adds recorders to nodes, calls Step for each frame and reads what happened from
 * the journal.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/log/log.h"
#include "engine/app/clock.h"
#include "engine/app/engine.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace px::testing {

// Writes "name.Event" for every lifecycle call; `on` lets a test act from inside one.
class Recorder : public scene::Component {
public:
    struct Settings {
        std::string name;
        // Not owned, and has to outlive the component, which writes to it up to Destroyed. Null
        // records nothing.
        std::vector<std::string>* journal = nullptr;
        std::function<void(Recorder&, std::string_view event)> on;
    };
    explicit Recorder(Settings settings) : settings_(std::move(settings)) {}

    const std::string& Name() const { return settings_.name; }
    std::function<void(Recorder&, std::string_view event)>& On() { return settings_.on; }

protected:
    void OnCreated() override { Note("Created"); }
    void OnEnabled() override { Note("Enabled"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisabled() override { Note("Disabled"); }
    void OnDestroyed() override { Note("Destroyed"); }

private:
    // Writes first and calls the hook second, so entries caused by the hook land after the event
    // that caused them.
    void Note(std::string_view event) {
        if (settings_.journal) settings_.journal->push_back(settings_.name + "." + std::string(event));
        if (settings_.on) settings_.on(*this, event);
    }

    Settings settings_;
};

// A second type, for searches by type to tell from Recorder.
class OtherComponent : public scene::Component {};

class CapturingLogger final : public Logger {
public:
    // Levels other than Error and Warning are dropped.
    void Write(LogLevel level, std::string_view message) override {
        if (level == LogLevel::Error) errors.emplace_back(message);
        if (level == LogLevel::Warning) warnings.emplace_back(message);
    }
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

// An engine on a simulated clock at 60 frames a second, logging into `logger`.
struct EngineFixture {
    std::shared_ptr<app::SimulatedClock> clock = std::make_shared<app::SimulatedClock>();
    std::shared_ptr<CapturingLogger> logger = std::make_shared<CapturingLogger>();
    std::vector<std::string> journal;  // before the engine, whose teardown still writes to it
    // Built from the clock and logger, so it has to be declared after them as well.
    app::Engine engine{{.clock = clock, .logger = logger}};

    bool Step(std::vector<input::InputEvent> events = {}, TimeSpan after = TimeSpan::FromSeconds(1.0 / 60)) {
        // The clock moves first, so the frame sees the time that has passed.
        clock->Advance(after);
        return engine.Step(events);
    }
    scene::Scene& Kept() { return engine.Scenes().Kept(); }
    Recorder& AddRecorder(scene::Node& node, std::string name) {
        return node.Add<Recorder>({.name = std::move(name), .journal = &journal});
    }
    std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }
};

}  // namespace px::testing
