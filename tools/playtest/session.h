#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "command.h"
#include "engine/app/clock.h"
#include "engine/app/engine.h"
#include "game/bootstrapping/game_app.h"

namespace px::playtest {

// Runs commands against one game on a simulated clock at 60 frames a second, and answers each with one JSON
// object: {"ok":true} (with what the command reports) or {"ok":false,"error":"..."}.
class Session {
public:
    static constexpr double FramesPerSecond = 60;

    // `seed` drives the random actions of `roam`.
    Session(app::Engine& engine, app::SimulatedClock& clock, game::GameApp& game, Vec2 windowSize, uint64_t seed);

    nlohmann::ordered_json Run(const Command& command);
    // True once the game has quit, by `quit` or as a player would.
    bool HasQuit() const { return engine_->HasQuit(); }

    // How many warnings of an empty pool the game has logged so far: the anomaly markers' and the others.
    void SetPoolWarningCount(std::function<int()> pools, std::function<int()> markers) {
        poolWarnings_ = std::move(pools);
        markerWarnings_ = std::move(markers);
    }

    // One frame of 1/60 s with these events.
    void Frame(std::vector<input::InputEvent> events = {});

private:
    nlohmann::ordered_json Execute(const Wait& command);
    nlohmann::ordered_json Execute(const TapNode& command);
    nlohmann::ordered_json Execute(const TapPoint& command);
    nlohmann::ordered_json Execute(const Drag& command);
    nlohmann::ordered_json Execute(const Pinch& command);
    nlohmann::ordered_json Execute(const Back& command);
    nlohmann::ordered_json Execute(const Type& command);
    nlohmann::ordered_json Execute(const Away& command);
    nlohmann::ordered_json Execute(const Expect& command);
    nlohmann::ordered_json Execute(const Until& command);
    nlohmann::ordered_json Execute(const Ui& command);
    nlohmann::ordered_json Execute(const Shot& command);
    nlohmann::ordered_json Execute(const Quit& command);
    // Quits; the runner then starts the next life.
    nlohmann::ordered_json Execute(const Restart& command);
    nlohmann::ordered_json Execute(const Roam& command);
    // In battle_check.cpp.
    nlohmann::ordered_json Execute(const BattleCheck& command);

    void Frames(double seconds);
    void TapAt(Vec2 point);
    // A visible label contains the text, or a shown scene has that name.
    bool Visible(const std::string& text) const;
    std::vector<std::string> ShownScenes() const;

    // roam's parts (in roam.cpp). One random action, told in the words of a script line.
    std::string RandomAction();
    // The game's main screen: the game page with its bar and no pop-up or other page.
    bool OnMainScreen() const;
    // Goes back to the main screen by the back key and the visible close controls; empty when it did, else why not.
    std::string LeaveToMainScreen();
    std::string RecentActions() const;

    app::Engine* engine_;
    app::SimulatedClock* clock_;
    game::GameApp* game_;
    Vec2 windowSize_;
    std::mt19937_64 random_;
    // roam's last actions, to retrace a failure.
    std::deque<std::string> recent_;
    std::function<int()> poolWarnings_;
    std::function<int()> markerWarnings_;
};

nlohmann::ordered_json Failure(std::string message);

}  // namespace px::playtest
