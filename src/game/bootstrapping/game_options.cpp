/*
 * Registers the shared command-line options on a CLI11 app and writes what they read into a
 * GameOptions. Plain values are bound to their fields directly; those that need checking or
 * splitting go through callbacks that throw CLI::ValidationError on bad input. Callbacks and bound
 * fields refer to the caller's GameOptions, so it must outlive the parsing.
 */
#include "game/bootstrapping/game_options.h"

#include <charconv>

namespace px::game {

namespace {

// Splits at the first 'x': "540x1104" gives 540 and 1104, while "540x", "540x1104x2" and "32x600"
// fail, the last because each side must lie in 64 to 16384. A number is written before its range
// is checked, so the outputs mean nothing when this returns false.
bool ParseSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    const auto read = [](std::string_view digits, int& value) {
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // The end must be reached as well, since from_chars stops at the first character that is
        // no digit and would still report success for "540p".
        return error == std::errc() && end == digits.data() + digits.size() && value >= 64 && value <= 16384;
    };
    const std::string_view all(text);
    return read(all.substr(0, x), width) && read(all.substr(x + 1), height);
}

}  // namespace

void AddGameOptions(CLI::App& app, GameOptions& options) {
    app.add_option_function<std::string>(
           "--data-dir",
           [&options](const std::string& dir) {
               // An empty value (an unset variable in a script) would otherwise stand for the default folder.
               if (dir.empty()) throw CLI::ValidationError("--data-dir", "an empty path names no folder");
               options.dataDir = dir;
           },
           "Folder of the save and the settings (default: the user's data folder)")
        ->type_name("DIR");
    app.add_option_function<std::string>(
           "--size",
           [&options](const std::string& size) {
               if (!ParseSize(size, options.width, options.height)) {
                   throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT in pixels, such as 540x1104");
               }
           },
           "Window size in pixels")
        ->type_name("WxH");
    app.add_flag("--debug-menu", options.debugMenu, "Open the debug menu");
    app.add_option_function<std::vector<std::string>>(
           "--with",
           [&options](const std::vector<std::string>& features) {
               // The flags are only ever switched on, so order and repeats do not matter:
               // "live-ops,cloud" arrives as two entries and sets both.
               for (const std::string& feature : features) {
                   if (feature == "live-ops") {
                       options.withLiveOps = true;
                   } else if (feature == "cloud") {
                       options.withCloud = true;
                   } else {
                       throw CLI::ValidationError(
                           "--with", "unknown feature \"" + feature + "\"; the features are live-ops and cloud");
                   }
               }
           },
           "Install features that the game leaves out: live-ops, cloud")
        ->delimiter(',')
        ->type_name("FEATURES");
    app.add_option("--cloud-file", options.cloudFile,
                   "With the cloud: the stand-in cloud's file, which several data folders may share as devices")
        ->type_name("FILE");
    app.add_option("--cloud-mode", options.cloudMode, "With the cloud: how the stand-in cloud answers")
        ->check(CLI::IsMember({"online", "offline", "slow", "failing"}))
        ->type_name("MODE");
}

}  // namespace px::game
