// crash-test [--kills N] [--seed S] [--keep DIR] [--with cloud]: plays the real game without views on a real data
// folder and kills its process with SIGKILL at N random moments. The game tells the parent after every completed write
// what that write holds; after each kill the parent checks that the file on disk holds at least that much, that the
// backup copy reads whole, and that the next start-up starts from exactly the file on disk, with no error and no
// damaged file set aside. Between some kills the parent zeroes the save, as a device that lost it would: the next start
// must set the zeroed file aside unchanged and go on from the backup, not from a new game. With the cloud, the game
// signs in to a stand-in cloud file in the folder and uploads as it plays; a cloud copy that then holds more than the
// file on disk (an upload the kill let through, a zeroed save) may replace it and restart the game once, and the
// restarted game must hold at least what was written.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/cloud/sign_in_service.h"
#include "common/saving/record_codec.h"
#include "engine/app/clock.h"
#include "engine/app/engine.h"
#include "engine/device/data_folder.h"
#include "game/bootstrapping/content_folder.h"
#include "game/bootstrapping/game_content.h"
#include "game/bootstrapping/headless_game.h"
#include "game/domain/game_save/game_save_data_controller.h"
#include "game/domain/game_save/game_save_loader.h"
#include "platform/files/posix_file_system.h"

namespace px::crash_test {
namespace {

// What a save holds that only grows while the game is played.
struct Progress {
    int64_t lastSaveTicks = 0;
    double playtime = 0;
    int32_t level = 0;

    static Progress Of(const game_save::GameSaveData& root) {
        return {root.metaSaveData->lastSaveTimestamp.UtcTicks(), root.metaSaveData->totalPlaytimeSeconds,
                root.levelSaveData ? root.levelSaveData->level : 0};
    }
    bool AtLeast(const Progress& other) const {
        return lastSaveTicks >= other.lastSaveTicks && playtime >= other.playtime && level >= other.level;
    }
    std::string Text() const {
        return fmt::format("level {}, {:.3f} s played, saved at {}", level, playtime, lastSaveTicks);
    }
    std::string Line() const { return fmt::format("{} {:.17g} {}", lastSaveTicks, playtime, level); }
    static std::optional<Progress> Parse(std::istringstream& words) {
        Progress progress;
        if (!(words >> progress.lastSaveTicks >> progress.playtime >> progress.level)) return std::nullopt;
        return progress;
    }
};

// A save file on disk, or why it cannot be read; nothing when there is none yet.
std::optional<Progress> ReadSave(const std::filesystem::path& path, std::string& error) {
    files::PosixFileSystem files;
    const auto read = files.Read(path.string());
    if (read.status == files::FileStatus::NotFound) return std::nullopt;
    if (!read.Ok()) {
        error = read.message;
        return std::nullopt;
    }
    try {
        const auto root = saving::Decode<game_save::GameSaveData>(read.bytes);
        if (!root.metaSaveData) {
            error = "the save has no meta record";
            return std::nullopt;
        }
        return Progress::Of(root);
    } catch (const std::exception& decode) {
        error = decode.what();
        return std::nullopt;
    }
}

// A file of zero bytes only, as a device leaves a save it lost.
bool IsZeroed(const std::filesystem::path& path) {
    files::PosixFileSystem files;
    const auto read = files.Read(path.string());
    return read.Ok() && !read.bytes.empty() && std::ranges::all_of(read.bytes, [](uint8_t b) { return b == 0; });
}

bool IsLoadersWordForTheZeroedSave(const std::string& line) {
    return line.find("does not decode") != std::string::npos ||
           line.find("Using backup save data") != std::string::npos;
}

// Sends every error line to the parent, as "error ..." on the report pipe.
class PipeLogger final : public Logger {
public:
    explicit PipeLogger(int fd) : fd_(fd) {}
    void Write(LogLevel level, std::string_view message) override {
        if (level != LogLevel::Error) return;
        Send(fd_, fmt::format("error {}", message));
    }
    static void Send(int fd, const std::string& line) {
        const std::string whole = line + "\n";
        // One write(2) below the pipe's atomic size: a kill never leaves half a line.
        (void)!::write(fd, whole.data(), std::min<size_t>(whole.size(), PIPE_BUF));
    }

private:
    int fd_;
};

// The child: one life of the game on the folder, played until it is killed. Never returns.
[[noreturn]] void Live(const std::filesystem::path& folder, const game::GameContent& content, DateTime start,
                       uint64_t seed, bool withCloud, int report) {
    try {
        device::DataFolder lock(folder);
        auto clock = std::make_shared<app::SimulatedClock>(start);
        app::Engine engine({.clock = clock, .logger = std::make_shared<PipeLogger>(report), .seed = seed});
        game::HeadlessGame game({.engine = engine,
                                 .files = std::make_shared<files::PosixFileSystem>(),
                                 .dataFolder = folder.string(),
                                 .content = content.assets,
                                 .craftingRarities = content.craftingRarities,
                                 .withCloud = withCloud,
                                 .cloudDatabasePath = (folder / "local-cloud.db").string(),
                                 .saveInBackground = true});
        std::mt19937_64 random(seed);
        std::uniform_real_distribution<double> unit(0, 1);
        const auto frame = [&](std::vector<input::InputEvent> events = {}) {
            clock->Advance(TimeSpan::FromSeconds(1.0 / 60));
            engine.Step(events);
        };
        game.Start();
        while (!game.IsBootstrapped()) frame();
        PipeLogger::Send(report, "started " + Progress::Of(*game.Get<game_save::GameSaveData>()).Line());
        const auto folderText = folder.string();
        // The report of each write lasts as long as the subscription, made again by a restart.
        const auto reportWrites = [&] {
            return game.Get<game_save::GameSaveDataController>()->OnSaved().Subscribe([&](rx::Unit) {
                std::string error;
                const auto written = ReadSave(std::filesystem::path(folderText) / "data.save", error);
                PipeLogger::Send(report, written ? "saved " + written->Line() : "unreadable " + error);
            });
        };
        rx::Subscription onSaved = reportWrites();
        if (withCloud) {
            const auto signIn = game.Get<sign_in::ISignInService>();
            if (signIn->UserId().Value().empty()) signIn->SignInAnonymously().Forget();
        }
        int restarts = 0;
        for (;;) {
            if (game.Restarts() != restarts && game.IsBootstrapped()) {
                restarts = game.Restarts();
                onSaved = reportWrites();
                PipeLogger::Send(report, "restarted " + Progress::Of(*game.Get<game_save::GameSaveData>()).Line());
            }
            const double roll = unit(random);
            if (roll < 0.3 && game.IsBootstrapped()) game.Tap();
            if (roll < 0.002) {
                // Going away: the game writes at once, then nothing runs while the clock moves on.
                engine.Step(std::vector<input::InputEvent>{input::Pause{.paused = true}});
                clock->Advance(TimeSpan::FromSeconds(60 + unit(random) * 3600));
                frame({input::Pause{.paused = false}});
            }
            frame();
        }
    } catch (const std::exception& error) {
        PipeLogger::Send(report, fmt::format("error {}", error.what()));
    }
    ::_exit(3);
}

struct Options {
    int kills = 500;
    uint64_t seed = 1;
    std::optional<std::filesystem::path> keep;
    std::vector<std::string> with;
};

int Run(const Options& options) {
    const auto contentFolder = game::FindContentFolder();
    if (!contentFolder) {
        std::cerr << "crash-test: cannot find the game's content folder beside the program or above it\n";
        return 2;
    }
    const game::GameContent content = game::LoadGameContent(*contentFolder);
    std::string pattern = (std::filesystem::temp_directory_path() / "morvantis-crash-XXXXXX").string();
    if (!options.keep && !::mkdtemp(pattern.data())) {
        std::cerr << "crash-test: cannot make a temporary folder\n";
        return 2;
    }
    const std::filesystem::path folder = options.keep.value_or(std::filesystem::path(pattern));
    std::filesystem::create_directories(folder);

    std::mt19937_64 random(options.seed);
    std::optional<Progress> lastWrite;  // the last write a life reported complete
    DateTime start = DateTime::FromCivil(2026, 1, 1, 12, 0, 0, 0, DateTimeKind::Utc);
    int faults = 0;
    int beforeStart = 0;
    // The save was zeroed, and no write made since from the backup it must go on from has been seen.
    bool zeroed = false;
    bool backupStartSeen = false;
    std::optional<Progress> backupBeforeZeroing;
    int zeroings = 0;
    int wentOnFromBackup = 0;
    std::optional<double> startUpSeconds;
    int64_t writes = 0;
    int cloudRestarts = 0;
    const bool withCloud = std::ranges::find(options.with, "cloud") != options.with.end();
    const auto wallStart = std::chrono::steady_clock::now();
    const auto fault = [&](int kill, const std::string& what) {
        ++faults;
        std::cout << fmt::format("kill {}: {}\n", kill, what);
    };

    const std::filesystem::path save = folder / "data.save";
    const std::filesystem::path backup = folder / "data.backup.save";
    for (int kill = 1; kill <= options.kills; ++kill) {
        std::string error;
        std::optional<Progress> onDisk;
        if (zeroed && (!std::filesystem::exists(save) || IsZeroed(save))) {
            // No life has written since the save was lost (the zeroed file may already be set aside): the next
            // start must go on from the backup.
        } else {
            if (zeroed) {
                // The life before went on from the backup and wrote, but was killed before it said so.
                lastWrite = backupBeforeZeroing;
                zeroed = false;
            }
            onDisk = ReadSave(save, error);
            if (!error.empty()) fault(kill, "the save on disk does not read: " + error);
            if (lastWrite && !onDisk) fault(kill, "the save is gone after a completed write");
            if (lastWrite && onDisk && !onDisk->AtLeast(*lastWrite)) {
                fault(kill, fmt::format("the save on disk ({}) holds less than the last completed write ({})",
                                        onDisk->Text(), lastWrite->Text()));
            }
        }
        std::string backupError;
        const std::optional<Progress> backedUp = ReadSave(backup, backupError);
        if (!backupError.empty()) fault(kill, "the backup on disk does not read: " + backupError);
        if (writes >= 3 && !backedUp) fault(kill, "no backup after completed writes");
        // The wall clock of the next life starts a minute after the last write it can find.
        if (onDisk && onDisk->lastSaveTicks + TimeSpan::TicksPerMinute > start.Ticks()) {
            start = DateTime(onDisk->lastSaveTicks + TimeSpan::TicksPerMinute).WithKind(DateTimeKind::Utc);
        }
        int damaged = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (name.find("damaged") == std::string::npos) continue;
            ++damaged;
            if (!IsZeroed(entry.path())) fault(kill, "a damaged file was set aside: " + name);
        }
        if (damaged > zeroings) fault(kill, fmt::format("{} damaged files set aside for {} zeroed", damaged, zeroings));
        // Now and then the device loses the save, once there is a backup to go on from.
        if (!zeroed && onDisk && backedUp && kill > 2 && std::uniform_int_distribution<int>(0, 7)(random) == 0) {
            const auto size = std::filesystem::file_size(save);
            std::ofstream(save, std::ios::binary | std::ios::trunc) << std::string(size, '\0');
            zeroed = true;
            backupStartSeen = false;
            backupBeforeZeroing = backedUp;
            ++zeroings;
        }

        int pipe[2];
        if (::pipe(pipe) != 0) throw std::runtime_error("pipe failed");
        const uint64_t lifeSeed = random();
        std::cout.flush();
        const pid_t child = ::fork();
        if (child < 0) throw std::runtime_error("fork failed");
        if (child == 0) {
            ::close(pipe[0]);
            Live(folder, content, start, lifeSeed, withCloud, pipe[1]);
        }
        ::close(pipe[1]);
        // Most kills fall into play, some into start-up, which loads the save; the first life measures how long
        // start-up takes. The reports are read meanwhile, so that the game never waits on a full pipe.
        const auto forked = std::chrono::steady_clock::now();
        const double playSeconds = std::uniform_real_distribution<double>(0.05, 1.5)(random);
        const bool duringStartUp = std::uniform_real_distribution<double>(0, 1)(random) < 0.25;
        const double killAfter = !startUpSeconds ? 1e9
                                 : duringStartUp ? std::uniform_real_distribution<double>(0.05, *startUpSeconds)(random)
                                                 : *startUpSeconds + playSeconds;
        auto deadline = forked + std::chrono::duration<double>(std::min(killAfter, 120.0));
        std::string text;
        char buffer[4096];
        for (auto now = std::chrono::steady_clock::now(); now < deadline; now = std::chrono::steady_clock::now()) {
            pollfd wait{.fd = pipe[0], .events = POLLIN, .revents = 0};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
            if (::poll(&wait, 1, static_cast<int>(std::max<int64_t>(left, 1))) <= 0) continue;
            const ssize_t got = ::read(pipe[0], buffer, sizeof buffer);
            if (got <= 0) break;
            text.append(buffer, static_cast<size_t>(got));
            if (!startUpSeconds && text.find("started ") != std::string::npos) {
                startUpSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - forked).count();
                deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(playSeconds);
            }
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) fault(kill, "the game ended before it was killed");
        for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;) {
            text.append(buffer, static_cast<size_t>(got));
        }
        ::close(pipe[0]);
        std::istringstream lines(text);
        bool started = false;
        // This life found the save zeroed; the loader says so.
        const bool lostSave = zeroed;
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string kind;
            words >> kind;
            if (kind == "started") {
                started = true;
                const auto loaded = Progress::Parse(words);
                // The first write may already have stamped the record by the time start-up reports.
                const std::optional<Progress>& expected = zeroed ? backupBeforeZeroing : onDisk;
                const bool fromDisk =
                    loaded && (expected ? loaded->level == expected->level && loaded->AtLeast(*expected) : !lastWrite);
                if (!fromDisk) {
                    fault(kill, fmt::format("start-up did not start from the {} on disk: {} against {}",
                                            zeroed ? "backup" : "save", line, expected ? expected->Text() : "no save"));
                }
                if (zeroed && fromDisk && !backupStartSeen) {
                    backupStartSeen = true;
                    ++wentOnFromBackup;
                }
            } else if (kind == "restarted") {
                // A cloud copy replaced the save: it must hold the play and the level of what was written.
                ++cloudRestarts;
                const auto loaded = Progress::Parse(words);
                const std::optional<Progress>& before = zeroed ? backupBeforeZeroing : lastWrite;
                if (!loaded || (before && (loaded->playtime < before->playtime || loaded->level < before->level))) {
                    fault(kill, fmt::format("the game restarted on a cloud copy ({}) that holds less than {}", line,
                                            before ? before->Text() : "nothing"));
                }
            } else if (kind == "saved") {
                const auto written = Progress::Parse(words);
                if (!written) {
                    fault(kill, "a bad report: " + line);
                    continue;
                }
                // What was written after the backup is lost with the save: the backup is the measure then.
                const std::optional<Progress>& before = zeroed ? backupBeforeZeroing : lastWrite;
                if (before && !written->AtLeast(*before)) {
                    fault(kill, fmt::format("a write ({}) holds less than the one before ({})", written->Text(),
                                            before->Text()));
                }
                zeroed = false;
                lastWrite = written;
                ++writes;
            } else if (kind == "error" && lostSave && IsLoadersWordForTheZeroedSave(line)) {
                continue;
            } else if (kind == "unreadable" || kind == "error") {
                fault(kill, line);
            }
        }
        if (!started) ++beforeStart;
        if (faults > 20) break;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::cout << fmt::format(
        "crash-test: {} kills ({} during start-up, which takes {:.2f} s), {} completed writes seen, reached {}, the "
        "save zeroed {} times and gone on from the backup {} times, {}{} faults, {:.0f} s\n",
        options.kills, beforeStart, startUpSeconds.value_or(0), writes, lastWrite ? lastWrite->Text() : "no write",
        zeroings, wentOnFromBackup,
        withCloud ? fmt::format("with the cloud, restarted on a cloud copy {} times, ", cloudRestarts) : "", faults,
        wall);
    if (!options.keep) std::filesystem::remove_all(folder);
    return faults == 0 ? 0 : 1;
}

}  // namespace
}  // namespace px::crash_test

int main(int argc, char** argv) {
    CLI::App cli("Kills the game at random moments and checks that every next start has all the saved progress.",
                 "crash-test");
    px::crash_test::Options options;
    cli.add_option("--kills", options.kills, "How many times to kill the game")->check(CLI::Range(1, 1000000));
    cli.add_option("--seed", options.seed, "Seed of the kill moments and of the play");
    cli.add_option("--keep", options.keep, "Play in this folder and keep it afterwards")->type_name("DIR");
    cli.add_option("--with", options.with, "Install features that the game leaves out: cloud")
        ->delimiter(',')
        ->check(CLI::IsMember({"cloud"}));
    CLI11_PARSE(cli, argc, argv);
    return px::crash_test::Run(options);
}
