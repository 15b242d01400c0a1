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
    // The stand-in cloud's file; data folders that name the same file are two devices of one cloud. Empty: a file
    // in the data folder.
    std::string cloudFile;
    // How the stand-in cloud answers: online, offline, slow or failing.
    std::string cloudMode = "online";
    // A scene of the test-scene table to show instead of the game, with no start-up (playtest only).
    std::string testScene;
};

// Adds --data-dir, --size, --debug-menu, --with, --cloud-file and --cloud-mode to a command line; what they read
// lands in `options`.
void AddGameOptions(CLI::App& app, GameOptions& options);

}  // namespace px::game
