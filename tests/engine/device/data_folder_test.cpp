#include "engine/device/data_folder.h"

#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace px::device {
namespace {

using ::testing::HasSubstr;

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() /
                ("data-folder-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    std::string ErrorOf(const std::filesystem::path& folder) {
        try {
            DataFolder opened(folder);
        } catch (const DataFolderError& error) {
            return error.what();
        }
        return "";
    }

    std::filesystem::path root_;
};

TEST_F(DataFolderTest, ResolvesExplicitThenXdgThenHome) {
    const DataFolderEnvironment both{.xdgDataHome = "/xdg", .home = "/home/player"};
    EXPECT_EQ(DataFolder::Resolve("/chosen", both), "/chosen");
    EXPECT_EQ(DataFolder::Resolve(std::nullopt, both), "/xdg/morvantis");
    EXPECT_EQ(DataFolder::Resolve(std::nullopt, {.xdgDataHome = "relative", .home = "/home/player"}),
              "/home/player/.local/share/morvantis");
    EXPECT_EQ(DataFolder::Resolve(std::nullopt, {.home = "/home/player"}), "/home/player/.local/share/morvantis");
    EXPECT_THROW(DataFolder::Resolve(std::nullopt, {}), DataFolderError);
    // An empty folder given (an unset variable in a script) is refused, not taken for the default folder.
    EXPECT_THROW(DataFolder::Resolve(std::filesystem::path(), both), DataFolderError);
    EXPECT_THAT(ErrorOf(""), HasSubstr("--data-dir"));
}

// A folder whose path leaves room for the check's file but not for the longest name the game writes passed the
// check, and then that file failed at every write.
TEST_F(DataFolderTest, RefusesAFolderWhoseLongestFileNameWouldNotFit) {
    // Folders nested to just under the longest path, made one level at a time since each name is bounded too.
    const auto nested = [&](size_t length) {
        std::filesystem::path folder = root_;
        while (length - folder.string().size() > 250) folder /= std::string(200, 'd');
        folder /= std::string(length - folder.string().size() - 1, 'e');
        EXPECT_EQ(folder.string().size(), length);
        return folder;
    };
    constexpr size_t LongestPath = 4095;  // PATH_MAX less its terminating zero
    // The folder, a slash and the name.
    const std::filesystem::path tight = nested(LongestPath - DataFolder::LongestFileName - 1);
    std::filesystem::create_directories(tight);
    EXPECT_EQ(ErrorOf(tight), "");
    const std::filesystem::path tooDeep = nested(LongestPath - DataFolder::LongestFileName + 1);
    std::filesystem::create_directories(tooDeep);
    EXPECT_THAT(ErrorOf(tooDeep), HasSubstr("is not writable (File name too long)"));
}

TEST_F(DataFolderTest, CreatesMissingFoldersAndLocksThem) {
    const DataFolder folder(root_ / "a" / "b");
    EXPECT_TRUE(std::filesystem::is_directory(root_ / "a" / "b"));
    EXPECT_TRUE(std::filesystem::exists(root_ / "a" / "b" / DataFolder::LockFileName));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root_ / "a" / "b"), {}), 1)
        << "the write test leaves nothing behind";
}

TEST_F(DataFolderTest, NamesTheFolderWhenItCannotBeUsed) {
    std::ofstream(root_ / "file") << "x";
    // Procfs refuses new files even to root, who passes any permission check.
    for (const std::filesystem::path& folder :
         {root_ / "file" / "data", root_ / "file", std::filesystem::path("/proc/self")}) {
        EXPECT_THAT(ErrorOf(folder), HasSubstr(folder.string()));
    }
    EXPECT_THAT(ErrorOf("/proc/self"), HasSubstr("is not writable"));
    EXPECT_THAT(ErrorOf("/proc/self"), HasSubstr("could not save there. Make it writable, or choose another with "
                                                 "--data-dir DIR"));
}

TEST_F(DataFolderTest, LockRefusesASecondOpeningUntilTheFirstIsGone) {
    const std::filesystem::path path = root_ / "data";
    {
        DataFolder first(path);
        EXPECT_EQ(ErrorOf(path), "Another copy of Morvantis is already using " + path.string());
        DataFolder moved = std::move(first);
        EXPECT_EQ(moved.Path(), path);
        EXPECT_THAT(ErrorOf(path), HasSubstr("Another copy")) << "the lock moves with the folder";
    }
    EXPECT_EQ(ErrorOf(path), "");
}

}  // namespace
}  // namespace px::device
