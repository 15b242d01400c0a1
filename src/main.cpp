// Morvantis in a desktop window: the mouse is a finger, the wheel pinches, Escape is the back key.

#include <csignal>
#include <cstdio>
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "core/log/log.h"
#include "engine/app/engine.h"
#include "engine/device/app_info.h"
#include "engine/device/data_folder.h"
#include "game/bootstrapping/content_folder.h"
#include "game/bootstrapping/game_app.h"
#include "game/bootstrapping/game_options.h"
#include "platform/audio/openal_device.h"
#include "platform/clock/system_clock.h"
#include "platform/device/desktop_haptics.h"
#include "platform/device/sdl_clipboard.h"
#include "platform/device/spawn_link_opener.h"
#include "platform/files/posix_file_system.h"
#include "platform/sdl/sdl_rasterizer.h"
#include "platform/sdl/sdl_window.h"

namespace {

// Returns 1 as well as printing, so a failed start-up step in main can report and leave in one
// return statement.
int Fail(const std::string& line) {
    fmt::print(stderr, "morvantis: {}\n", line);
    return 1;
}

// The flag has the one type a signal handler may portably write, and volatile makes the frame loop
// read it afresh on each turn. Nothing clears it again.
volatile std::sig_atomic_t quitSignalled = 0;

// A signal only raises the flag; the frame loop quits the engine between frames, as the player would, so that the
// game is saved on its way out.
void OnQuitSignal(int) {
    quitSignalled = 1;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace px;
    CLI::App cli("Morvantis: tap the crystal, build the fleet.", "morvantis");
    cli.set_version_flag("--version", std::string(device::VersionText()));
    game::GameOptions options;
    game::AddGameOptions(cli, options);
    // CLI11 ends --help and --version by throwing CLI::Success. That type derives from
    // CLI::ParseError, so its handler must come first; otherwise asking for help would be reported
    // as an error with status 1.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::Success& success) {
        return cli.exit(success);
    } catch (const CLI::ParseError& error) {
        return Fail(fmt::format("{} (see --help)", error.what()));
    }

    const auto content = game::FindContentFolder();
    if (!content) return Fail("cannot find the game's content folder beside the program or above it");

    // Optional so that it can be filled inside the try block and still be read after it.
    std::optional<device::DataFolder> dataFolder;
    try {
        dataFolder.emplace(device::DataFolder::Resolve(options.dataDir, device::DataFolderEnvironment::FromProcess()));
    } catch (const device::DataFolderError& error) {
        return Fail(error.what());
    }

    std::string error;
    // The window opens only once the options and both folders are settled, so a mistake in those
    // ends the program with a line on stderr and no window.
    auto window = sdl::SdlWindow::Open({.size = {options.width, options.height}}, error);
    if (!window) return Fail(error);
    auto rasterizer = sdl::SdlRasterizer::Create(sdl::FontFolders(*content), error);
    if (!rasterizer) return Fail(error);

    // Needs no check, unlike the window: without an output this is a silent device, not null.
    auto audio = audio::OpenAlDevice::OpenOutput();
    device::SdlClipboard clipboard;
    device::SpawnLinkOpener links;
    device::DesktopHaptics haptics;
    // Locals are destroyed in reverse order, so the game goes first, then the engine, then the
    // devices handed to the game. Keep the game declared last among them.
    app::Engine engine({.clock = std::make_shared<platform::SystemClock>(), .seed = std::random_device()()});
    std::optional<game::GameApp> game;
    try {
        game.emplace(engine,
                     game::Devices{.renderDevice = *window->Renderer(),
                                   .rasterizer = *rasterizer,
                                   .audio = *audio,
                                   .files = std::make_shared<files::PosixFileSystem>(),
                                   .clipboard = clipboard,
                                   .links = links,
                                   .haptics = haptics,
                                   .dataFolder = dataFolder->Path(),
                                   .contentFolder = *content,
                                   .saveInBackground = true,
                                   .regionalFormat = device::RegionalFormatEnvironment::FromProcess()},
                     options);
    } catch (const game::ContentError& error) {
        return game::ReportContentError(error);
    }
    // SIGHUP comes when the terminal the game was started from closes.
    for (const int quit : {SIGTERM, SIGINT, SIGHUP}) std::signal(quit, &OnQuitSignal);
    bool first = true;
    // Step returning false is the one way out of this loop, including after a signal.
    while (engine.Step(*window)) {
        if (first) {
            // scripts/measure times the launch by this line.
            log::Info("First frame drawn");
            first = false;
        }
        // Once the flag is up the wait is skipped, so the next Step follows at once. Quit is then
        // called on each turn until Step returns false.
        if (quitSignalled != 0) {
            engine.Quit();
        } else {
            window->WaitForNextFrame();
        }
    }
    return 0;
}
