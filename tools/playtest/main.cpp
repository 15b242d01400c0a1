// The game with no window, on a simulated clock at 60 frames a second, driven by a script: one command a line,
// each answered by one JSON line on standard output. The log goes to standard error.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <variant>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <unistd.h>

#include "command.h"
#include "engine/app/engine.h"
#include "engine/audio/null_audio_device.h"
#include "engine/device/data_folder.h"
#include "game/bootstrapping/content_folder.h"
#include "game/bootstrapping/game_app.h"
#include "game/domain/game_save/game_save_loader.h"
#include "platform/audio/wav_decoder.h"
#include "platform/device/headless_device.h"
#include "platform/files/posix_file_system.h"
#include "platform/headless/offscreen_renderer.h"
#include "platform/sdl/sdl_rasterizer.h"
#include "session.h"

namespace {

int Fail(const std::string& line) {
    fmt::print(stderr, "playtest: {}\n", line);
    return 1;
}

// Passes every line on to standard error, remembers whether any was an error and counts the warnings of a pool
// that ran dry, the anomaly markers' apart: their pool runs dry whenever more anomalies are alive than markers.
class WatchingLogger final : public px::Logger {
public:
    void Write(px::LogLevel level, std::string_view message) override {
        if (level == px::LogLevel::Error) sawError = true;
        if (level == px::LogLevel::Warning && message.find("pool") != std::string_view::npos) {
            ++(message.find("weakspot presenters") != std::string_view::npos ? markerWarnings : poolWarnings);
        }
        inner_.Write(level, message);
    }
    bool sawError = false;
    int poolWarnings = 0;
    int markerWarnings = 0;

private:
    px::StderrLogger inner_{px::LogLevel::Info};
};

void Answer(const nlohmann::ordered_json& answer) {
    std::fputs(answer.dump().c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// A fresh folder under the system's temporary folder, for a run that names none.
std::filesystem::path TemporaryDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "morvantis-playtest-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary data folder");
    return pattern;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace px;
    CLI::App cli("Plays Morvantis from a script, with no window.", "playtest");
    game::GameOptions options;
    game::AddGameOptions(cli, options);
    uint64_t seed = 1;
    std::string now = "2026-01-01T12:00:00Z";
    std::string script;
    std::optional<std::filesystem::path> save;
    cli.add_option("--seed", seed, "Seed of the random source (the same seed and script give the same game)");
    cli.add_option("--scene", options.testScene,
                   "Show a test scene instead of the game, with no start-up (the names start with t_)")
        ->type_name("NAME");
    cli.add_option("--now", now, "The wall clock at the start, ISO-8601")->type_name("TIME");
    cli.add_option("--save", save,
                   "Start from this stored save file: it is copied into the data folder, replacing any save there")
        ->type_name("FILE");
    cli.add_option("SCRIPT", script, "A script file, or - for standard input")->required();
    try {
        cli.parse(argc, argv);
    } catch (const CLI::Success& success) {
        return cli.exit(success);
    } catch (const CLI::ParseError& error) {
        return Fail(fmt::format("{} (see --help)", error.what()));
    }
    const auto start = DateTimeOffset::ParseIso8601(now);
    if (!start) return Fail(fmt::format("--now: \"{}\" is not an ISO-8601 time such as 2026-01-01T12:00:00Z", now));

    // Its frames are drawn in memory; beyond this a frame would not fit, and every shot would fail.
    constexpr int LargestSide = 4096;
    if (options.width > LargestSide || options.height > LargestSide) {
        return Fail(fmt::format("--size: playtest draws at most {0}x{0} pixels", LargestSide));
    }

    std::ifstream file;
    if (script != "-") {
        // A folder opens as a stream that reads nothing, which would run no command and pass.
        std::error_code ignored;
        if (std::filesystem::is_directory(script, ignored)) {
            return Fail(fmt::format("the script {} is a folder, not a file of commands", script));
        }
        file.open(script);
        if (!file) return Fail(fmt::format("cannot read the script {}", script));
    }
    std::istream& input = script == "-" ? std::cin : file;

    const auto content = game::FindContentFolder();
    if (!content) return Fail("cannot find the game's content folder beside the program or above it");
    std::optional<std::filesystem::path> temporary;
    // A folder made for this run goes with it, whichever way the run ends; its lock is let go first.
    const std::unique_ptr<std::optional<std::filesystem::path>, void (*)(std::optional<std::filesystem::path>*)>
        removeTemporary(&temporary, [](std::optional<std::filesystem::path>* folder) {
            if (!*folder) return;
            std::error_code ignored;
            std::filesystem::remove_all(**folder, ignored);
        });
    std::optional<device::DataFolder> dataFolder;
    try {
        if (!options.dataDir) temporary = TemporaryDataFolder();
        dataFolder.emplace(options.dataDir ? *options.dataDir : *temporary);
        if (save) {
            const auto paths = game_save::GameSavePaths::In(dataFolder->Path().string());
            std::filesystem::copy_file(*save, paths.save, std::filesystem::copy_options::overwrite_existing);
            // A backup left from an earlier game would otherwise stand in for the stored save if it failed.
            std::filesystem::remove(paths.backup);
        }
    } catch (const std::exception& error) {
        return Fail(error.what());
    }

    const glm::ivec2 size{options.width > 0 ? options.width : 1016, options.height > 0 ? options.height : 2208};
    std::string error;
    auto renderer = headless::OffscreenRenderer::Create(size, error);
    if (!renderer) return Fail(error);
    auto rasterizer = sdl::SdlRasterizer::Create(sdl::FontFolders(*content), error);
    if (!rasterizer) return Fail(error);

    auto logger = std::make_shared<WatchingLogger>();
    auto clock = std::make_shared<app::SimulatedClock>(start->UtcDateTime(), start->Offset());
    audio::NullAudioDevice audio(audio::DecodeWav);
    device::HeadlessClipboard clipboard;
    device::HeadlessLinkOpener links;
    device::HeadlessHaptics haptics;
    bool failed = false;
    bool restart = true;
    int number = 0;
    int lives = 0;
    // One life of the game a pass: `restart` ends it as a quit and begins the next on the same folder and clock.
    while (restart) {
        restart = false;
        app::Engine engine({.clock = clock, .logger = logger, .seed = seed, .width = size.x, .height = size.y});
        // Content that does not read, or an unknown test scene, is one line and exit 1, like a bad option.
        std::optional<game::GameApp> game;
        try {
            game.emplace(engine,
                         game::Devices{.renderDevice = renderer->Device(),
                                       .rasterizer = *rasterizer,
                                       .audio = audio,
                                       .files = std::make_shared<files::PosixFileSystem>(),
                                       .clipboard = clipboard,
                                       .links = links,
                                       .haptics = haptics,
                                       .dataFolder = dataFolder->Path(),
                                       .contentFolder = *content,
                                       .regionalFormat = device::RegionalFormatEnvironment::FromProcess()},
                         options);
        } catch (const std::exception& error) {
            return Fail(error.what());
        }
        game->SetPresenting(false);
        // Each life roams differently, and the same seed and script still give the same game.
        playtest::Session session(engine, *clock, *game, Vec2(size), seed + static_cast<uint64_t>(lives++));
        session.SetPoolWarningCount([&logger = *logger] { return logger.poolWarnings; },
                                    [&logger = *logger] { return logger.markerWarnings; });
        session.Frame({input::Resize{.width = size.x, .height = size.y}});

        std::string line;
        while (!session.HasQuit() && std::getline(input, line)) {
            ++number;
            const playtest::ParsedLine parsed = playtest::ParseLine(line);
            if (!parsed.command && parsed.error.empty()) continue;
            const nlohmann::ordered_json answer =
                parsed.command ? session.Run(*parsed.command)
                               : playtest::Failure(fmt::format("line {}: {}", number, parsed.error));
            Answer(answer);
            if (!answer["ok"].get<bool>()) {
                failed = true;
                if (script != "-") break;
            }
            if (parsed.command && std::holds_alternative<playtest::Restart>(*parsed.command)) {
                restart = true;
                break;
            }
        }
        if (!session.HasQuit()) session.Run(playtest::Quit{});
    }
    return failed || logger->sawError ? 1 : 0;
}
