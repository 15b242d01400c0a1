/*
 * Checks which record a start-up plays and what becomes of the files when the save, the backup or
 * the device is bad. The loader tries the save, then the backup, then starts a new game; a file it
 * cannot use is renamed with the suffix .damaged, while a device failure throws SaveLoadError so
 * that the start can be retried. The fixture puts files straight into a memory file system and
 * loads through a faulty wrapper around it, so arranging and checking do not trigger the faults.
 * The last test uses a real disk with entries that are no regular files.
 */
#include "game/domain/game_save/game_save_loader.h"

#include <filesystem>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/tasks/frame_loop.h"
#include "engine/files/faulty_file_system.h"
#include "engine/files/memory_file_system.h"
#include "platform/files/posix_file_system.h"

namespace px::game_save {
namespace {

const DateTimeOffset Noon = DateTimeOffset::FromUtc(DateTime::FromCivil(2026, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc));
const GameSavePaths Paths = GameSavePaths::In("/data");

// Without `createMembers` the root has its default-constructed members plus meta and level, so the
// loader has gaps to fill. The user id is fixed because a generated one would differ on each call,
// and the tests compare file bytes with a fresh EncodedGame of the same level.
saving::Bytes EncodedGame(int32_t level, bool createMembers = true) {
    GameSaveData root;
    if (createMembers) root.CreateIfNull(Noon);
    if (!root.metaSaveData) root.metaSaveData = std::make_shared<MetaSaveData>(MetaSaveData::New());
    if (!root.levelSaveData) root.levelSaveData = std::make_shared<levels::LevelSaveData>();
    root.levelSaveData->level = level;
    root.metaSaveData->sdkUserId = "player";
    return saving::Encode(root);
}

class GameSaveLoaderTest : public ::testing::Test {
protected:
    GameSaveLoaderTest() { EXPECT_TRUE(memory.CreateFolders("/data").Ok()); }

    // Writes to `memory` directly, so it works while faults are set and does not add to the
    // operation count.
    void Put(const std::string& path, const saving::Bytes& bytes) {
        ASSERT_TRUE(memory.WriteAndSync(path, bytes).Ok());
    }
    saving::Bytes Get(const std::string& path) { return memory.Read(path).bytes; }
    std::shared_ptr<GameSaveData> Load() { return LoadGameSave(files, Paths, Noon); }

    tasks::testing::FrameLoop loop;  // collects the logged errors
    // Must be declared before `faulty`, which is built on it. The wrapper works on this same
    // object, so assigning a new MemoryFileSystem to `memory` gives the wrapper an empty disk too.
    files::MemoryFileSystem memory;
    std::shared_ptr<files::FaultyFileSystem> faulty = std::make_shared<files::FaultyFileSystem>(memory);
    std::shared_ptr<files::FileSystem> files = faulty;
};

TEST_F(GameSaveLoaderTest, ReadsTheSaveAndCompletesItsMissingMembers) {
    Put(Paths.save, EncodedGame(8, false));
    const auto root = Load();
    EXPECT_EQ(root->levelSaveData->level, 8);
    EXPECT_TRUE(root->buildingModifierHeroCollectionSaveData);
    EXPECT_TRUE(root->idleIncomeSaveData);
    EXPECT_TRUE(loop.log.errors.empty());
}

TEST_F(GameSaveLoaderTest, WithNeitherFileItStartsANewGameQuietly) {
    const auto root = Load();
    EXPECT_EQ(root->levelSaveData->level, 0);
    EXPECT_TRUE(root->metaSaveData->sdkUserId);
    EXPECT_TRUE(loop.log.errors.empty());
}

TEST_F(GameSaveLoaderTest, AMissingSaveFallsBackOnTheBackupBeforeANewGame) {
    Put(Paths.backup, EncodedGame(5));
    EXPECT_EQ(Load()->levelSaveData->level, 5);
    EXPECT_TRUE(loop.log.errors.empty());
}

// Garbage, a zero-filled file (a root without members), the bare no-record marker, a root without its meta record.
TEST_F(GameSaveLoaderTest, ADamagedSaveIsMovedAsideAndTheBackupUsedAndLoggedOnce) {
    GameSaveData noMeta;
    const std::vector<saving::Bytes> damaged = {{1, 2, 3}, saving::Bytes(64, 0), {255}, saving::Encode(noMeta)};
    for (const saving::Bytes& bytes : damaged) {
        SCOPED_TRACE(testing::PrintToString(bytes.size()));
        // With last round's file still there the loader would take the name .damaged.1, and the
        // check below would read the old bytes.
        memory.Remove(Paths.save + ".damaged");
        Put(Paths.save, bytes);
        Put(Paths.backup, EncodedGame(5));
        loop.log.errors.clear();

        EXPECT_EQ(Load()->levelSaveData->level, 5);
        EXPECT_FALSE(memory.Exists(Paths.save));
        EXPECT_EQ(Get(Paths.save + ".damaged"), bytes);
        EXPECT_EQ(Get(Paths.backup), EncodedGame(5));
        // Counts this one message; the log may also hold the error that says why the file was
        // moved aside.
        EXPECT_EQ(std::ranges::count(loop.log.errors,
                                     "Failed to load save data from /data/data.save. Using backup save data"),
                  1);
    }
}

// Without read permission (which a test run as the superuser cannot make on a disk): the save as the backup.
TEST_F(GameSaveLoaderTest, AFileWithoutReadPermissionIsMovedAsideAndTheNextCopyUsed) {
    struct Case {
        std::string unreadable;
        bool withSave;
        int32_t expectedLevel;
    };
    // The second case has no save so that the loader gets as far as the backup; with that
    // unreadable nothing is left to play, and level 0 of a new game is expected.
    for (const Case& c : {Case{Paths.save, true, 5}, Case{Paths.backup, false, 0}}) {
        SCOPED_TRACE(c.unreadable);
        memory = files::MemoryFileSystem();
        ASSERT_TRUE(memory.CreateFolders("/data").Ok());
        if (c.withSave) Put(Paths.save, EncodedGame(3));
        Put(Paths.backup, EncodedGame(5));
        const saving::Bytes bytes = Get(c.unreadable);
        faulty->SetUnreadable(c.unreadable);
        loop.log.errors.clear();

        EXPECT_EQ(Load()->levelSaveData->level, c.expectedLevel);
        EXPECT_FALSE(memory.Exists(c.unreadable));
        EXPECT_EQ(Get(c.unreadable + ".damaged"), bytes);
        ASSERT_FALSE(loop.log.errors.empty());
        EXPECT_EQ(loop.log.errors[0], "Save data at " + c.unreadable + " cannot be read (open " + c.unreadable +
                                          ": permission denied); moved it aside to " + c.unreadable + ".damaged");
    }
}

// Values that decode but cannot be trusted: the file is kept aside as damaged, the backup played, and the log
// says which field; a value that only samples something is repaired in place instead.
TEST_F(GameSaveLoaderTest, AnUntrustedValueMakesTheFileDamagedAndARepairedOneKeepsIt) {
    Put(Paths.save, EncodedGame(-5));
    Put(Paths.backup, EncodedGame(4));
    EXPECT_EQ(Load()->levelSaveData->level, 4);
    EXPECT_EQ(Get(Paths.save + ".damaged"), EncodedGame(-5));
    EXPECT_EQ(
        std::ranges::count(loop.log.errors,
                           "Save data at /data/data.save does not decode (/data/data.save: LevelSaveData.Level is -5, "
                           "below zero); moved it aside to /data/data.save.damaged"),
        1);

    // A NaN income rate is set to zero in the loaded record and the save is still used: level 6
    // comes back rather than the backup's 4.
    GameSaveData sampled = saving::Decode<GameSaveData>(EncodedGame(6));
    sampled.idleIncomeSaveData->lastStoredDps = BigDouble::NaN();
    Put(Paths.save, saving::Encode(sampled));
    loop.log.errors.clear();
    const auto root = Load();
    EXPECT_EQ(root->levelSaveData->level, 6);
    EXPECT_EQ(root->idleIncomeSaveData->lastStoredDps, BigDouble::Zero());
    EXPECT_TRUE(loop.log.errors.empty());
}

TEST_F(GameSaveLoaderTest, AnEarlierDamagedFileIsNeverOverwritten) {
    Put(Paths.save + ".damaged", {7});
    Put(Paths.save, {1, 2, 3});
    Load();
    EXPECT_EQ(Get(Paths.save + ".damaged"), saving::Bytes{7});
    EXPECT_EQ(Get(Paths.save + ".damaged.1"), (saving::Bytes{1, 2, 3}));
}

TEST_F(GameSaveLoaderTest, WhenNeitherFileDecodesBothAreKeptAsideAndANewGameStarts) {
    Put(Paths.save, {1, 2, 3});
    Put(Paths.backup, saving::Bytes(10, 0));
    const auto root = Load();
    EXPECT_EQ(root->levelSaveData->level, 0);
    EXPECT_EQ(Get(Paths.save + ".damaged"), (saving::Bytes{1, 2, 3}));
    EXPECT_EQ(Get(Paths.backup + ".damaged"), saving::Bytes(10, 0));
    EXPECT_EQ(
        std::ranges::count(loop.log.errors,
                           "Neither /data/data.save nor /data/data.backup.save could be loaded. Starting a new game"),
        1);
}

TEST_F(GameSaveLoaderTest, AFileThatCannotBeReadFailsStartUpAndIsLeftAsItWas) {
    Put(Paths.save, EncodedGame(3));
    Put(Paths.backup, EncodedGame(1));
    faulty->FailOperation(1, true);
    // The backup is good, but playing it would put level 1 in the place of a level 3 that is still
    // on the disk. A read error, unlike a denied permission, therefore stops the load and moves
    // nothing.
    EXPECT_THROW(Load(), SaveLoadError);
    faulty->StopFailing();
    EXPECT_EQ(Get(Paths.save), EncodedGame(3));
    EXPECT_EQ(Load()->levelSaveData->level, 3);
}

// Whichever operation fails, start-up either fails (and is retried) or plays the right record, and a retry after
// the device recovers finds every byte it had.
TEST_F(GameSaveLoaderTest, AFailureAtAnyOperationLosesNoFile) {
    struct Case {
        const char* name;
        saving::Bytes save;  // empty: no save file
        int32_t expectedLevel;
    };
    const std::vector<Case> cases = {
        {"good save", EncodedGame(3), 3}, {"damaged save", {1, 2, 3}, 1}, {"no save", {}, 1}};
    for (const Case& c : cases) {
        // No upper bound is needed: n grows until a load ends in fewer than n operations, which
        // means that the fault was not reached and each operation has had its turn.
        for (int64_t n = 1;; ++n) {
            SCOPED_TRACE(std::string(c.name) + " failing operation " + std::to_string(n));
            memory = files::MemoryFileSystem();
            ASSERT_TRUE(memory.CreateFolders("/data").Ok());
            if (!c.save.empty()) Put(Paths.save, c.save);
            Put(Paths.backup, EncodedGame(1));
            faulty->StopFailing();
            faulty->ResetCount();
            faulty->FailOperation(n, true);
            bool failed = false;
            try {
                // Two outcomes are accepted, the right level or SaveLoadError. A wrong level, such
                // as the 0 of a new game while a backup exists, fails the test.
                EXPECT_EQ(Load()->levelSaveData->level, c.expectedLevel);
            } catch (const SaveLoadError&) {
                failed = true;
            }
            // Has to be read before the second load, which adds to the count.
            const bool reached = faulty->OperationCount() >= n;
            faulty->StopFailing();
            EXPECT_EQ(Load()->levelSaveData->level, c.expectedLevel);
            EXPECT_EQ(Get(Paths.backup), EncodedGame(1));
            if (!c.save.empty()) {
                // A good save stays where it is; a damaged one has been renamed by the first load
                // or by the retry. Either way its bytes must be unchanged.
                const std::string kept = memory.Exists(Paths.save) ? Paths.save : Paths.save + ".damaged";
                EXPECT_EQ(Get(kept), c.save);
            }
            if (!reached) {
                EXPECT_FALSE(failed);
                break;
            }
        }
    }
}

// On a disk: a save (or, with no save, a backup) that is there but is no regular file is moved aside as it is,
// without being waited on or read without end, and the next copy is played.
TEST(GameSaveLoaderOnDiskTest, WhatIsNoRegularFileIsMovedAsideAsItIsAndTheNextCopyPlayed) {
    // `cause` is a piece of the logged reason, and `type` is what must be found under the .damaged
    // name.
    struct Kind {
        const char* name;
        const char* cause;
        void (*make)(const std::string& path);
        std::filesystem::file_type type;
    };
    const std::vector<Kind> kinds = {
        {"folder", "is a folder", [](const std::string& path) { std::filesystem::create_directory(path); },
         std::filesystem::file_type::directory},
        {"named pipe", "is a named pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); },
         std::filesystem::file_type::fifo},
        {"link loop", "symbolic links", [](const std::string& path) { std::filesystem::create_symlink(path, path); },
         std::filesystem::file_type::symlink},
        {"link to an endless file", "is a device",
         [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); },
         std::filesystem::file_type::symlink},
    };
    // The process id keeps test runs that go on at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("px-loader-" + std::to_string(::getpid()));
    const auto files = std::make_shared<files::PosixFileSystem>();
    const GameSavePaths paths = GameSavePaths::In(folder.string());
    for (const Kind& kind : kinds) {
        for (const bool asBackup : {false, true}) {
            SCOPED_TRACE(std::string(kind.name) + (asBackup ? " as the backup" : " as the save"));
            tasks::testing::FrameLoop loop;
            std::filesystem::remove_all(folder);
            std::filesystem::create_directories(folder);
            const std::string bad = asBackup ? paths.backup : paths.save;
            kind.make(bad);
            // As the backup, the bad entry stands alone with no save, so the load ends in a new
            // game at level 0; as the save, it has a good backup of level 5 behind it.
            if (!asBackup) ASSERT_TRUE(files->WriteAtomically(paths.backup, EncodedGame(5)).Ok());

            EXPECT_EQ(LoadGameSave(files, paths, Noon)->levelSaveData->level, asBackup ? 0 : 5);
            EXPECT_EQ(std::filesystem::symlink_status(bad).type(), std::filesystem::file_type::not_found);
            // symlink_status looks at the link itself. A status that follows links would report
            // the device, or fail on the loop, and could not show that the link was moved rather
            // than its target.
            EXPECT_EQ(std::filesystem::symlink_status(bad + ".damaged").type(), kind.type);
            ASSERT_FALSE(loop.log.errors.empty());
            EXPECT_TRUE(loop.log.errors[0].starts_with("Save data at " + bad + " cannot be read ("))
                << loop.log.errors[0];
            EXPECT_NE(loop.log.errors[0].find(kind.cause), std::string::npos) << loop.log.errors[0];
        }
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace px::game_save
