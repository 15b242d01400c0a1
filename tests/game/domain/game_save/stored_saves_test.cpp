/*
 * Reads stored save files back and compares them, member by member, with records built in code,
 * then encodes what was read and expects the same bytes. NewGame gives the barest record and
 * InProgress builds on it, setting fields across its members. With the update variable set, the
 * files are first rewritten from those records and then go through the same checks.
 */
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "game/domain/game_save/game_save_data.h"

// Save files as earlier builds wrote them. A change to the encoding that cannot read them breaks players' saves.
// After a deliberate, compatible change, PX_UPDATE_SAVE_FIXTURES=1 rewrites them from the records below.
namespace px::game_save {
namespace {

// A fixed time, because the timestamps read from a file must equal those of a record built anew on
// each run.
const DateTimeOffset Noon = DateTimeOffset::FromUtc(DateTime::FromCivil(2026, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc));

GameSaveData NewGame() {
    GameSaveData root;
    root.CreateIfNull(Noon);
    root.metaSaveData->sdkUserId = "0f8fad5b-d9cb-469f-a165-70867728950e";
    return root;
}

GameSaveData InProgress() {
    GameSaveData root = NewGame();
    MetaSaveData& meta = *root.metaSaveData;
    meta.sessionCount = 4;
    meta.firstSessionTimestamp = Noon;
    meta.lastSaveTimestamp = DateTimeOffset::FromUtc(Noon.UtcDateTime() + TimeSpan::FromHours(30));
    meta.firstSessionAppVersion = "0.9.0";
    meta.lastSaveAppVersion = "1.0.0";
    // A quarter is exact in binary, so the playtime can be compared for plain equality after the
    // round trip.
    meta.totalPlaytimeSeconds = 5400.25;
    meta.totalAdsWatchedCount = 7;
    root.levelSaveData->level = 12;
    root.levelSaveData->buildingTiers = {{"Mothership", 3}, {"LaserBuilding", 1}};
    root.levelSaveData->buildingPrestigeLevels = {{"Mothership", 2}, {"LaserBuilding", 1}};
    root.levelSaveData->morvantisHealth = SaveableBigDouble{.mantissa = 4.25, .exponent = 18};
    root.levelSaveData->selectedSanctuaryUpgradeId = "sanctuary-speed";
    root.levelUpgradesSaveData->levelsPerId = {{"mothership-damage", 5}};
    root.idleIncomeSaveData->lastStoredDps = BigDouble(3.5, 9);
    root.inventorySaveData->intStackableItemAmounts = {{"hard-currency", 120}};
    root.inventorySaveData->hasOwnedItem = {{"hard-currency", true}};
    (*root.onboardingSaveData)["intro"] = {.id = "intro", .isCompleted = true, .currentStepIndex = 6};
    // An entry that says false is still an entry and must come back as one, not vanish from the
    // map.
    root.talentSaveData->unlockedTalents = {{"talent-1", true}, {"talent-2", false}};
    root.equipmentCollectionSaveData->equipmentLevels = {{"helmet", 2}};
    root.buildingModifierHeroCollectionSaveData->heroesById["ada"] = {.isUnlocked = true, .level = 3, .starLevel = 1};
    root.claimableMissionSaveData->activeMissionIndex = 9;
    root.spaceExplorationMissionsSaveData->isFeatureStarted = true;
    root.spaceExplorationMissionsSaveData->missionsByPositionIndex[0] = {
        .isInProgress = false, .completionTimestampUtc = Noon, .isCompleted = true, .startTimestampUtc = Noon};
    root.timedAdBoostSaveData->activeUntilByPositionIndex = {{1, Noon}};
    return root;
}

saving::Bytes ReadFixture(const std::string& name) {
    // Binary mode keeps bytes that look like line ends unchanged. A file that can't be opened
    // yields no bytes, which the caller's check for an empty save turns into a failure.
    std::ifstream file(std::string(PX_SAVE_FIXTURES_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(StoredSavesTest, StoredSavesReadBackAsTheRecordsTheyWereWrittenFrom) {
    // Only the presence of the variable counts, so setting it to 0 also rewrites the files.
    const bool update = std::getenv("PX_UPDATE_SAVE_FIXTURES") != nullptr;
    for (const auto& [name, record] :
         {std::pair{"new-game.save", NewGame()}, std::pair{"in-progress.save", InProgress()}}) {
        SCOPED_TRACE(name);
        if (update) {
            const saving::Bytes bytes = saving::Encode(record);
            // The stream is a temporary that closes at the end of this statement, so the bytes are
            // on file before ReadFixture opens it again.
            std::ofstream(std::string(PX_SAVE_FIXTURES_DIR) + "/" + name, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
        const saving::Bytes stored = ReadFixture(name);
        ASSERT_FALSE(stored.empty());
        GameSaveData read = saving::Decode<GameSaveData>(stored);
        // The first member is compared directly and the others through their pointers, since a
        // decoded record has objects of its own and only their contents can match.
        saving::detail::ForEachIndexed(GameSaveData::Members(), [&](auto index, const auto& info) {
            if constexpr (index == 0) {
                EXPECT_EQ(read.*info.pointer, record.*info.pointer);
            } else {
                // A failed ASSERT leaves only this call of the lambda: it prevents a null
                // dereference, and the remaining members are still compared.
                ASSERT_TRUE(read.*info.pointer) << info.name;
                EXPECT_EQ(*(read.*info.pointer), *(record.*info.pointer)) << info.name;
            }
        });
        // Written again, a stored save keeps its bytes.
        EXPECT_EQ(saving::Encode(read), stored);
    }
}

}  // namespace
}  // namespace px::game_save
