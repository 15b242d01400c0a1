#include "engine/preferences/preferences.h"

#include <gtest/gtest.h>

#include "core/log/log.h"
#include "core/runtime.h"
#include "engine/files/faulty_file_system.h"
#include "engine/files/memory_file_system.h"

namespace px {
namespace {

class RecordingLogger final : public Logger {
public:
    void Write(LogLevel level, std::string_view message) override { lines.emplace_back(level, message); }
    std::vector<std::pair<LogLevel, std::string>> lines;
};

class PreferencesTest : public ::testing::Test {
protected:
    void Store(std::string_view text) { ASSERT_TRUE(memory->WriteAtomically("/prefs.json", text).Ok()); }

    RecordingLogger logger;
    RuntimeScope runtime{Runtime{.logger = &logger}};
    std::shared_ptr<files::MemoryFileSystem> memory = std::make_shared<files::MemoryFileSystem>();
};

TEST_F(PreferencesTest, TypedValuesSurviveASaveAndReload) {
    {
        Preferences prefs(memory, "/prefs.json");
        prefs.SetFloat(preference_keys::SfxVolume, 0.25f);
        prefs.SetInt("HapticsEnabled", 1);
        prefs.SetString(preference_keys::TermsOfServiceAccepted, "yes \xC3\xA9");
        prefs.SetInt("Temporary", 3);
        prefs.Delete("Temporary");
        ASSERT_TRUE(prefs.Save().Ok());
    }
    Preferences prefs(memory, "/prefs.json");
    EXPECT_FLOAT_EQ(prefs.GetFloat("SFXVolume"), 0.25f);
    EXPECT_EQ(prefs.GetInt("HapticsEnabled"), 1);
    EXPECT_EQ(prefs.GetString("TERMS_OF_SERVICE_ACCEPTED"), "yes \xC3\xA9");
    EXPECT_FALSE(prefs.Has("Temporary"));
    EXPECT_FLOAT_EQ(prefs.GetFloat("MusicVolume", 0.5f), 0.5f);
    // The wrong type gives the fallback.
    EXPECT_EQ(prefs.GetInt("SFXVolume", -1), -1);
    EXPECT_EQ(prefs.GetString("HapticsEnabled", "none"), "none");
    EXPECT_TRUE(logger.lines.empty());
}

TEST_F(PreferencesTest, DamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    for (std::string_view damaged : {"{\"SFXVolume\": 0.", "[1, 2]"}) {
        SCOPED_TRACE(damaged);
        Store(damaged);
        Preferences prefs(memory, "/prefs.json");
        EXPECT_FALSE(prefs.Has("SFXVolume"));
        ASSERT_FALSE(prefs.SetAsidePath().empty());
        EXPECT_EQ(memory->Read(prefs.SetAsidePath()).bytes, files::Bytes(damaged.begin(), damaged.end()));
        EXPECT_FALSE(memory->Exists("/prefs.json"));
        ASSERT_FALSE(logger.lines.empty());
        EXPECT_EQ(logger.lines.back().first, LogLevel::Warning);
    }
    EXPECT_EQ(memory->List("/").names, (std::vector<std::string>{"prefs.json.damaged", "prefs.json.damaged-1"}));
}

TEST_F(PreferencesTest, FailedSaveIsReportedAndKeepsTheOldFile) {
    Store("{\"MusicVolume\": 1.0}");
    auto faulty = std::make_shared<files::FaultyFileSystem>(*memory);
    Preferences prefs(faulty, "/prefs.json");
    prefs.SetFloat("MusicVolume", 0.0f);
    faulty->SetFreeSpace(3);
    EXPECT_FALSE(prefs.Save().Ok());
    EXPECT_EQ(logger.lines.back().first, LogLevel::Error);
    EXPECT_FLOAT_EQ(Preferences(memory, "/prefs.json").GetFloat("MusicVolume"), 1.0f);
}

}  // namespace
}  // namespace px
