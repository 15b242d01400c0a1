// pacing [--seed N] [--days D] [--out DIR] [--saves DIR]: a bot plays the real game without views, one hour at
// first and then four visits of ten minutes a day, and reports when each milestone of the pacing table fell.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/app/clock.h"
#include "engine/app/engine.h"
#include "engine/files/memory_file_system.h"
#include "game/bootstrapping/content_folder.h"
#include "game/bootstrapping/game_content.h"
#include "game/bootstrapping/headless_game.h"
#include "game/domain/game_save/game_save_data.h"
#include "game/domain/game_save/game_save_loader.h"
#include "game/domain/onboarding/onboarding_ids.h"
#include "milestones.h"
#include "pacing_bot.h"
#include "pacing_chart.h"
#include "value_watch.h"

namespace px::pacing {
namespace {

// A simulated clock, files in memory and a headless game are stepped frame by frame, so days of
// play pass without waiting for them. Play starts the game, gives it to the bot, then alternates
// AwayUntil and Visit. During a visit, tapping, buying and sampling each follow their own
// timetable and fill the milestone log, the samples and the value watch. Those become the chart,
// the printed verdicts and the exit code at the end. The clock and now_ must advance together,
// since every schedule and recorded time is read from now_.
constexpr const char* DataFolder = "/data";
constexpr double FirstSession = Hour;
constexpr double VisitLength = 10 * Minute;
// The visits of a day, as hours after its start; the first day's first visit is the hour of play.
constexpr double VisitHours[] = {0, 4, 9, 13};
// Visit taps at most once a frame, so the interval must not be shorter than a frame. At the lowest
// frame rate main accepts, 3 a second, a frame lasts exactly this long.
constexpr double TapInterval = 1.0 / 3;
constexpr double ActInterval = 1;
constexpr double SampleInterval = 60;

// Keeps the errors the game logs, for the report; nothing else is written.
struct ErrorLog final : Logger {
    std::vector<std::string> errors;
    void Write(LogLevel level, std::string_view line) override {
        // The cap keeps an error repeated every frame from filling memory and the report; the
        // error count printed at the end therefore stops at 20.
        if (level == LogLevel::Error && errors.size() < 20) errors.emplace_back(line);
    }
};

struct Options {
    uint64_t seed = 1;
    int days = 30;
    int framesPerSecond = 60;
    std::filesystem::path out = ".";
    // Without a folder, KeepSave does nothing.
    std::optional<std::filesystem::path> saves;
};

// A Run is meant for one call of Play: the time, log and samples carry on from where they stand
// and are not reset.
class Run {
public:
    Run(const Options& options, game::GameContent content)
        : options_(options),
          engine_({.clock = clock_, .logger = errors_, .seed = options.seed}),
          game_({.engine = engine_,
                 .files = files_,
                 .dataFolder = DataFolder,
                 .content = std::move(content.assets),
                 .craftingRarities = std::move(content.craftingRarities)}) {
        (void)files_->CreateFolders(DataFolder);
        // The prepared save must be in place before Play starts the game, or the run would begin
        // with the tutorial still open.
        SkipTutorial();
    }

    // Returns 0 when the report is good, 1 when it holds a miss, a value fault or a logged error,
    // and 2 when the game did not start.
    int Play() {
        const auto wallStart = std::chrono::steady_clock::now();
        game_.Start();
        // At 60 frames a second this allows 10 simulated seconds. The frames count in now_, so the
        // first visit begins a little after zero.
        for (int frame = 0; frame < 600 && !game_.IsBootstrapped(); ++frame) Frame();
        if (!game_.IsBootstrapped()) {
            std::cerr << "pacing: the game did not start up\n";
            for (const auto& error : errors_->errors) std::cerr << "  " << error << "\n";
            return 2;
        }
        bot_ = std::make_unique<PacingBot>(game_);
        for (const auto& line : bot_->Missing()) std::cout << line << "\n";

        for (int day = 0; day < options_.days; ++day) {
            for (double hour : VisitHours) {
                const double start = day * Day + hour * Hour;
                // Times are counted from the start of the run: the third visit of day index 2 is
                // due at 2 * 24 + 9 = 57 hours. The very first is due at 0, which start-up has
                // already passed, so there is no wait.
                AwayUntil(start);
                const bool first = day == 0 && hour == 0;
                Visit(first ? FirstSession : VisitLength, first);
                if (first) {
                    KeepSave("hour-1.save");
                    Progress("hour 1", wallStart);
                }
            }
            if (day == 2) KeepSave("day-3.save");
            Progress(fmt::format("day {}/{}", day + 1, options_.days), wallStart);
        }
        // The run covered its last day whole, though its last visit ended in the afternoon.
        log_.simulatedSeconds = options_.days * Day;
        if (options_.days >= 30) KeepSave("day-30.save");
        WriteChart();
        return Report(wallStart);
    }

private:
    // The tutorial's two steps are the bot's own first buys (the Mothership and an extractor), but its lines wait
    // for views that a game without them never shows. The bot starts as a player who has read them, so that what
    // waits for the tutorial, the claimable missions above all, begins at once; the rest is a new game.
    void SkipTutorial() {
        game_save::GameSaveData save;
        // The members of a new record must be created first, because onboardingSaveData is
        // dereferenced below.
        save.CreateIfNull(DateTimeOffset::FromUtc(clock_->UtcNow()));
        for (std::string_view flow :
             {onboarding::OnboardingFlowIds::BuildMothershipFlow, onboarding::OnboardingFlowIds::HireExtractorFlow}) {
            (*save.onboardingSaveData)[std::string(flow)] = {.id = std::string(flow), .isCompleted = true};
        }
        (void)files_->WriteAndSync(game_save::GameSavePaths::In(DataFolder).save, saving::Encode(save));
    }

    // One frame of open play. Time moves before the step, so the engine sees the new time, and
    // now_ gets the same step as the clock.
    void Frame(std::vector<input::InputEvent> events = {}) {
        const double step = 1.0 / options_.framesPerSecond;
        clock_->Advance(TimeSpan::FromSeconds(step));
        now_ += step;
        engine_.Step(events);
    }

    // The game goes to the background and comes back at `until`: no frame runs in between, as on a phone.
    void AwayUntil(double until) {
        // A start that has already passed needs no pause, and time must not run backwards.
        if (until <= now_) return;
        // The pause is delivered before the clock jumps, so the whole gap falls while the game is
        // in the background. From 3600 s to 14400 s the clock moves 10800 s at once, and the
        // resuming frame then adds its own ordinary step.
        engine_.Step(std::vector<input::InputEvent>{input::Pause{.paused = true}});
        clock_->Advance(TimeSpan::FromSeconds(until - now_));
        now_ = until;
        Frame({input::Pause{.paused = false}});
    }

    void Visit(double length, bool first) {
        const double end = now_ + length;
        // All three timetables start at the present, so the first frame of a visit taps, acts and
        // samples.
        double nextTap = now_;
        double nextAct = now_;
        double nextSample = now_;
        double lastBusy = now_;
        bool boughtAny = false;
        while (now_ < end) {
            Frame();
            if (now_ >= nextTap) {
                game_.Tap();
                // Adding to the due time rather than to now_ keeps the average rate. At 50 frames
                // a second, counting from now_ would stretch each interval from 0.333 s to 17
                // frames, or 0.34 s.
                nextTap += TapInterval;
            }
            if (now_ >= nextAct) {
                const PacingBot::Round round = bot_->Act();
                boughtAny |= round.bought > 0;
                if (first) {
                    if (round.anythingToDo) lastBusy = now_;
                    // Measured at each round, so the wait grows while the bot finds nothing to do.
                    // If it was busy at 100 s and next at 145 s, the round at 144 s records 44 s.
                    log_.longestFirstHourWait = std::max(log_.longestFirstHourWait, now_ - lastBusy);
                }
                Observe();
                nextAct += ActInterval;
            }
            if (now_ >= nextSample) {
                Sample();
                nextSample += SampleInterval;
            }
        }
        // An idle visit is one without a single purchase, recorded by its starting time. The first
        // hour is left out, as are visits ending after day 14.
        if (!first && !boughtAny && now_ <= 14 * Day) log_.idleVisits.push_back(end - length);
    }

    void Observe() {
        // Only the first time a condition holds is kept, so a later prestige that takes ships or
        // levels away cannot move a milestone. Times are as fine as the interval between the bot's
        // rounds.
        auto mark = [this](std::optional<double>& when, bool reached) {
            if (reached && !when) when = now_;
        };
        mark(log_.mothershipBuilt, bot_->IsUnlocked("Mothership"));
        mark(log_.secondShip, bot_->UnlockedShips() >= 2);
        mark(log_.firstTalent, bot_->AnyTalent());
        mark(log_.firstHero, bot_->AnyHero());
        mark(log_.allPagesOpen, bot_->OpenPages() >= 5);
        mark(log_.firstPrestige, bot_->AnyPrestige());
        // With fewer than ten ships in the content, owning all of them counts.
        mark(log_.tenthShip, bot_->UnlockedShips() >= std::min(10, bot_->ShipCount()));
        mark(log_.lastLevel, bot_->Level() >= bot_->LastLevel());
        for (const auto& [ship, share] : bot_->DamageShares()) {
            // A ship seen for the first time starts at 0, and its highest share over the run is
            // kept.
            double& highest = log_.highestDamageShare[ship];
            highest = std::max(highest, share);
        }
    }

    void Sample() {
        const BigDouble dps = bot_->TotalDps();
        // Taking the logarithm from mantissa and exponent avoids a conversion to double, which
        // could overflow: 2.5e6 gives 0.398 + 6 = 6.398. Zero damage is charted as 0, since its
        // logarithm is not finite.
        const double log10 =
            dps > BigDouble::Zero() ? std::log10(dps.Mantissa()) + static_cast<double>(dps.Exponent()) : 0;
        samples_.push_back({.seconds = now_, .dpsLog10 = log10, .level = bot_->Level()});
        watch_.Check("damage per second", dps, now_);
        // Stacks are fetched by the type of their amount, so each type needs its own pass.
        for (const auto& stack : bot_->Inventory().GetStackableItems<BigDouble>())
            watch_.Check(stack.Id(), stack.Amount(), now_);
        for (const auto& stack : bot_->Inventory().GetStackableItems<int32_t>())
            watch_.Check(stack.Id(), stack.Amount(), now_);
        for (const auto& stack : bot_->Inventory().GetStackableItems<float>()) {
            watch_.Check(stack.Id(), static_cast<double>(stack.Amount()), now_);
        }
        for (const auto& [id, value] : bot_->StatValues()) watch_.Check("stat " + id, value, now_);
    }

    void KeepSave(const std::string& name) {
        // Returning before the pause means that a run without a save folder gets no extra pause or
        // frame.
        if (!options_.saves) return;
        // The save is written when the game goes to the background.
        engine_.Step(std::vector<input::InputEvent>{input::Pause{.paused = true}});
        Frame({input::Pause{.paused = false}});
        const auto read = files_->Read(game_save::GameSavePaths::In(DataFolder).save);
        std::filesystem::create_directories(*options_.saves);
        std::ofstream file(*options_.saves / name, std::ios::binary);
        file.write(reinterpret_cast<const char*>(read.bytes.data()), static_cast<std::streamsize>(read.bytes.size()));
        std::cout << fmt::format("wrote {} ({} bytes)\n", (*options_.saves / name).string(), read.bytes.size());
    }

    // Written to the error stream, which keeps progress apart from the report on standard output.
    // The seconds shown are real time, not simulated.
    void Progress(const std::string& when, std::chrono::steady_clock::time_point wallStart) const {
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        std::cerr << fmt::format("{}: level {}/{}, {} ships, {} dmg/s ({:.0f} s)\n", when, bot_->Level(),
                                 bot_->LastLevel(), bot_->UnlockedShips(), bot_->TotalDps().ToString(), wall);
    }

    void WriteChart() const {
        // Opening an output stream does not create missing folders.
        std::filesystem::create_directories(options_.out);
        std::ofstream(options_.out / "pacing.svg") << DrawPacingChart(samples_, bot_->LastLevel());
    }

    int Report(std::chrono::steady_clock::time_point wallStart) const {
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        std::cout << fmt::format("{} days simulated in {:.1f} s (seed {})\n", options_.days, wall, options_.seed);
        const auto [claimed, configured] = bot_->ClaimedMissions();
        std::cout << fmt::format("claimable missions claimed: {} of {}\n", claimed, configured);
        for (const auto& line : bot_->ShipSummary()) std::cout << "  " << line << "\n";
        int missed = 0;
        for (const MilestoneResult& row : JudgeMilestones(log_)) {
            const char* verdict = !row.judged ? "not judged" : row.met ? "ok" : "MISSED";
            // A milestone that was not judged is not counted as missed.
            missed += row.judged && !row.met;
            std::cout << fmt::format("{:<11} {}: {} (wanted {})\n", verdict, row.milestone, row.measured, row.wanted);
        }
        for (const auto& [name, fault] : watch_.Faults()) std::cout << "VALUE      " << fault << "\n";
        for (const auto& error : errors_->errors) std::cout << "ERROR      " << error << "\n";
        // A month is long enough to meet the whole chain; a mission left over could not be met in its order.
        const bool chainStuck = options_.days >= 30 && claimed < configured;
        if (chainStuck) {
            std::cout << fmt::format("MISSED     claimable missions: {} of {} claimed in a month\n", claimed,
                                     configured);
        }
        const bool failed = missed > 0 || chainStuck || !watch_.Faults().empty() || !errors_->errors.empty();
        if (failed) {
            // A stuck mission chain counts as one more milestone: two missed rows and a stuck
            // chain print 3.
            std::cout << fmt::format("pacing: {} milestones missed, {} values out of bounds, {} errors logged\n",
                                     missed + chainStuck, watch_.Faults().size(), errors_->errors.size());
        }
        return failed ? 1 : 0;
    }

    Options options_;
    // The fixed start makes the calendar the same in every run. With 8:00 as the start of a day,
    // the visits fall due at 8:00, 12:00, 17:00 and 21:00 UTC.
    std::shared_ptr<app::SimulatedClock> clock_ =
        std::make_shared<app::SimulatedClock>(DateTime::FromCivil(2026, 1, 5, 8, 0, 0, 0, DateTimeKind::Utc));
    std::shared_ptr<ErrorLog> errors_ = std::make_shared<ErrorLog>();
    std::shared_ptr<files::MemoryFileSystem> files_ = std::make_shared<files::MemoryFileSystem>();
    // Members are built in the order declared: the engine needs the clock and error log above it,
    // and the game needs the engine and files. Destruction runs backwards, so the bot goes before
    // the game it was given.
    app::Engine engine_;
    game::HeadlessGame game_;
    std::unique_ptr<PacingBot> bot_;
    MilestoneLog log_;
    ValueWatch watch_;
    std::vector<PacingSample> samples_;
    // Simulated seconds since the start of the run, changed only where the clock is advanced by
    // the same amount.
    double now_ = 0;
};

}  // namespace
}  // namespace px::pacing

int main(int argc, char** argv) {
    using namespace px;
    CLI::App cli("A bot plays Morvantis for days and reports its pacing.", "pacing");
    pacing::Options options;
    cli.add_option("--seed", options.seed, "Seed of the random source");
    cli.add_option("--days", options.days, "Days to play (the first has the hour of play)")->check(CLI::Range(1, 365));
    cli.add_option("--out", options.out, "Folder for pacing.svg")->type_name("DIR");
    cli.add_option("--saves", options.saves, "Folder for hour-1.save, day-3.save and day-30.save")->type_name("DIR");
    cli.add_option("--frame-rate", options.framesPerSecond, "Frames a second while the game is open")
        ->check(CLI::Range(3, 60));
    // On a bad option or a request for help this macro prints the message and returns from main.
    CLI11_PARSE(cli, argc, argv);
    const auto content = game::FindContentFolder();
    if (!content) {
        std::cerr << "pacing: cannot find the game's content folder beside the program or above it\n";
        return 2;
    }
    // An exception while loading the content or playing ends with 2, which keeps a run that broke
    // off apart from a finished one that failed its report, which gives 1.
    try {
        pacing::Run run(options, game::LoadGameContent(*content));
        return run.Play();
    } catch (const std::exception& error) {
        std::cerr << "pacing: " << error.what() << "\n";
        return 2;
    }
}
