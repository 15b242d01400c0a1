/*
 * Drives the game save controller through simulated frames and checks when it writes, what the
 * file then holds and how it behaves when a write fails. A trigger or the periodic timer leads to
 * a write at the end of a frame, while going away and SaveNow write at once. Writes pass through a
 * file system that can be told to fail, into one in memory that the checks read directly. The
 * frame counter also drives the fake UTC clock, so write times and play time can be worked out
 * from frame numbers.
 */
#include "game/domain/game_save/game_save_data_controller.h"

#include <thread>

#include <gtest/gtest.h>

#include "core/tasks/frame_loop.h"
#include "engine/app/clock.h"
#include "engine/device/app_info.h"
#include "engine/files/faulty_file_system.h"
#include "engine/files/memory_file_system.h"

namespace px::game_save {
namespace {

class GameSaveDataControllerTest : public ::testing::Test {
protected:
    GameSaveDataControllerTest() {
        EXPECT_TRUE(memory.CreateFolders("/data").Ok());
        timeProvider->SetFakeNow(start);
        root->CreateIfNull(start);
    }

    // One event when subscribed, as the composition root's stream gives, then every trigger.
    rx::Observable<rx::Unit> Triggers() {
        // The event sent during subscription is what makes the controller write in its
        // initializing frame, before any test trigger.
        return rx::Observable<rx::Unit>([this](rx::Observer<rx::Unit> observer) {
            observer.OnNext({});
            return triggers.AsObservable().SubscribeObserver(std::move(observer));
        });
    }

    // The writer is taken as it stands at this call, so a test that wants another must replace it
    // first. Only successful writes reach writeFrames, each as the number of the frame current
    // when it was reported.
    std::unique_ptr<GameSaveDataController> MakeController() {
        auto made = std::make_unique<GameSaveDataController>(writer, GameSavePaths::In("/data"), root, timeProvider,
                                                             Triggers(), goingAway.AsObservable());
        subscriptions += made->OnSaved().Subscribe([this](const rx::Unit&) { writeFrames.push_back(frame); });
        return made;
    }

    // Runs frames of 1/60 s, moving the UTC clock on with them; `beforeEnd` runs between the update and the end.
    void Frame(const std::function<void()>& beforeEnd = {}) {
        // The first frame is number 1 and its clock reads start + 1/60 s; frame 31 reads start +
        // 31/60 s.
        ++frame;
        timeProvider->SetFakeNow(DateTimeOffset::FromUtc(start.UtcDateTime() + TimeSpan::FromSeconds(frame / 60.0)));
        loop.Begin();
        loop.scheduler.RunPoint(tasks::FramePoint::Update);
        // Runs before the end-of-frame point, so a trigger raised here can still be written in
        // this same frame.
        if (beforeEnd) beforeEnd();
        loop.scheduler.RunPoint(tasks::FramePoint::LateUpdate);
        loop.scheduler.RunPoint(tasks::FramePoint::PostLateUpdate);
        loop.scheduler.RunPoint(tasks::FramePoint::EndOfFrame);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    // Reads beneath the failing layer, so a check neither meets an injected failure nor adds to
    // the operation count.
    GameSaveData Saved() { return saving::Decode<GameSaveData>(memory.Read("/data/data.save").bytes); }

    const DateTimeOffset start =
        DateTimeOffset::FromUtc(DateTime::FromCivil(2026, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc));
    tasks::testing::FrameLoop loop;
    app::SimulatedClock clock;
    std::shared_ptr<time_provider::FakeTimeProvider> timeProvider =
        std::make_shared<time_provider::FakeTimeProvider>(clock);
    files::MemoryFileSystem memory;
    std::shared_ptr<files::FaultyFileSystem> faulty = std::make_shared<files::FaultyFileSystem>(memory);
    std::shared_ptr<saving::ISaveFileWriter> writer = std::make_shared<saving::SynchronousSaveFileWriter>(faulty);
    std::shared_ptr<GameSaveData> root = std::make_shared<GameSaveData>();
    rx::Subject<> triggers;
    rx::Subject<> goingAway;
    rx::SubscriptionBag subscriptions;
    std::vector<int> writeFrames;
    int frame = 0;
};

TEST_F(GameSaveDataControllerTest, WritesAtTheEndOfTheInitializingFrameThenOnceASecond) {
    const auto controller = MakeController();
    Frame([&] {
        controller->Initialize();
        EXPECT_FALSE(memory.Exists("/data/data.save"));
    });
    ASSERT_EQ(writeFrames, std::vector<int>{1});
    EXPECT_EQ(Saved().metaSaveData->sdkUserId, root->metaSaveData->sdkUserId);

    Frames(300);
    // Frame 301 has been reached. Six writes with gaps of at least 60 frames fit only as 1, 61,
    // 121, 181, 241 and 301.
    ASSERT_EQ(writeFrames.size(), 6u);
    for (size_t i = 1; i < writeFrames.size(); ++i) {
        EXPECT_GE(writeFrames[i] - writeFrames[i - 1], 60);
        EXPECT_LE(writeFrames[i] - writeFrames[i - 1], 61);
    }
}

TEST_F(GameSaveDataControllerTest, TriggersInAFrameGiveOneWriteAndMoveTheNextPeriodicOne) {
    const auto controller = MakeController();
    Frame([&] { controller->Initialize(); });
    Frames(29);
    Frame([&] {
        for (int i = 0; i < 3; ++i) triggers.OnNext();
    });
    ASSERT_EQ(writeFrames, (std::vector<int>{1, 31}));
    // Frame 90 is reached without a third write: the periodic one that was due about frame 61 now
    // counts from 31, and comes at frame 91 or 92.
    Frames(59);
    EXPECT_EQ(writeFrames.size(), 2u);
    Frames(2);
    EXPECT_EQ(writeFrames.size(), 3u);
    EXPECT_GE(writeFrames[2] - 31, 60);
}

TEST_F(GameSaveDataControllerTest, StampsTheMetaRecordWithoutCountingTimeTwice) {
    const auto controller = MakeController();
    Frame([&] { controller->Initialize(); });
    const MetaSaveData first = *Saved().metaSaveData;
    EXPECT_EQ(first.firstSessionTimestamp, timeProvider->GetNowUtc());
    EXPECT_EQ(first.lastSaveTimestamp, timeProvider->GetNowUtc());
    EXPECT_EQ(first.firstSessionAppVersion, std::string(device::VersionText()));
    EXPECT_EQ(first.lastSaveAppVersion, first.firstSessionAppVersion);

    Frames(600);
    const MetaSaveData later = *Saved().metaSaveData;
    EXPECT_EQ(later.firstSessionTimestamp, first.firstSessionTimestamp);
    EXPECT_GT(later.lastSaveTimestamp, first.lastSaveTimestamp);
    // Initialize took the time at frame 1; the last write was stamped at its own frame.
    const double elapsed = TimeSpan(later.lastSaveTimestamp.UtcTicks() - start.UtcTicks()).TotalSeconds() - 1 / 60.0;
    // A last write at frame 601 would give 601/60 - 1/60 = 10 s. Adding the whole time since
    // Initialize at each write, instead of the time since the previous one, would give far more.
    EXPECT_NEAR(later.totalPlaytimeSeconds, elapsed, 1e-6);
}

// The background and quitting come between frames: the write cannot wait for an end of frame.
TEST_F(GameSaveDataControllerTest, GoingAwayWritesAtOnceWithTheLatestState) {
    const auto controller = MakeController();
    Frame([&] { controller->Initialize(); });
    Frames(30);
    root->levelSaveData->level = 7;
    goingAway.OnNext();
    // No frame runs after the event; 31 is merely the frame the counter still shows.
    ASSERT_EQ(writeFrames, (std::vector<int>{1, 31}));
    EXPECT_EQ(Saved().levelSaveData->level, 7);
    EXPECT_EQ(Saved().metaSaveData->lastSaveTimestamp, timeProvider->GetNowUtc());

    controller->Dispose();
    goingAway.OnNext();
    EXPECT_EQ(writeFrames.size(), 2u);
}

TEST_F(GameSaveDataControllerTest, AClockSetBackNeverLowersThePlayTime) {
    const auto controller = MakeController();
    Frame([&] { controller->Initialize(); });
    Frames(120);
    const double before = Saved().metaSaveData->totalPlaytimeSeconds;
    timeProvider->SetFakeNow(DateTimeOffset::FromUtc(start.UtcDateTime() - TimeSpan::FromHours(5)));
    controller->SaveNow();
    EXPECT_GE(Saved().metaSaveData->totalPlaytimeSeconds, before);
    // Play after the change counts again from the new reading.
    timeProvider->SetFakeNow(
        DateTimeOffset::FromUtc(start.UtcDateTime() - TimeSpan::FromHours(5) + TimeSpan::FromSeconds(10)));
    controller->SaveNow();
    // The total before was read from the last periodic write, so play between that write and the
    // clock change may be added too; the tolerance of a second leaves room for it.
    EXPECT_NEAR(Saved().metaSaveData->totalPlaytimeSeconds - before, 10, 1.0);
}

TEST_F(GameSaveDataControllerTest, AFailedWriteIsLoggedAndSavingGoesOn) {
    const auto controller = MakeController();
    faulty->FailOperation(1, true);
    Frame([&] { controller->Initialize(); });
    EXPECT_TRUE(writeFrames.empty());
    EXPECT_EQ(loop.log.errors.size(), 1u);
    faulty->StopFailing();
    // Enough frames to reach the next periodic write, whether it comes 60 or 61 frames after the
    // first.
    Frames(61);
    EXPECT_EQ(writeFrames.size(), 1u);
    EXPECT_TRUE(memory.Exists("/data/data.save"));
}

// Off the frame: the frame hands the bytes over, and a later frame reports the outcome on the frame's thread; going
// away still waits for the disk.
TEST_F(GameSaveDataControllerTest, ABackgroundWriteIsReportedOnALaterFrame) {
    writer = std::make_shared<saving::BackgroundSaveFileWriter>(faulty);
    const auto controller = MakeController();
    std::vector<std::thread::id> reportedOn;
    subscriptions +=
        controller->OnSaved().Subscribe([&](const rx::Unit&) { reportedOn.push_back(std::this_thread::get_id()); });
    Frame([&] { controller->Initialize(); });
    // Waits for the disk, so that the next frame is sure to find a finished write to report;
    // without it the result would depend on thread timing.
    writer->Flush();
    Frame();
    ASSERT_EQ(reportedOn, std::vector<std::thread::id>{std::this_thread::get_id()});
    EXPECT_EQ(Saved().metaSaveData->sdkUserId, root->metaSaveData->sdkUserId);

    faulty->FailOperation(1, true);
    Frame([&] { triggers.OnNext(); });
    writer->Flush();
    Frame();
    EXPECT_EQ(reportedOn.size(), 1u);
    EXPECT_EQ(loop.log.errors.size(), 1u);

    faulty->StopFailing();
    root->levelSaveData->level = 9;
    goingAway.OnNext();
    // Neither a flush nor a frame came in between: the event itself waited for the write and
    // reported it.
    EXPECT_EQ(reportedOn.size(), 2u);
    EXPECT_EQ(Saved().levelSaveData->level, 9);
}

TEST_F(GameSaveDataControllerTest, AfterDisposeOnlyTheWriteAlreadyWaitingIsMade) {
    const auto controller = MakeController();
    Frame([&] { controller->Initialize(); });
    Frames(10);
    Frame([&] {
        // The first trigger is owed a write when Dispose comes, and that write is still made at
        // the end of this frame. The second trigger and the periodic timer add nothing.
        triggers.OnNext();
        controller->Dispose();
        triggers.OnNext();
    });
    EXPECT_EQ(writeFrames.size(), 2u);
    Frames(600);
    EXPECT_EQ(writeFrames.size(), 2u);
}

// Whichever operation of a write fails, the file holds the previous save or the new one, whole.
TEST_F(GameSaveDataControllerTest, AWriteFailingAtAnyOperationLeavesTheOldFileWhole) {
    const auto controller = MakeController();
    Frame([&] { controller->Initialize(); });
    const saving::Bytes old = memory.Read("/data/data.save").bytes;
    root->levelSaveData->level = 42;
    // Fails the first operation, then the second, and so on, until a write finishes in fewer than
    // n operations. With a write of five, passes 1 to 5 each meet a failure and pass 6 ends the
    // loop.
    for (int64_t n = 1;; ++n) {
        SCOPED_TRACE(n);
        // Puts the level 0 file back, bypassing the failing layer, so a 42 left by an earlier pass
        // cannot be mistaken for this one's.
        ASSERT_TRUE(memory.WriteAndSync("/data/data.save", old).Ok());
        faulty->ResetCount();
        faulty->FailOperation(n);
        Frame([&] { triggers.OnNext(); });
        const bool reached = faulty->OperationCount() >= n;
        faulty->StopFailing();
        const int32_t level = Saved().levelSaveData->level;
        EXPECT_TRUE(level == 0 || level == 42);
        // No failure was met in this pass, so the old save is no longer an acceptable result.
        if (!reached) {
            EXPECT_EQ(level, 42);
            break;
        }
    }
}

}  // namespace
}  // namespace px::game_save
