/*
 * Checks that the backup follows the writes of the save: the first write is copied, later ones at
 * most every ten minutes, and neither a damaged save nor a failing file operation costs the last
 * good backup. Everything runs on files in memory, a faked time and frames driven by hand. The
 * save is written late in one frame and copied at the update of the next, and the tests use that
 * gap.
 */
#include "game/domain/game_save/backup_save_data_controller.h"

#include <gtest/gtest.h>

#include "core/tasks/frame_loop.h"
#include "engine/app/clock.h"
#include "engine/files/faulty_file_system.h"
#include "engine/files/memory_file_system.h"

namespace px::game_save {
namespace {

class BackupSaveDataControllerTest : public ::testing::Test {
protected:
    BackupSaveDataControllerTest() {
        EXPECT_TRUE(memory->CreateFolders("/data").Ok());
        timeProvider->SetFakeNow(start);
        // Creates the parts of the root, such as levelSaveData, that the tests change later.
        root->CreateIfNull(start);
        saveController->Initialize();
        backup.Initialize();
    }
    ~BackupSaveDataControllerTest() override {
        // Teardown runs against the order of setup: the backup controller works from the save
        // controller, so it goes first.
        backup.Dispose();
        saveController->Dispose();
    }

    // Runs the points of one frame in order. `beforeEnd` comes after Update, so work that a save
    // queues for an update has to wait for the next frame.
    void Frame(const std::function<void()>& beforeEnd = {}) {
        loop.Begin();
        loop.scheduler.RunPoint(tasks::FramePoint::Update);
        if (beforeEnd) beforeEnd();
        loop.scheduler.RunPoint(tasks::FramePoint::LateUpdate);
        loop.scheduler.RunPoint(tasks::FramePoint::PostLateUpdate);
        loop.scheduler.RunPoint(tasks::FramePoint::EndOfFrame);
    }
    // Moves the clock on by `seconds` and writes at the end of the frame.
    void WriteAfter(double seconds) {
        // Counts from the current fake time, so calls add up: 1, then 540, then 61 seconds end 602
        // seconds after the start.
        timeProvider->SetFakeNow(
            DateTimeOffset::FromUtc(timeProvider->GetNowUtc().UtcDateTime() + TimeSpan::FromSeconds(seconds)));
        Frame([&] { saveController->SaveToDisk().Forget(); });
        Frame();  // the copy runs at the next update
    }
    saving::Bytes Get(const std::string& path) { return memory->Read(path).bytes; }

    const GameSavePaths paths = GameSavePaths::In("/data");
    const DateTimeOffset start =
        DateTimeOffset::FromUtc(DateTime::FromCivil(2026, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc));
    tasks::testing::FrameLoop loop;
    app::SimulatedClock clock;
    std::shared_ptr<time_provider::FakeTimeProvider> timeProvider =
        std::make_shared<time_provider::FakeTimeProvider>(clock);
    std::shared_ptr<files::MemoryFileSystem> memory = std::make_shared<files::MemoryFileSystem>();
    std::shared_ptr<GameSaveData> root = std::make_shared<GameSaveData>();
    std::shared_ptr<GameSaveDataController> saveController =
        std::make_shared<GameSaveDataController>(std::make_shared<saving::SynchronousSaveFileWriter>(memory), paths,
                                                 root, timeProvider, rx::Observable<rx::Unit>());
    // Declared last because its initializer uses the three pointers above.
    BackupSaveDataController backup{saveController, memory, timeProvider};
};

TEST_F(BackupSaveDataControllerTest, CopiesAfterTheFirstWriteThenAtMostEveryTenMinutes) {
    EXPECT_FALSE(memory->Exists(paths.backup));
    WriteAfter(1);
    EXPECT_EQ(Get(paths.backup), Get(paths.save));

    const saving::Bytes first = Get(paths.backup);
    // Makes the next save differ from the first, so that a copy made too early would show.
    root->levelSaveData->level = 2;
    WriteAfter(9 * 60);
    EXPECT_EQ(Get(paths.backup), first);

    // 540 + 61 = 601 seconds after the first copy, one second past the ten minutes.
    WriteAfter(61);
    EXPECT_EQ(Get(paths.backup), Get(paths.save));
    EXPECT_NE(Get(paths.backup), first);
}

TEST_F(BackupSaveDataControllerTest, ADamagedSaveNeverReplacesTheLastGoodBackup) {
    WriteAfter(1);
    const saving::Bytes good = Get(paths.backup);
    // Well past the ten minutes, so a copy is due and only the damage can hold it back.
    timeProvider->SetFakeNow(DateTimeOffset::FromUtc(start.UtcDateTime() + TimeSpan::FromMinutes(20)));
    Frame([&] { saveController->SaveToDisk().Forget(); });
    // Falls between the write and the copy: the 40 zero bytes replace the fresh save before the
    // next update reads it.
    ASSERT_TRUE(memory->WriteAndSync(paths.save, saving::Bytes(40, 0)).Ok());
    Frame();
    EXPECT_EQ(Get(paths.backup), good);
    // The failed copy is logged once and doesn't throw out of the frame.
    ASSERT_EQ(loop.log.errors.size(), 1u);
    EXPECT_TRUE(loop.log.errors[0].starts_with("Failed to backup save data: "));
}

// A copy cut short at any one of its file operations leaves the last good backup or the new one, never a damaged
// file, and the save itself untouched.
TEST(BackupSaveDataControllerFaultTest, ACopyFailingAtAnyOperationLeavesAWholeBackup) {
    const GameSavePaths paths = GameSavePaths::In("/data");
    const DateTimeOffset start =
        DateTimeOffset::FromUtc(DateTime::FromCivil(2026, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc));
    // The number of the file operation that is to fail, counted from 1 and raised by one each
    // round.
    int64_t failing = 1;
    for (;; ++failing) {
        SCOPED_TRACE(failing);
        // Each round builds its whole world anew, so nothing a failed copy leaves behind reaches
        // the next round.
        tasks::testing::FrameLoop loop;
        app::SimulatedClock clock;
        auto timeProvider = std::make_shared<time_provider::FakeTimeProvider>(clock);
        timeProvider->SetFakeNow(start);
        files::MemoryFileSystem memory;
        ASSERT_TRUE(memory.CreateFolders("/data").Ok());
        // Only the backup controller goes through this wrapper, while the save controller writes
        // straight to `memory`. The failure therefore hits the copy and not the save, and the
        // count holds only the backup's operations.
        auto faulty = std::make_shared<files::FaultyFileSystem>(memory);
        auto root = std::make_shared<GameSaveData>();
        root->CreateIfNull(start);
        // The pointer to `memory` gets a deleter that does nothing, because the file system is a
        // local object that the pointer must not free.
        auto saveController =
            std::make_shared<GameSaveDataController>(std::make_shared<saving::SynchronousSaveFileWriter>(
                                                         std::shared_ptr<files::FileSystem>(&memory, [](auto*) {})),
                                                     paths, root, timeProvider, rx::Observable<rx::Unit>());
        BackupSaveDataController backup{saveController, faulty, timeProvider};
        const auto frame = [&](const std::function<void()>& beforeEnd = {}) {
            loop.Begin();
            loop.scheduler.RunPoint(tasks::FramePoint::Update);
            if (beforeEnd) beforeEnd();
            loop.scheduler.RunPoint(tasks::FramePoint::LateUpdate);
            loop.scheduler.RunPoint(tasks::FramePoint::PostLateUpdate);
            loop.scheduler.RunPoint(tasks::FramePoint::EndOfFrame);
        };
        const auto writeAfter = [&](double seconds) {
            timeProvider->SetFakeNow(
                DateTimeOffset::FromUtc(timeProvider->GetNowUtc().UtcDateTime() + TimeSpan::FromSeconds(seconds)));
            frame([&] { saveController->SaveToDisk().Forget(); });
            frame();
        };
        saveController->Initialize();
        backup.Initialize();
        writeAfter(1);
        const saving::Bytes old = memory.Read(paths.backup).bytes;
        ASSERT_FALSE(old.empty());

        // Gives the new save other bytes than the old backup, so the two allowed outcomes can be
        // told apart.
        root->levelSaveData->level = 7;
        // The first copy has already used the wrapper; starting again from zero makes operation 1
        // the first one of the second copy.
        faulty->ResetCount();
        faulty->FailOperation(failing);
        // 660 seconds are more than ten minutes, so the second copy is due.
        writeAfter(11 * 60);
        const int64_t operations = faulty->OperationCount();
        const saving::Bytes save = memory.Read(paths.save).bytes;
        const saving::Bytes now = memory.Read(paths.backup).bytes;
        EXPECT_TRUE(now == old || now == save) << "the backup is one whole file";
        // Read through plain `memory`, so the planned failure can't touch this check.
        EXPECT_EQ(saving::BinaryPathSerializer(std::shared_ptr<files::FileSystem>(&memory, [](auto*) {}))
                      .DeserializeFrom<GameSaveData>(paths.backup)
                      .status,
                  saving::LoadStatus::Loaded);
        backup.Dispose();
        saveController->Dispose();
        // A round whose number is above the count met no failure, so the loop can end: with 4
        // operations, rounds 1 to 4 each fail one and round 5 is the last.
        if (failing > operations) break;  // every operation of the copy has failed once
    }
    EXPECT_GT(failing, 3) << "a copy reads the save, then writes, flushes and renames the backup";
}

}  // namespace
}  // namespace px::game_save
