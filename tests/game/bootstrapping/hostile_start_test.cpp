// The whole start-up, with the shipped content, on a device that misbehaves: damaged saves and preferences, a full
// disk, a read-only folder, a clock set back or far ahead. The game must start (or keep running) and say why in
// its log, and no good file may be overwritten.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/saving/record_codec.h"
#include "engine/files/faulty_file_system.h"
#include "engine/files/memory_file_system.h"
#include "engine/scene/lifecycle_recorder.h"
#include "game/bootstrapping/content_folder.h"
#include "game/bootstrapping/game_content.h"
#include "game/bootstrapping/headless_game.h"
#include "game/domain/game_save/game_save_data.h"

namespace px::game {
namespace {

constexpr const char* SavePath = "/data/data.save";
constexpr const char* BackupPath = "/data/data.backup.save";
// The stored saves were last written at this time.
const DateTime SavedAt = DateTime::FromCivil(2026, 1, 1, 12, 0, 0, 0, DateTimeKind::Utc);

const GameContentRecords& Records() {
    static const GameContentRecords records = ReadGameContentRecords(*FindContentFolder());
    return records;
}

files::Bytes StoredSave(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::vector<std::filesystem::path> StoredSaves() {
    std::vector<std::filesystem::path> saves;
    for (const auto& entry : std::filesystem::directory_iterator(PX_SAVE_FIXTURES_DIR))
        if (entry.path().extension() == ".save") saves.push_back(entry.path());
    std::ranges::sort(saves);
    return saves;
}

class HostileStartTest : public ::testing::Test, public px::testing::EngineFixture {
protected:
    HostileStartTest() {
        EXPECT_TRUE(memory.CreateFolders("/data").Ok());
        clock->SetUtcNow(SavedAt);
    }

    void Put(const std::string& path, const files::Bytes& bytes) { ASSERT_TRUE(memory.WriteAndSync(path, bytes).Ok()); }
    files::Bytes Get(const std::string& path) { return memory.Read(path).bytes; }

    // Starts the game and runs it for `seconds` once started, tapping the target; false when start-up did not end
    // within `startUpFrames`.
    bool StartAndPlay(double seconds = 2, int startUpFrames = 600) {
        game.reset();
        GameContent content = MakeGameContent(Records());
        game = std::make_unique<HeadlessGame>(HeadlessGame::Settings{.engine = engine,
                                                                     .files = faulty,
                                                                     .content = std::move(content.assets),
                                                                     .craftingRarities = content.craftingRarities});
        game->Start();
        for (int frame = 0; frame < startUpFrames && !game->IsBootstrapped(); ++frame) Step();
        if (!game->IsBootstrapped()) return false;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (frame % 10 == 0) game->Tap();
            Step();
        }
        return true;
    }
    int32_t Level() const { return game->Get<game_save::GameSaveData>()->levelSaveData->level; }
    // The errors logged since the last call, with the loader's expected ones for a damaged file taken out.
    std::vector<std::string> OtherErrors(std::initializer_list<const char*> expected) {
        std::vector<std::string> others;
        for (const std::string& error : std::exchange(logger->errors, {})) {
            if (std::ranges::none_of(expected,
                                     [&](const char* words) { return error.find(words) != std::string::npos; }))
                others.push_back(error);
        }
        return others;
    }

    files::MemoryFileSystem memory;
    std::shared_ptr<files::FaultyFileSystem> faulty = std::make_shared<files::FaultyFileSystem>(memory);
    std::unique_ptr<HeadlessGame> game;
};

// Every stored save, cut in half, zeroed or with one bit flipped: the game starts, from the file when it still
// decodes (a flipped bit may only change a value), else from a new game with the damaged file kept aside unchanged.
TEST_F(HostileStartTest, EveryStoredSaveDamagedStillStartsAndIsKeptAside) {
    struct Damage {
        const char* name;
        files::Bytes (*apply)(files::Bytes);
    };
    const std::vector<Damage> damages = {
        {"cut in half", [](files::Bytes b) { return files::Bytes(b.begin(), b.begin() + std::ssize(b) / 2); }},
        {"zeroed", [](files::Bytes b) { return files::Bytes(b.size(), 0); }},
        {"bit flipped at a third",
         [](files::Bytes b) {
             b[b.size() / 3] ^= 0x10;
             return b;
         }},
        {"bit flipped at the end",
         [](files::Bytes b) {
             b.back() ^= 0x80;
             return b;
         }},
    };
    for (const auto& save : StoredSaves()) {
        for (const Damage& damage : damages) {
            SCOPED_TRACE(save.filename().string() + ", " + damage.name);
            memory = files::MemoryFileSystem();
            ASSERT_TRUE(memory.CreateFolders("/data").Ok());
            const files::Bytes bytes = damage.apply(StoredSave(save));
            Put(SavePath, bytes);
            ASSERT_TRUE(StartAndPlay(0.5));
            EXPECT_EQ(OtherErrors({"does not decode", "Starting a new game"}), std::vector<std::string>());
            if (memory.Exists(std::string(SavePath) + ".damaged")) {
                EXPECT_EQ(Get(std::string(SavePath) + ".damaged"), bytes);
            }
            // Whatever it started from, the game saved again and the file reads back.
            EXPECT_NO_THROW(saving::Decode<game_save::GameSaveData>(Get(SavePath)));
        }
    }
}

// A stored save changed so that it still decodes but contradicts itself where start-up applies it.
struct BrokenContents {
    const char* name;
    const char* save;
    void (*breakIt)(game_save::GameSaveData&);
    // What the loader names.
    const char* field;
};

const std::vector<BrokenContents>& Contradictions() {
    static const std::vector<BrokenContents> contradictions = {
        {"the active mission already completed", "exploration.save",
         [](game_save::GameSaveData& root) {
             // The chain moves on from a completed active mission and starts the next, which is completed too.
             auto& missions = *root.spaceExplorationMissionsSaveData;
             missions.activeMissionIndex = std::max(missions.activeMissionIndex, 1);  // the chain starts at 1
             for (const int32_t position : {missions.activeMissionIndex, missions.activeMissionIndex + 1})
                 missions.missionsByPositionIndex[position] = {.isCompleted = true};
         },
         "SpaceExplorationMissionsSaveData.MissionsByPositionIndex["},
        {"a unique item held twice", "crafting.save",
         [](game_save::GameSaveData& root) {
             auto& ids = root.inventorySaveData->simpleInventoryItemIds;
             if (ids.empty()) ids.emplace_back("equipment-plasma-gauntlet");
             ids.push_back(ids.front());
         },
         "InventorySaveData.SimpleInventoryItemIds"},
        {"a currency among the mission rewards", "exploration.save",
         [](game_save::GameSaveData& root) {
             root.spaceExplorationMissionsSaveData->otherClaimableRewards.intStackableItemAmounts["hard-currency"] = 5;
         },
         "hard-currency, which no mission gives"},
    };
    return contradictions;
}

files::Bytes Broken(const BrokenContents& contents) {
    auto root = saving::Decode<game_save::GameSaveData>(
        StoredSave(std::filesystem::path(PX_SAVE_FIXTURES_DIR) / contents.save));
    contents.breakIt(root);
    return saving::Encode(root);
}

// A save that decodes but contradicts itself or the content is refused by the loader, which names what contradicts,
// and moved aside as it is; the game starts at once from the backup, and from a new game when the backup is broken
// the same way. Nothing of it reaches start-up.
TEST_F(HostileStartTest, ASaveThatContradictsItselfIsMovedAsideAndTheGameGoesOnFromTheBackup) {
    const files::Bytes good = StoredSave(std::filesystem::path(PX_SAVE_FIXTURES_DIR) / "mid-game.save");
    const int32_t goodLevel = saving::Decode<game_save::GameSaveData>(good).levelSaveData->level;
    for (const BrokenContents& contents : Contradictions()) {
        for (const bool brokenBackup : {false, true}) {
            SCOPED_TRACE(std::string(contents.name) + (brokenBackup ? ", the backup too" : ""));
            memory = files::MemoryFileSystem();
            ASSERT_TRUE(memory.CreateFolders("/data").Ok());
            const files::Bytes broken = Broken(contents);
            Put(SavePath, broken);
            Put(BackupPath, brokenBackup ? broken : good);
            logger->errors.clear();

            ASSERT_TRUE(StartAndPlay(0.5, 60)) << "start-up ends within a second, without a retry";
            EXPECT_EQ(game->Runner().RetryCount().Value(), 0);
            EXPECT_EQ(Level() >= goodLevel, !brokenBackup);
            EXPECT_EQ(Get(std::string(SavePath) + ".damaged"), broken);
            if (brokenBackup) EXPECT_EQ(Get(std::string(BackupPath) + ".damaged"), broken);
            const auto errors = OtherErrors({});
            ASSERT_EQ(errors.size(), brokenBackup ? 3u : 2u) << ::testing::PrintToString(errors);
            EXPECT_NE(errors.back().find(brokenBackup ? "Starting a new game" : "Using backup save data"),
                      std::string::npos)
                << errors.back();
            EXPECT_TRUE(errors[0].starts_with(std::string("Save data at ") + SavePath + " does not decode ("))
                << errors[0];
            EXPECT_NE(errors[0].find(contents.field), std::string::npos) << errors[0];
            // The game saved again from what it started with, and that reads back.
            EXPECT_EQ(saving::Decode<game_save::GameSaveData>(Get(SavePath)).levelSaveData->level >= goodLevel,
                      !brokenBackup);
        }
    }
}

// The backup is written after the run's first write, from the save as written, and a damaged save goes on from it.
TEST_F(HostileStartTest, TheBackupAppearsAfterTheFirstWriteAndIsPlayedWhenTheSaveIsDamaged) {
    const files::Bytes stored = StoredSave(std::filesystem::path(PX_SAVE_FIXTURES_DIR) / "mid-game.save");
    Put(SavePath, stored);
    ASSERT_FALSE(memory.Exists(BackupPath));
    ASSERT_TRUE(StartAndPlay(0.2));
    ASSERT_TRUE(memory.Exists(BackupPath));
    const int32_t backedUp = saving::Decode<game_save::GameSaveData>(Get(BackupPath)).levelSaveData->level;
    EXPECT_GE(backedUp, saving::Decode<game_save::GameSaveData>(stored).levelSaveData->level);
    game.reset();

    const files::Bytes zeroed(Get(SavePath).size(), 0);
    Put(SavePath, zeroed);
    ASSERT_TRUE(StartAndPlay(0.2));
    EXPECT_GE(Level(), backedUp) << "the backup, not a new game";
    EXPECT_EQ(Get(std::string(SavePath) + ".damaged"), zeroed);
    EXPECT_EQ(OtherErrors({"does not decode", "Using backup save data"}), std::vector<std::string>());
}

TEST_F(HostileStartTest, AFullDiskKeepsTheLastGoodSaveAndSavingResumesWithSpace) {
    Put(SavePath, StoredSave(std::filesystem::path(PX_SAVE_FIXTURES_DIR) / "mid-game.save"));
    ASSERT_TRUE(StartAndPlay());
    const files::Bytes lastGood = Get(SavePath);
    faulty->SetFreeSpace(100);
    for (int frame = 0; frame < 5 * 60; ++frame) Step();
    EXPECT_EQ(Get(SavePath), lastGood);
    const auto errors = OtherErrors({});
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("no space left on device"), std::string::npos) << errors.front();
    // A full disk leaves no temporary file behind to fill it further.
    EXPECT_FALSE(memory.Exists(files::FileSystem::TemporaryPathFor(SavePath)));

    faulty->SetFreeSpace(std::nullopt);
    for (int frame = 0; frame < 2 * 60; ++frame) Step();
    EXPECT_NE(Get(SavePath), lastGood);
    EXPECT_EQ(OtherErrors({}), std::vector<std::string>());
}

TEST_F(HostileStartTest, AReadOnlyFolderStartsTheGameFromItsSaveAndSaysWhyItCannotSave) {
    const files::Bytes stored = StoredSave(std::filesystem::path(PX_SAVE_FIXTURES_DIR) / "late-game.save");
    Put(SavePath, stored);
    faulty->SetReadOnlyFolder("/data");
    ASSERT_TRUE(StartAndPlay());
    EXPECT_GT(Level(), 0);
    EXPECT_EQ(Get(SavePath), stored);
    const auto errors = OtherErrors({});
    ASSERT_FALSE(errors.empty());
    EXPECT_TRUE(std::ranges::all_of(errors, [](const std::string& error) {
        return error.find("permission denied") != std::string::npos;
    })) << errors.front();
}

TEST_F(HostileStartTest, DamagedPreferencesAreSetAsideAndTheSaveIsPlayed) {
    const files::Bytes stored = StoredSave(std::filesystem::path(PX_SAVE_FIXTURES_DIR) / "mid-game.save");
    Put(SavePath, stored);
    const files::Bytes damaged = {'{', '"', 0xff, 0x00, '['};
    Put("/data/preferences.json", damaged);
    ASSERT_TRUE(StartAndPlay());
    EXPECT_EQ(Get("/data/preferences.json.damaged"), damaged);
    EXPECT_GE(Level(), saving::Decode<game_save::GameSaveData>(stored).levelSaveData->level);
    EXPECT_EQ(OtherErrors({}), std::vector<std::string>());
}

// The device's clock set back before the last save, or ten years on: the game starts from its save, plays and
// saves, and its play time never goes down.
TEST_F(HostileStartTest, AClockSetBackOrTenYearsOnStartsFromTheSave) {
    const files::Bytes stored = StoredSave(std::filesystem::path(PX_SAVE_FIXTURES_DIR) / "late-game.save");
    const auto before = saving::Decode<game_save::GameSaveData>(stored);
    const std::vector<std::pair<const char*, DateTime>> clocks = {
        {"a year back", DateTime::FromCivil(2025, 1, 1, 12, 0, 0, 0, DateTimeKind::Utc)},
        {"a minute back", DateTime::FromCivil(2026, 1, 1, 11, 59, 0, 0, DateTimeKind::Utc)},
        {"ten years on", DateTime::FromCivil(2036, 1, 1, 12, 0, 0, 0, DateTimeKind::Utc)},
    };
    for (const auto& [name, now] : clocks) {
        SCOPED_TRACE(name);
        Put(SavePath, stored);
        clock->SetUtcNow(now);
        ASSERT_TRUE(StartAndPlay(5));
        EXPECT_GE(Level(), before.levelSaveData->level);
        const auto after = saving::Decode<game_save::GameSaveData>(Get(SavePath));
        EXPECT_GE(after.metaSaveData->totalPlaytimeSeconds, before.metaSaveData->totalPlaytimeSeconds);
        EXPECT_EQ(OtherErrors({}), std::vector<std::string>());
    }
}

}  // namespace
}  // namespace px::game
