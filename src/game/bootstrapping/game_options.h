#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

namespace px::game {

// What both the game and playtest accept on their command line.
struct GameOptions {
    std::optional<std::filesystem::path> dataDir;
    int width = 0;  // window pixels; 0 picks a size that fits the screen
    int height = 0;
    bool debugMenu = false;
    bool withLiveOps = false;
    bool withCloud = false;
    // A scene of the test-scene table to show instead of the game, with no start-up (playtest only).
    std::string testScene;
};

// Adds --data-dir, --size, --debug-menu and --with to a command line; what they read lands in `options`.
void AddGameOptions(CLI::App& app, GameOptions& options);

}  // namespace px::game
