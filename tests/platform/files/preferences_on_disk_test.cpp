#include <filesystem>
#include <functional>

#include <gtest/gtest.h>
#include <unistd.h>

#include "core/log/log.h"
#include "core/runtime.h"
#include "engine/preferences/preferences.h"
#include "platform/files/posix_file_system.h"

namespace px {
namespace {

class SilentLogger final : public Logger {
public:
    void Write(LogLevel level, std::string_view message) override {
        if (level >= LogLevel::Warning) lines.emplace_back(message);
    }
    std::vector<std::string> lines;
};

// A preferences path that no read gets through is moved aside as it is, and the defaults written in its place: left
// there, a folder failed every later save ("Is a directory") and the terms showed at every start, and a file beyond
// the read bound was overwritten by the defaults.
TEST(PreferencesOnDisk, WhatCannotBeReadIsMovedAsideAndTheDefaultsWritten) {
    SilentLogger logger;
    const RuntimeScope runtime(Runtime{.logger = &logger});
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("px-preferences-" + std::to_string(::getpid()));
    const std::string path = (folder / "preferences.json").string();
    const auto files = std::make_shared<files::PosixFileSystem>();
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
             ASSERT_TRUE(files->WriteAndSync(path, files::Bytes{'{'}).Ok());
             std::filesystem::resize_file(path, files::FileSystem::MaxReadBytes + 1);  // sparse: takes no room
         },
         [](const std::filesystem::path& aside) {
             return std::filesystem::file_size(aside) == files::FileSystem::MaxReadBytes + 1;
         }},
        {"a link loop", [&] { std::filesystem::create_symlink(path, path); },
         [](const std::filesystem::path& aside) { return std::filesystem::is_symlink(aside); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        c.make();
        logger.lines.clear();
        {
            Preferences prefs(files, path);
            EXPECT_EQ(prefs.SetAsidePath(), path + ".damaged");
            EXPECT_TRUE(c.kept(prefs.SetAsidePath()));
            ASSERT_EQ(logger.lines.size(), 1u);
            EXPECT_NE(logger.lines[0].find("moved to " + path + ".damaged"), std::string::npos) << logger.lines[0];
            prefs.SetInt(preference_keys::TermsOfServiceAccepted, 1);
            EXPECT_TRUE(prefs.Save().Ok());
        }
        EXPECT_EQ(Preferences(files, path).GetInt(preference_keys::TermsOfServiceAccepted), 1);
        EXPECT_EQ(logger.lines.size(), 1u);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace px
