#include <filesystem>

#include <gtest/gtest.h>
#include <unistd.h>

#include "core/tasks/frame_loop.h"
#include "engine/files/faulty_file_system.h"
#include "engine/files/memory_file_system.h"
#include "game/domain/game_save/game_save_loader.h"
#include "platform/files/posix_file_system.h"

namespace px::game_save {
namespace {

const DateTimeOffset Noon = DateTimeOffset::FromUtc(DateTime::FromCivil(2026, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc));

saving::Bytes EncodedGame(int32_t level) {
    GameSaveData root;
    root.CreateIfNull(Noon);
    root.levelSaveData->level = level;
    return saving::Encode(root);
}

// A name taken by a link, even one to nowhere or to itself, is no free name to move a damaged save to: renaming a
// folder onto such a link fails, and start-up was retried for good without reaching the backup.
TEST(DamagedSetAside, ANameTakenByALinkIsSkippedAndTheBackupPlayed) {
    tasks::testing::FrameLoop loop;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("px-set-aside-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto files = std::make_shared<files::PosixFileSystem>();
    const GameSavePaths paths = GameSavePaths::In(folder.string());
    std::filesystem::create_directory(paths.save);
    std::filesystem::create_symlink(folder / "nowhere", paths.save + ".damaged");
    std::filesystem::create_symlink(paths.save + ".damaged.1", paths.save + ".damaged.1");
    ASSERT_TRUE(files->WriteAtomically(paths.backup, EncodedGame(42)).Ok());

    EXPECT_EQ(LoadGameSave(files, paths, Noon)->levelSaveData->level, 42);
    EXPECT_TRUE(std::filesystem::is_directory(paths.save + ".damaged.2"));
    EXPECT_TRUE(std::filesystem::is_symlink(paths.save + ".damaged"));
    EXPECT_TRUE(std::filesystem::is_symlink(paths.save + ".damaged.1"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(paths.save)));
    std::filesystem::remove_all(folder);
}

// A damaged file that cannot be moved is left where it is, said so once, and the next copy is played rather than
// start-up retried for ever.
TEST(DamagedSetAside, AFileThatCannotBeMovedIsLeftInPlaceAndTheBackupPlayed) {
    tasks::testing::FrameLoop loop;
    files::MemoryFileSystem memory;
    ASSERT_TRUE(memory.CreateFolders("/data").Ok());
    const GameSavePaths paths = GameSavePaths::In("/data");
    const saving::Bytes damaged = EncodedGame(7);
    ASSERT_TRUE(memory.WriteAndSync(paths.save, damaged).Ok());
    ASSERT_TRUE(memory.WriteAndSync(paths.backup, EncodedGame(6)).Ok());
    const auto faulty = std::make_shared<files::FaultyFileSystem>(memory);
    faulty->SetUnreadable(paths.save);
    faulty->SetReadOnlyFolder("/data");

    EXPECT_EQ(LoadGameSave(faulty, paths, Noon)->levelSaveData->level, 6);
    EXPECT_EQ(memory.Read(paths.save).bytes, damaged);
    ASSERT_EQ(loop.log.errors.size(), 2u);
    EXPECT_EQ(loop.log.errors[0],
              "Save data at /data/data.save cannot be read (open /data/data.save: permission denied); it could not "
              "be moved aside (/data/data.save: permission denied) and is left in place");
    EXPECT_EQ(loop.log.errors[1], "Failed to load save data from /data/data.save. Using backup save data");
}

}  // namespace
}  // namespace px::game_save
