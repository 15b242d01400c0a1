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
        EXPECT_EQ(memory->Read("/prefs.json").bytes, (files::Bytes{'{', '}'})) << "the defaults are written";
        ASSERT_FALSE(logger.lines.empty());
        EXPECT_EQ(logger.lines.back().first, LogLevel::Warning);
    }
    EXPECT_EQ(memory->List("/").names,
              (std::vector<std::string>{"prefs.json", "prefs.json.damaged", "prefs.json.damaged-1"}));
}

TEST_F(PreferencesTest, FailedSaveIsReportedAndKeepsTheOldFile) {
    Store("{\"MusicVolume\": 1.0}");
    auto faulty = std::make_shared<files::FaultyFileSystem>(*memory);
    Preferences prefs(faulty, "/prefs.json");
    prefs.SetFloat("MusicVolume", 0.0f);
    faulty->SetFreeSpace(3);
    EXPECT_FALSE(prefs.Save().Ok());
    ASSERT_FALSE(logger.lines.empty());
    EXPECT_EQ(logger.lines.back().first, LogLevel::Error);
    EXPECT_FLOAT_EQ(Preferences(memory, "/prefs.json").GetFloat("MusicVolume"), 1.0f);
}

// Values nested under the top object are no setting. Kept, the next save grew with the square of their depth
// (depth 2,000: 8 KB read, 8 MB written) until the start after it refused the file; they are skipped as they are
// read, the file kept aside as it was, and the settings beside them kept.
TEST_F(PreferencesTest, NestedValuesAreSkippedAndTheFileKeptAside) {
    constexpr int Depth = 2'000;
    const std::string text = "{\"TERMS_OF_SERVICE_ACCEPTED\": 1, \"deep\": " + std::string(Depth, '[') +
                             std::string(Depth, ']') + ", \"SFXVolume\": 0.5, \"deep-object\": {\"a\": {}}}";
    Store(text);
    {
        Preferences prefs(memory, "/prefs.json");
        EXPECT_EQ(prefs.GetInt(preference_keys::TermsOfServiceAccepted), 1);
        EXPECT_FLOAT_EQ(prefs.GetFloat(preference_keys::SfxVolume), 0.5f);
        EXPECT_FALSE(prefs.Has("deep"));
        EXPECT_FALSE(prefs.Has("deep-object"));
        EXPECT_EQ(prefs.SetAsidePath(), "/prefs.json.damaged");
        EXPECT_EQ(memory->Read("/prefs.json.damaged").bytes, files::Bytes(text.begin(), text.end()));
        ASSERT_EQ(logger.lines.size(), 1u);
        EXPECT_EQ(logger.lines[0].first, LogLevel::Warning);
        ASSERT_TRUE(prefs.Save().Ok());
    }
    EXPECT_LT(memory->Read("/prefs.json").bytes.size(), 100u);
    EXPECT_EQ(Preferences(memory, "/prefs.json").GetInt(preference_keys::TermsOfServiceAccepted), 1);

    // The whole file one deep list is no object: set aside, as any other damage.
    Store(std::string(Depth, '[') + std::string(Depth, ']'));
    EXPECT_FALSE(Preferences(memory, "/prefs.json").SetAsidePath().empty());
}

// A store the next start could not read back is not written: the file on disk stays as it was.
TEST_F(PreferencesTest, AStoreLargerThanAStartReadsIsNotWritten) {
    Store("{\"MusicVolume\": 1.0}");
    Preferences prefs(memory, "/prefs.json");
    prefs.SetString("huge", std::string(files::FileSystem::MaxReadBytes, 'x'));
    EXPECT_FALSE(prefs.Save().Ok());
    ASSERT_FALSE(logger.lines.empty());
    EXPECT_EQ(logger.lines.back().first, LogLevel::Error);
    EXPECT_FLOAT_EQ(Preferences(memory, "/prefs.json").GetFloat("MusicVolume"), 1.0f);
}

}  // namespace
}  // namespace px
