/*
 * Runs parsed commands against a live game and answers each with a JSON object. Run picks the
 * Execute overload for the command; those that play send input events through Frame, which moves
 * the simulated clock on and steps the engine. Those that look at the screen read the UI tree
 * afresh, so they see the state after the last step. Once the engine has quit, Frame does nothing
 * and Run answers with a failure.
 */
#include "session.h"

#include <cmath>

#include "engine/scene/scene.h"
#include "engine/ui/inspection.h"
#include "platform/headless/offscreen_renderer.h"

namespace px::playtest {

namespace {

nlohmann::ordered_json Success() {
    return {{"ok", true}};
}

int FramesIn(double seconds) {
    // Rounds to the nearest frame: at 60 frames a second 0.05 seconds is 3 frames, and 0.008
    // seconds is none.
    return static_cast<int>(std::lround(seconds * Session::FramesPerSecond));
}

}  // namespace

// main.cpp reads "ok" as a bool from every answer to decide whether the run failed, so an answer
// must carry it.
nlohmann::ordered_json Failure(std::string message) {
    return {{"ok", false}, {"error", std::move(message)}};
}

// Keeps pointers and owns none of them: the engine, clock and game must outlive the session.
Session::Session(app::Engine& engine, app::SimulatedClock& clock, game::GameApp& game, Vec2 windowSize, uint64_t seed)
    : engine_(&engine), clock_(&clock), game_(&game), windowSize_(windowSize), random_(seed) {}

void Session::Frame(std::vector<input::InputEvent> events) {
    if (engine_->HasQuit()) return;
    clock_->Advance(TimeSpan::FromSeconds(1.0 / FramesPerSecond));
    engine_->Step(events);
}

void Session::Frames(double seconds) {
    for (int i = FramesIn(seconds); i > 0 && !engine_->HasQuit(); --i) Frame();
}

nlohmann::ordered_json Session::Run(const Command& command) {
    if (engine_->HasQuit()) return Failure("the game has quit");
    try {
        // Each type in Command needs an Execute overload, or this does not compile. What an
        // overload throws becomes a failed answer, so the script still gets its JSON line.
        return std::visit([this](const auto& each) { return Execute(each); }, command);
    } catch (const std::exception& error) {
        return Failure(error.what());
    }
}

nlohmann::ordered_json Session::Execute(const Wait& command) {
    Frames(command.seconds);
    return Success();
}

void Session::TapAt(Vec2 point) {
    // Press and release go in separate frames, so a tap takes two frames of game time.
    Frame({input::PointerDown{.pointerId = 0, .position = point}});
    Frame({input::PointerUp{.pointerId = 0, .position = point}});
}

nlohmann::ordered_json Session::Execute(const TapNode& command) {
    for (int i = 0; i < command.times; ++i) {
        // Looked up again for each tap, because the one before may have moved, covered or removed
        // the node. A failure part way leaves the earlier taps made.
        const ui::TapTarget target = ui::FindTapTarget(game_->Ui(), command.name);
        if (target.status == ui::TapStatus::Absent) return Failure("no visible node is named \"" + command.name + "\"");
        if (target.status == ui::TapStatus::Covered) {
            return Failure("\"" + command.name + "\" is covered" +
                           (target.coveredBy ? " by \"" + target.coveredBy->Name() + "\"" : std::string()));
        }
        TapAt(target.point);
    }
    return Success();
}

nlohmann::ordered_json Session::Execute(const TapPoint& command) {
    TapAt({command.x, command.y});
    return Success();
}

nlohmann::ordered_json Session::Execute(const Drag& command) {
    const Vec2 from{command.x1, command.y1};
    const Vec2 to{command.x2, command.y2};
    Frame({input::PointerDown{.pointerId = 0, .position = from}});
    // At least one move is sent, so a drag of 0 seconds still reaches its end. The count starts at
    // 1 because the press already sits at the start: 3 steps put the pointer at 1/3, 2/3 and the
    // full way.
    const int steps = std::max(1, FramesIn(command.seconds));
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        Frame({input::PointerMove{.pointerId = 0, .position = from + (to - from) * t}});
    }
    Frame({input::PointerUp{.pointerId = 0, .position = to}});
    return Success();
}

nlohmann::ordered_json Session::Execute(const Pinch& command) {
    Frame({input::Pinch{.center = windowSize_ * 0.5f, .factor = command.factor}});
    return Success();
}

nlohmann::ordered_json Session::Execute(const Back&) {
    Frame({input::Back{}});
    return Success();
}

nlohmann::ordered_json Session::Execute(const Type& command) {
    Frame({input::TextInput{command.text}});
    return Success();
}

nlohmann::ordered_json Session::Execute(const Away& command) {
    // Steps the engine directly, since Frame would move the clock on before the pause. The whole
    // absence then passes in one jump with no frames in between, so hours away cost two steps.
    engine_->Step(std::vector<input::InputEvent>{input::Pause{.paused = true}});
    clock_->Advance(TimeSpan::FromSeconds(command.seconds));
    Frame({input::Pause{.paused = false}});
    return Success();
}

std::vector<std::string> Session::ShownScenes() const {
    std::vector<std::string> names;
    for (const scene::Scene* scene : engine_->Scenes().LoadedScenes()) names.push_back(scene->Name());
    return names;
}

bool Session::Visible(const std::string& text) const {
    // A scene must match by its whole name, while a node matches if its text merely contains the
    // words.
    for (const std::string& scene : ShownScenes())
        if (scene == text) return true;
    for (const ui::InspectedNode& node : ui::Inspect(game_->Ui()))
        if (node.text.find(text) != std::string::npos) return true;
    return false;
}

nlohmann::ordered_json Session::Execute(const Expect& command) {
    const bool visible = Visible(command.text);
    if (visible == command.present) return Success();
    return Failure(command.present ? "nothing visible says \"" + command.text + "\""
                                   : "\"" + command.text + "\" is visible");
}

nlohmann::ordered_json Session::Execute(const Until& command) {
    // Looks before the first frame and again after each one, so text already there costs no game
    // time and text that comes with the last frame still counts.
    for (int frames = FramesIn(command.seconds); !Visible(command.text); --frames) {
        if (frames <= 0 || engine_->HasQuit()) {
            return Failure(fmt::format("\"{}\" did not appear within {} s", command.text, command.seconds));
        }
        Frame();
    }
    return Success();
}

nlohmann::ordered_json Session::Execute(const Ui&) {
    nlohmann::ordered_json answer = Success();
    answer["scenes"] = ShownScenes();
    nlohmann::ordered_json nodes = nlohmann::ordered_json::array();
    for (const ui::InspectedNode& node : ui::Inspect(game_->Ui())) {
        nodes.push_back({{"name", node.name},
                         {"rect", {node.rect.x, node.rect.y, node.rect.width, node.rect.height}},
                         {"text", node.text},
                         {"tappable", node.tappable}});
    }
    answer["nodes"] = std::move(nodes);
    return answer;
}

nlohmann::ordered_json Session::Execute(const Shot& command) {
    const std::optional<render::Image> image = game_->Capture();
    if (!image) return Failure("the renderer cannot read back its frame");
    std::string error;
    if (!headless::SavePng(*image, command.file, error)) return Failure(error);
    nlohmann::ordered_json answer = Success();
    // The batches the frame took, for watching how a screen's cost grows.
    answer["drawCalls"] = game_->Graphics().LastDrawCalls();
    return answer;
}

nlohmann::ordered_json Session::Execute(const Quit&) {
    engine_->Quit();
    Frame();
    return Success();
}

// Only ends this life of the game. main.cpp recognises the command after the answer and builds a
// new engine, game and session on the same clock and data folder.
nlohmann::ordered_json Session::Execute(const Restart&) {
    return Execute(Quit{});
}

}  // namespace px::playtest
