#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <thread>

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/saving/binary_path_serializer.h"
#include "core/tasks/frame_loop.h"
#include "game/domain/game_save/game_save_loader.h"
#include "platform/files/posix_file_system.h"

namespace px::game_save {
namespace {

struct KillFigures {
    int kills = 0;
    int duringCopy = 0;  // the copy's temporary file was there: the kill fell between its creation and its rename
    int absent = 0;
    int torn = 0;  // a backup that is not the whole save
};

// Copies the save over the backup again and again in a child process and kills it with SIGKILL at a random moment
// within a copy, until `kills` kills have fallen inside one (the copy's temporary file was there) or `most` kills in
// all; after each kill the backup must be absent or the whole save, and the next copy must succeed over what the
// killed one left.
KillFigures KillDuringCopies(int kills, int most, uint32_t seed,
                             const std::function<void(files::FileSystem&, const GameSavePaths&)>& copy) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("px-backup-kill-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const GameSavePaths paths = GameSavePaths::In(folder.string());
    files::PosixFileSystem files;
    const files::Bytes save = files.Read(std::string(PX_SAVE_FIXTURES_DIR) + "/end-game.save").bytes;
    EXPECT_FALSE(save.empty());
    EXPECT_TRUE(files.WriteAtomically(paths.save, save).Ok());

    // The kills fall anywhere within as long as a copy takes here.
    constexpr int Timed = 20;
    const auto before = std::chrono::steady_clock::now();
    for (int n = 0; n < Timed; ++n) copy(files, paths);
    const auto perCopy =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - before) / Timed;
    std::filesystem::remove(paths.backup);

    std::mt19937 random(seed);
    KillFigures figures;
    while (figures.duringCopy < kills && figures.kills < most) {
        int ready[2];
        EXPECT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(ready[0]);
            for (;;) {
                const char started = 1;
                if (::write(ready[1], &started, 1) != 1) ::_exit(2);
                copy(files, paths);
            }
        }
        ::close(ready[1]);
        for (int copies = std::uniform_int_distribution(1, 3)(random); copies > 0; --copies) {
            char started = 0;
            EXPECT_EQ(::read(ready[0], &started, 1), 1);
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int64_t>(0, perCopy.count())(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(ready[0]);
        ++figures.kills;

        if (files.Exists(files::FileSystem::TemporaryPathFor(paths.backup))) ++figures.duringCopy;
        const files::ReadResult backup = files.Read(paths.backup);
        if (backup.status == files::FileStatus::NotFound) {
            ++figures.absent;
        } else if (backup.bytes != save) {
            ++figures.torn;
        }
    }
    // What the last kill left does not stand in the way of the next copy.
    copy(files, paths);
    EXPECT_EQ(files.Read(paths.backup).bytes, save);
    std::filesystem::remove_all(folder);
    return figures;
}

// As the backup controller copies: the save is read as a save first, then copied atomically.
void BackUp(files::FileSystem& files, const GameSavePaths& paths) {
    saving::BinaryPathSerializer serializer(
        std::shared_ptr<files::FileSystem>(std::shared_ptr<files::FileSystem>(), &files));
    if (ReadGameSave(serializer, paths.save).status != saving::LoadStatus::Loaded) ::_exit(3);
    if (!files.CopyAtomically(paths.save, paths.backup).Ok()) ::_exit(4);
}

TEST(BackupKill, AKilledCopyLeavesTheBackupWholeOrAbsentNeverHalf) {
    tasks::testing::FrameLoop loop;
    const KillFigures figures = KillDuringCopies(100, 5'000, 28, BackUp);
    // For the figures: --gtest_output=json:FILE holds them.
    ::testing::Test::RecordProperty("kills", figures.kills);
    ::testing::Test::RecordProperty("absent", figures.absent);
    EXPECT_EQ(figures.duringCopy, 100) << "of " << figures.kills << " kills";
    EXPECT_EQ(figures.torn, 0);
    EXPECT_TRUE(loop.log.errors.empty());
}

// The same kills against a copy written straight over the backup in small pieces do tear it: the check above can
// see a half file.
TEST(BackupKill, TheKillsDoTearACopyWrittenInPlace) {
    const auto inPlace = [](files::FileSystem& files, const GameSavePaths& paths) {
        const files::Bytes bytes = files.Read(paths.save).bytes;
        (void)files.WriteAndSync(paths.backup, {});
        for (size_t at = 0; at < bytes.size(); at += 1024) {
            const std::span<const uint8_t> piece(bytes.data() + at, std::min<size_t>(1024, bytes.size() - at));
            files::Bytes grown = files.Read(paths.backup).bytes;
            grown.insert(grown.end(), piece.begin(), piece.end());
            (void)files.WriteAndSync(paths.backup, grown);
        }
    };
    const KillFigures figures = KillDuringCopies(100, 100, 28, inPlace);
    ::testing::Test::RecordProperty("torn", figures.torn);
    EXPECT_GT(figures.torn, 0);
}

}  // namespace
}  // namespace px::game_save
