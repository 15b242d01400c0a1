#include "platform/files/posix_file_system.h"

#include <filesystem>
#include <functional>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/log/log.h"
#include "core/runtime.h"
#include "engine/preferences/preferences.h"

namespace px::files {
namespace {

class PosixFiles : public ::testing::Test {
protected:
    void SetUp() override {
        folder =
            std::filesystem::temp_directory_path() / ("px-files-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        ASSERT_TRUE(files.CreateFolders(folder.string()).Ok());
    }
    void TearDown() override {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        std::filesystem::remove_all(folder);
    }
    std::string Path(std::string_view name) const { return (folder / name).string(); }

    PosixFileSystem files;
    std::filesystem::path folder;
};

TEST_F(PosixFiles, AtomicWriteReplacesTheFileAndLeavesNoTemporary) {
    const Bytes first{1, 2, 3}, second{4, 5};
    ASSERT_TRUE(files.WriteAtomically(Path("save"), first).Ok());
    ASSERT_TRUE(files.WriteAtomically(Path("save"), second).Ok());
    EXPECT_EQ(files.Read(Path("save")).bytes, second);
    EXPECT_EQ(files.List(folder.string()).names, std::vector<std::string>{"save"});
    ASSERT_TRUE(files.CopyAtomically(Path("save"), Path("copy")).Ok());
    EXPECT_EQ(files.Read(Path("copy")).bytes, second);
}

TEST_F(PosixFiles, MissingFileAndUnreadableFileAreDistinct) {
    EXPECT_EQ(files.Read(Path("absent")).status, FileStatus::NotFound);
    EXPECT_EQ(files.Read(folder.string()).status, FileStatus::Unreadable);
    EXPECT_EQ(files.Remove(Path("absent")).status, FileStatus::NotFound);
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    ASSERT_TRUE(files.WriteAtomically(Path("locked"), Bytes{1}).Ok());
    ::chmod(Path("locked").c_str(), 0);
    const ReadResult locked = files.Read(Path("locked"));
    EXPECT_EQ(locked.status, FileStatus::Unreadable);
    EXPECT_NE(locked.message.find("locked"), std::string::npos);
}

// Only a regular file is read, and only up to the bound: a pipe with no writer would block the read for ever, and
// a link to an endless device would fill the memory.
TEST_F(PosixFiles, WhatIsNoRegularFileOrIsTooLargeIsUnreadableAtOnce) {
    ASSERT_TRUE(files.WriteAtomically(Path("real"), Bytes{1, 2}).Ok());
    std::filesystem::create_directory(Path("folder"));
    ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0644), 0);
    std::filesystem::create_symlink(Path("loop"), Path("loop"));
    std::filesystem::create_symlink("/dev/zero", Path("endless"));
    std::filesystem::create_symlink(Path("real"), Path("link"));
    ASSERT_TRUE(files.WriteAtomically(Path("sparse"), Bytes{}).Ok());
    std::filesystem::resize_file(Path("sparse"), FileSystem::MaxReadBytes + 1);  // sparse: takes no room

    struct Case {
        const char* name;
        const char* cause;
    };
    for (const Case& c :
         {Case{"folder", "is a folder"}, Case{"pipe", "is a named pipe"}, Case{"loop", "symbolic links"},
          Case{"endless", "is a device"}, Case{"sparse", "larger than"}}) {
        SCOPED_TRACE(c.name);
        const ReadResult read = files.Read(Path(c.name));
        EXPECT_EQ(read.status, FileStatus::Unreadable);
        EXPECT_NE(read.message.find(Path(c.name)), std::string::npos) << read.message;
        EXPECT_NE(read.message.find(c.cause), std::string::npos) << read.message;
        EXPECT_TRUE(read.bytes.empty());
    }
    EXPECT_EQ(files.Read(Path("link")).bytes, (Bytes{1, 2})) << "a link to a regular file is followed";
}

TEST_F(PosixFiles, ReadOnlyFolderFailsTheWriteAndKeepsTheOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    ASSERT_TRUE(files.WriteAtomically(Path("save"), Bytes{7}).Ok());
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_EQ(files.WriteAtomically(Path("save"), Bytes{8, 9}).status, FileStatus::Failed);
    EXPECT_EQ(files.Read(Path("save")).bytes, Bytes{7});
}

// A link planted at the temporary name (or left there) would have the save written into whatever it points to: any
// file the player may write, or as the superuser any file at all.
TEST_F(PosixFiles, AtomicWriteNeverWritesThroughALinkAtItsTemporary) {
    ASSERT_TRUE(files.WriteAndSync(Path("victim"), Bytes{1, 2, 3}).Ok());
    struct Case {
        const char* name;
        std::function<void(const std::string&)> plant;
    };
    const std::vector<Case> cases = {
        {"a link to a file", [&](const std::string& at) { std::filesystem::create_symlink(Path("victim"), at); }},
        {"a link to nowhere", [&](const std::string& at) { std::filesystem::create_symlink(Path("nowhere"), at); }},
        {"a link loop", [](const std::string& at) { std::filesystem::create_symlink(at, at); }},
        {"a stale file", [&](const std::string& at) { ASSERT_TRUE(files.WriteAndSync(at, Bytes(9, 9)).Ok()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string temporary = FileSystem::TemporaryPathFor(Path("save"));
        c.plant(temporary);
        ASSERT_TRUE(files.WriteAtomically(Path("save"), Bytes{4, 5}).Ok());
        EXPECT_EQ(files.Read(Path("save")).bytes, (Bytes{4, 5}));
        EXPECT_EQ(files.Read(Path("victim")).bytes, (Bytes{1, 2, 3}));
        EXPECT_FALSE(files.Exists(Path("nowhere")));
        EXPECT_FALSE(files.Exists(temporary));
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(Path("save"))));
    }
    // The primitive itself refuses anything already there.
    std::filesystem::create_symlink(Path("victim"), Path("link"));
    EXPECT_FALSE(files.CreateAndSync(Path("link"), Bytes{6}).Ok());
    EXPECT_FALSE(files.CreateAndSync(Path("victim"), Bytes{6}).Ok());
    EXPECT_EQ(files.Read(Path("victim")).bytes, (Bytes{1, 2, 3}));
}

// Names to move a damaged file to must be free of links too: a rename onto one replaces the link, or fails.
TEST_F(PosixFiles, ALinkExistsWhereverItLeads) {
    std::filesystem::create_symlink(Path("nowhere"), Path("dangling"));
    std::filesystem::create_symlink(Path("loop"), Path("loop"));
    EXPECT_TRUE(files.Exists(Path("dangling")));
    EXPECT_TRUE(files.Exists(Path("loop")));
    EXPECT_FALSE(files.Exists(Path("nowhere")));
}

class CountingLogger final : public Logger {
public:
    void Write(LogLevel level, std::string_view message) override {
        if (level >= LogLevel::Warning) lines.emplace_back(message);
    }
    std::vector<std::string> lines;
};

// A data folder deleted or renamed while the game runs is made again by the next write, which says so once;
// otherwise every later save fails and all play from then on is lost at the quit.
TEST_F(PosixFiles, AtomicWriteMakesAFolderThatIsGoneAgainAndSaysSoOnce) {
    CountingLogger logger;
    const RuntimeScope runtime(Runtime{.logger = &logger});
    const std::string data = Path("data");
    ASSERT_TRUE(files.CreateFolders(data).Ok());
    ASSERT_TRUE(files.WriteAtomically(data + "/save", Bytes{1}).Ok());
    std::filesystem::remove_all(data);

    ASSERT_TRUE(files.WriteAtomically(data + "/save", Bytes{2}).Ok());
    ASSERT_TRUE(files.WriteAtomically(data + "/save", Bytes{3}).Ok());
    EXPECT_EQ(files.Read(data + "/save").bytes, Bytes{3});
    ASSERT_EQ(logger.lines.size(), 1u);
    EXPECT_EQ(logger.lines[0], "The folder " + data + " was gone; made it again to save " + data + "/save");
}

// A preferences path that no read gets through is moved aside as it is, and the defaults written in its place: left
// there, a folder failed every later save ("Is a directory") and the terms showed at every start, and a file beyond
// the read bound was overwritten by the defaults.
TEST_F(PosixFiles, PreferencesThatCannotBeReadAreMovedAsideAndTheDefaultsWritten) {
    CountingLogger logger;
    const RuntimeScope runtime(Runtime{.logger = &logger});
    const auto shared = std::shared_ptr<FileSystem>(std::shared_ptr<FileSystem>(), &files);
    const std::string path = Path("preferences.json");
    struct Case {
        const char* name;
        std::function<void()> make;
        std::function<bool(const std::filesystem::path&)> kept;
    };
    const std::vector<Case> cases = {
        {"a folder", [&] { std::filesystem::create_directory(path); },
         [](const std::filesystem::path& aside) { return std::filesystem::is_directory(aside); }},
        {"a file beyond the read bound",
         [&] {
             ASSERT_TRUE(files.WriteAndSync(path, Bytes{'{'}).Ok());
             std::filesystem::resize_file(path, FileSystem::MaxReadBytes + 1);  // sparse: takes no room
         },
         [](const std::filesystem::path& aside) {
             return std::filesystem::file_size(aside) == FileSystem::MaxReadBytes + 1;
         }},
        {"a link loop", [&] { std::filesystem::create_symlink(path, path); },
         [](const std::filesystem::path& aside) { return std::filesystem::is_symlink(aside); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(path);
        std::filesystem::remove_all(path + ".damaged");
        c.make();
        logger.lines.clear();
        {
            Preferences prefs(shared, path);
            EXPECT_EQ(prefs.SetAsidePath(), path + ".damaged");
            EXPECT_TRUE(c.kept(prefs.SetAsidePath()));
            ASSERT_EQ(logger.lines.size(), 1u);
            EXPECT_NE(logger.lines[0].find("moved to " + path + ".damaged"), std::string::npos) << logger.lines[0];
            prefs.SetInt(preference_keys::TermsOfServiceAccepted, 1);
            EXPECT_TRUE(prefs.Save().Ok());
        }
        EXPECT_EQ(Preferences(shared, path).GetInt(preference_keys::TermsOfServiceAccepted), 1);
        EXPECT_EQ(logger.lines.size(), 1u);
    }
}

}  // namespace
}  // namespace px::files
