/*
 * Checks an energy system on a hand-set clock: points coming back over time, spending, windows of
 * infinite energy and the saved record. Start builds the system from a record, and points return
 * when Step runs a frame, so a test sets the time, steps and then reads. The refill time is the
 * start of the current period; it moves by whole periods as points come back, which keeps the part
 * already waited. Later tests take the record through a save file and start from odd values such
 * as a negative count or a refill time in the future.
 */
#include "game/domain/energy/energy_system.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/saving/binary_path_serializer.h"
#include "common/time_provider/time_provider.h"
#include "engine/files/memory_file_system.h"
#include "engine/scene/lifecycle_recorder.h"
#include "game/domain/energy/energy_save_data_controller.h"
#include "game/domain/energy/energy_save_file.h"

namespace px::energy {
namespace {

// Times are seconds from noon of one fixed day; negative values lie before the start of the test.
DateTimeOffset At(double seconds) {
    return DateTimeOffset::FromUtc(DateTime::FromCivil(2026, 3, 1, 12, 0) + TimeSpan::FromSeconds(seconds));
}

// Five points at most, one back every ten minutes; a new player starts with three.
struct EnergySystemTest : px::testing::EngineFixture, ::testing::Test {
    EnergySystemTest() { time->SetFakeNow(At(0)); }
    ~EnergySystemTest() override {
        if (energy) energy->Dispose();
    }

    void Start(EnergySaveData saved) {
        // The earlier system is disposed before its replacement is built, so that a test can start
        // several times and have one running.
        if (energy) energy->Dispose();
        energy = std::make_shared<EnergySystem>(config, time, saved.energy, saved.lastEnergyRefillTime,
                                                saved.infiniteEnergyEndTime);
        energy->Initialize();
    }
    // Full, with a period that begins now, so no point is due.
    void StartFull() { Start({.energy = 5, .lastEnergyRefillTime = At(0)}); }
    // Moving the clock alone changes no points; the frame that follows does the catching up.
    void WaitUntil(double seconds) {
        time->SetFakeNow(At(seconds));
        Step();
    }
    int32_t Points() const { return energy->Energy().Value(); }

    EnergyConfig config{
        .newPlayerStartingEnergy = 3, .maxEnergy = 5, .energyRechargeTimeSeconds = 600, .startLevelEnergyCost = 1};
    std::shared_ptr<time_provider::FakeTimeProvider> time = std::make_shared<time_provider::FakeTimeProvider>(*clock);
    std::shared_ptr<EnergySystem> energy;
};

TEST_F(EnergySystemTest, AnAllZeroRecordIsANewPlayer) {
    // Zero points count as a new player only together with empty times. With a refill time set, as
    // below, zero means that everything was spent.
    Start({});
    EXPECT_EQ(Points(), 3);
    EXPECT_EQ(energy->LastEnergyRefillTime().Value(), At(0));
    EXPECT_FALSE(energy->HasInfiniteEnergy().Value());

    Start({.energy = 0, .lastEnergyRefillTime = At(-1)});
    EXPECT_EQ(Points(), 0) << "a spent record is no new player";
}

TEST_F(EnergySystemTest, TimeAwayIsCaughtUpInTheFirstFrameByWholePeriods) {
    struct Case {
        double awaySeconds;
        int32_t points;
        double clockMovedSeconds;
    };
    // 1500 seconds hold two whole periods of 600: 2 + 2 = 4 points, and the refill time moves by
    // 1200. Three hours hold 18 periods, but only three points fit below the maximum of 5, so it
    // moves by 3 * 600 = 1800. 599 seconds are one short of a period and change nothing.
    for (const Case& c : {Case{1500, 4, 1200}, Case{3 * 3600, 5, 1800}, Case{599, 2, 0}}) {
        SCOPED_TRACE(c.awaySeconds);
        Start({.energy = 2, .lastEnergyRefillTime = At(-c.awaySeconds)});
        std::vector<int32_t> seen;
        auto watch = energy->Energy().Subscribe([&](int32_t points) { seen.push_back(points); });
        Step();
        EXPECT_EQ(Points(), c.points);
        EXPECT_EQ(energy->LastEnergyRefillTime().Value(), At(c.clockMovedSeconds - c.awaySeconds));
        // Subscribing delivers the current value at once, which is the extra 1: going from 2 to 4
        // points gives three entries.
        EXPECT_EQ(seen.size(), static_cast<size_t>(c.points - 2 + 1)) << "one change per point";
    }
    Start({.energy = 2, .lastEnergyRefillTime = At(-1500)});
    Step();
    // 300 of the 1500 seconds were left after two periods, so half a period remains.
    EXPECT_EQ(energy->GetTimeToNextRefill(), TimeSpan::FromSeconds(300));
    WaitUntil(299);
    EXPECT_EQ(Points(), 4);
    WaitUntil(300);
    EXPECT_EQ(Points(), 5);
}

TEST_F(EnergySystemTest, SpendingFromFullStartsAWholePeriodAndFromBelowKeepsTheClock) {
    StartFull();
    WaitUntil(100);
    // While full, no period is running; leaving the maximum starts one at 100 instead of counting
    // from the old refill time 0.
    energy->Remove(1);
    EXPECT_EQ(energy->LastEnergyRefillTime().Value(), At(100));
    EXPECT_EQ(energy->GetTimeToNextRefill(), TimeSpan::FromSeconds(600));
    WaitUntil(200);
    // Already below the maximum, so the running period goes on and the next point is due at 700,
    // not at 800.
    energy->Remove(1);
    EXPECT_EQ(energy->LastEnergyRefillTime().Value(), At(100));
    WaitUntil(700);
    // 5 - 1 - 1 = 3, plus the point due at 700; the next follows at 1300.
    EXPECT_EQ(Points(), 4);
    WaitUntil(1300);
    EXPECT_EQ(Points(), 5);
    WaitUntil(5000);
    EXPECT_EQ(Points(), 5) << "no refill at the maximum";

    energy->Add(3);
    WaitUntil(9000);
    EXPECT_EQ(Points(), 8) << "added points go above the maximum and the loop adds none";
}

TEST_F(EnergySystemTest, WrongAmountsAreRefusedAndChangeNothing) {
    StartFull();
    // The inner catch checks the text and throws again, so that EXPECT_THROW can check the type.
    EXPECT_THROW(
        {
            try {
                energy->Remove(6);
            } catch (const std::invalid_argument& error) {
                EXPECT_STREQ(error.what(), "Not enough energy to remove");
                throw;
            }
        },
        std::invalid_argument);
    // The plus turns each lambda into a plain function pointer; two lambdas have different types
    // and could not share this list otherwise.
    for (auto call : {+[](EnergySystem& e) { e.Remove(-1); }, +[](EnergySystem& e) { e.Add(-1); }}) {
        try {
            call(*energy);
            ADD_FAILURE() << "a negative amount was taken";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "Energy amount must be positive");
        }
    }
    // Zero is accepted both ways, although the error text says positive: the refused amounts are
    // those below zero.
    energy->Remove(0);
    energy->Add(0);
    EXPECT_EQ(Points(), 5);
    EXPECT_EQ(energy->LastEnergyRefillTime().Value(), At(0));
}

TEST_F(EnergySystemTest, InfiniteEnergyExtendsWhileRunningAndRestartsFromNowAfterwards) {
    StartFull();
    energy->AddInfiniteEnergy(60);
    energy->AddInfiniteEnergy(60);
    // The second minute is added to the end of the first, 60 + 60 = 120.
    EXPECT_EQ(energy->InfiniteEnergyEndTime().Value(), At(120));
    EXPECT_TRUE(energy->HasInfiniteEnergy().Value());
    energy->Remove(1000);
    EXPECT_EQ(Points(), 5) << "spending is free in the window";

    WaitUntil(119);
    EXPECT_TRUE(energy->HasInfiniteEnergy().Value());
    WaitUntil(120);
    // The end itself is outside the window: at 119 it still runs, at 120 it is over.
    EXPECT_FALSE(energy->HasInfiniteEnergy().Value());

    WaitUntil(500);
    energy->AddInfiniteEnergy(60);
    // The old window ended at 120, so the new one counts from now, 500 + 60, and not from the old
    // end.
    EXPECT_EQ(energy->InfiniteEnergyEndTime().Value(), At(560));
    EXPECT_EQ(energy->GetTimeUntilInfiniteEnergyEnds(), TimeSpan::FromSeconds(60));

    Start({.energy = 1, .lastEnergyRefillTime = At(500), .infiniteEnergyEndTime = At(560)});
    EXPECT_TRUE(energy->HasInfiniteEnergy().Value()) << "a saved window still running";
}

TEST_F(EnergySystemTest, ResetEmptiesAndTheNextFrameRefills) {
    StartFull();
    energy->AddInfiniteEnergy(60);
    energy->Reset();
    EXPECT_EQ(Points(), 0);
    // An empty refill time lies so far back that the next frame finds more than enough periods and
    // fills up to 5, not to the 3 of a new player.
    EXPECT_EQ(energy->LastEnergyRefillTime().Value(), DateTimeOffset());
    EXPECT_EQ(energy->InfiniteEnergyEndTime().Value(), At(60)) << "the window is kept";
    Step();
    EXPECT_EQ(Points(), 5);
}

TEST_F(EnergySystemTest, TheRecordHoldsAcrossARestartAndRegeneratesWhileClosed) {
    auto files = std::make_shared<files::MemoryFileSystem>();
    auto serializer = std::make_shared<saving::BinaryPathSerializer>(files);
    ASSERT_EQ(files->CreateFolders("/data").status, files::FileStatus::Ok);
    const std::string path = "/data/energy.save";
    // One session of the game. The system starts from the loaded record, and the controller and
    // the file share that same record object, so what the controller copies from the system is
    // what gets written. The file is attached before the controller is initialised.
    const auto play = [&](auto&& during) {
        auto saveData = EnergySaveFile::Load(*serializer, path);
        Start(*saveData);
        auto controller = std::make_shared<EnergySaveDataController>(saveData, energy);
        EnergySaveFile file(serializer, path, saveData, *controller);
        controller->Initialize();
        during();
        Step();
        controller->Dispose();
    };
    play([&] {
        EXPECT_EQ(Points(), 3);
        // 3 + 2 = 5 is full, so the spending at 10 starts a new period there, which is the refill
        // time found in the stored record.
        energy->Add(2);
        WaitUntil(10);
        // Must come before the infinite energy is added, because inside a window the removal would
        // cost nothing.
        energy->Remove(4);
        energy->AddInfiniteEnergy(30);
    });
    const auto stored = serializer->DeserializeFrom<EnergySaveData>(path);
    ASSERT_EQ(stored.status, saving::LoadStatus::Loaded);
    EXPECT_EQ(*stored.value,
              (EnergySaveData{.energy = 1, .lastEnergyRefillTime = At(10), .infiniteEnergyEndTime = At(40)}));
    EXPECT_EQ(saving::Encode(*stored.value).size(), 1u + 3u + 36u) << "three members of 4, 16 and 16 bytes";

    // 1250 seconds after the stored refill time are two whole periods and 50 seconds, so 1 + 2 = 3
    // points.
    time->SetFakeNow(At(10 + 1250));
    play([&] {
        EXPECT_FALSE(energy->HasInfiniteEnergy().Value());
        Step();
        EXPECT_EQ(Points(), 3) << "two periods passed while the game was closed";
    });
    // 10 + 2 * 600; the spare 50 seconds count towards the next point.
    EXPECT_EQ(EnergySaveFile::Load(*serializer, path)->lastEnergyRefillTime, At(1210));
}

TEST_F(EnergySystemTest, AStoredNegativeCountStartsAnewAndAddedEnergyStopsAtTheLargestInt) {
    auto files = std::make_shared<files::MemoryFileSystem>();
    saving::BinaryPathSerializer serializer(files);
    ASSERT_EQ(files->CreateFolders("/data").status, files::FileStatus::Ok);
    ASSERT_TRUE(serializer.SerializeTo(EnergySaveData{.energy = -7, .lastEnergyRefillTime = At(10)}, "/data/e").Ok());
    // The negative count discards the whole record, including its valid refill time, so Start
    // would treat it as a new player.
    EXPECT_EQ(*EnergySaveFile::Load(serializer, "/data/e"), EnergySaveData());

    Start({.energy = std::numeric_limits<int32_t>::max()});
    energy->Add(5);
    // The sum is capped at the largest value, since going past it would overflow a signed int.
    EXPECT_EQ(Points(), std::numeric_limits<int32_t>::max());
}

// A refill time after now (an edited file, a clock put back) never holds the next point back longer than a period.
TEST_F(EnergySystemTest, ARefillTimeAfterNowCountsTheNextPointFromNow) {
    const double yearsAhead = (DateTime::FromCivil(9999, 12, 31, 0, 0) - At(0).UtcDateTime()).TotalSeconds();
    // One second, three days and almost 8000 years ahead: the result must not depend on the
    // distance.
    for (const double ahead : {1.0, 3 * 86400.0, yearsAhead}) {
        SCOPED_TRACE(ahead);
        // The logger lasts for the whole test, so it is emptied for the count below to cover this
        // round alone.
        logger->warnings.clear();
        Start({.energy = 0, .lastEnergyRefillTime = At(ahead)});
        Step();
        // Measured from the stored time, three days ahead would mean a wait of three days and ten
        // minutes.
        EXPECT_EQ(energy->GetTimeToNextRefill(), TimeSpan::FromSeconds(600));
        ASSERT_EQ(logger->warnings.size(), 1u);
        EXPECT_NE(logger->warnings[0].find("after now"), std::string::npos) << logger->warnings[0];
        time->SetFakeNow(At(0));
    }
    // The system from the last round, whose refill time lay thousands of years ahead, is still
    // running and gets its point after one period.
    WaitUntil(600);
    EXPECT_EQ(Points(), 1);
    logger->warnings.clear();
    Start({.energy = 0, .lastEnergyRefillTime = At(0)});
    EXPECT_TRUE(logger->warnings.empty()) << "a refill at now is no fault";
}

}  // namespace
}  // namespace px::energy
