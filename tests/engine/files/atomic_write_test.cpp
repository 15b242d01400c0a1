/*
 * Exercises atomic replacement of a file over an in-memory file system, with a wrapper that makes
 * chosen operations fail. The wrapper works on the same store, so tests prepare and inspect files
 * through the inner one, untouched by the faults, and write through the outer one. The last test
 * covers the in-memory store's own folder rules.
 */
#include <gtest/gtest.h>

#include "engine/files/faulty_file_system.h"
#include "engine/files/memory_file_system.h"

namespace px::files {
namespace {

Bytes ToBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

class AtomicWrite : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(memory.CreateFolders("/data").Ok());
        ASSERT_TRUE(memory.WriteAtomically("/data/save", ToBytes("old contents")).Ok());
    }
    // Reads through memory, so an armed fault can't disturb the check itself.
    Bytes Target() { return memory.Read("/data/save").bytes; }

    // Must stay declared before faulty, which is constructed from it.
    MemoryFileSystem memory;
    FaultyFileSystem faulty{memory};
    const Bytes fresh = ToBytes("the complete new contents");
};

TEST_F(AtomicWrite, EveryFailurePointLeavesTheOldOrTheNewFileNeverAMix) {
    // A run without faults measures how many operations one write takes; the loops below then fail
    // each of them in turn.
    faulty.ResetCount();
    ASSERT_TRUE(faulty.WriteAtomically("/data/save", fresh).Ok());
    const int64_t operations = faulty.OperationCount();
    // With fewer than three, the loop would meet only the steps whose lone failure may go
    // unreported.
    ASSERT_GE(operations, 3);

    for (const bool sticky : {false, true}) {
        for (int64_t n = 1; n <= operations; ++n) {
            SCOPED_TRACE(testing::Message() << "failing operation " << n << (sticky ? " and after" : ""));
            // Restores the old contents each round; otherwise a fresh file left by an earlier
            // round would satisfy the checks below.
            ASSERT_TRUE(memory.WriteAtomically("/data/save", ToBytes("old contents")).Ok());
            faulty.FailOperation(n, sticky);
            const FileResult result = faulty.WriteAtomically("/data/save", fresh);
            const Bytes target = Target();
            // The first two operations only clear the way for the temporary (removing a stale one, then looking
            // that none is left); alone, their failure changes nothing. Every later one is reported.
            const bool clearingTheWay = !sticky && n <= 2;
            if (result.Ok()) {
                EXPECT_TRUE(clearingTheWay);
                EXPECT_EQ(target, fresh);
            } else {
                EXPECT_FALSE(result.message.empty());
                // The new contents are allowed after a failure as well, since a late step can fail
                // once they are in place. A failed result therefore doesn't prove that the old
                // file is still there.
                EXPECT_TRUE(target == ToBytes("old contents") || target == fresh);
            }
        }
    }
}

TEST_F(AtomicWrite, FullDiskKeepsTheOldFileAndReportsTheFailure) {
    // Five bytes can't hold the 25 of the new contents, so the write fails partway.
    faulty.SetFreeSpace(5);
    const FileResult result = faulty.WriteAtomically("/data/save", fresh);
    EXPECT_EQ(result.status, FileStatus::Failed);
    EXPECT_EQ(Target(), ToBytes("old contents"));
    // The temporary must not stay behind, where it would go on using up the full disk.
    EXPECT_FALSE(memory.Exists(FileSystem::TemporaryPathFor("/data/save")));

    // An empty optional lifts the limit, and the same write then succeeds.
    faulty.SetFreeSpace(std::nullopt);
    EXPECT_TRUE(faulty.WriteAtomically("/data/save", fresh).Ok());
    EXPECT_EQ(Target(), fresh);
}

TEST_F(AtomicWrite, ReadOnlyFolderRefusesWritesButStillReads) {
    faulty.SetReadOnlyFolder("/data");
    EXPECT_EQ(faulty.WriteAtomically("/data/save", fresh).status, FileStatus::Failed);
    EXPECT_EQ(faulty.Remove("/data/save").status, FileStatus::Failed);
    EXPECT_EQ(faulty.Read("/data/save").bytes, ToBytes("old contents"));
}

TEST_F(AtomicWrite, CopyReplacesTheTargetAndAMissingSourceLeavesItAlone) {
    ASSERT_TRUE(memory.WriteAtomically("/data/other", fresh).Ok());
    EXPECT_TRUE(memory.CopyAtomically("/data/other", "/data/save").Ok());
    EXPECT_EQ(Target(), fresh);
    EXPECT_EQ(memory.Read("/data/other").bytes, fresh);

    // A missing source has its own status, NotFound, apart from the Failed of a refused write.
    EXPECT_EQ(memory.CopyAtomically("/data/absent", "/data/save").status, FileStatus::NotFound);
    EXPECT_EQ(Target(), fresh);
}

TEST(MemoryFileSystem, FoldersMustExistAndListShowsDirectChildrenInOrder) {
    MemoryFileSystem files;
    // Writing doesn't create parent folders; the same path works once CreateFolders has made them.
    EXPECT_EQ(files.WriteAndSync("/a/b/file", ToBytes("x")).status, FileStatus::NotFound);
    ASSERT_TRUE(files.CreateFolders("/a/b").Ok());
    ASSERT_TRUE(files.WriteAndSync("/a/b/file", ToBytes("x")).Ok());
    ASSERT_TRUE(files.WriteAndSync("/a/top", ToBytes("y")).Ok());
    // Names come without their path, folders and files together, and b/file is left out as it lies
    // one level deeper.
    EXPECT_EQ(files.List("/a").names, (std::vector<std::string>{"b", "top"}));
    EXPECT_EQ(files.Read("/a/missing").status, FileStatus::NotFound);
    // The folder still holds a file at this point.
    EXPECT_EQ(files.Remove("/a/b").status, FileStatus::Failed);
    EXPECT_TRUE(files.Rename("/a/top", "/a/b/moved").Ok());
    EXPECT_FALSE(files.Exists("/a/top"));
    EXPECT_EQ(files.Read("/a/b/moved").bytes, ToBytes("y"));
}

}  // namespace
}  // namespace px::files
