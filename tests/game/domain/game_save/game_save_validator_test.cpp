/*
 * Checks how a decoded record is judged before it is played. ValidateGameSave works on the record
 * in place and returns a fault text when the record must be refused, or nullopt when it may be
 * played, perhaps after a repair that it logs as a warning. Each parameterised case starts from
 * PlayedRecord, which passes, and makes one change, so the result can be put down to that change.
 * Income rate, playtime, counters and boost positions are repaired; bad amounts, levels, missions,
 * claims and texts are refused.
 */
#include "game/domain/game_save/game_save_validator.h"

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "core/tasks/frame_loop.h"

namespace px::game_save {
namespace {

const DateTimeOffset Noon = DateTimeOffset::FromUtc(DateTime::FromCivil(2026, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc));
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr int32_t MinInt = std::numeric_limits<int32_t>::min();

// A played record with one value in every kind of member the checks look at.
GameSaveData PlayedRecord() {
    GameSaveData record;
    record.CreateIfNull(Noon);
    record.metaSaveData->sessionCount = 12;
    record.metaSaveData->totalPlaytimeSeconds = 3600;
    // UTF-8 beyond ASCII, a replacement character among it.
    record.metaSaveData->sdkUserId = "joueur-\xC3\xA9-\xEF\xBF\xBD";
    record.idleIncomeSaveData->lastStoredDps = BigDouble(4.5e9);
    record.inventorySaveData->bigNumberStackableItemAmounts["shards"] = SaveableBigDouble{5, 13};
    record.inventorySaveData->intStackableItemAmounts["hard-currency"] = 40;
    record.inventorySaveData->intStackableItemAmounts["orbiting-attackers"] = 12;
    record.levelSaveData->level = 31;
    record.levelSaveData->buildingTiers["Mothership"] = 4;
    record.levelUpgradesSaveData->levelsPerId["MothershipExtractors"] = 12;
    record.spaceExplorationMissionsSaveData->activeMissionIndex = -1;
    record.spaceExplorationMissionsSaveData->claimableHeroXp = 30;
    // An item that missions can give; the same map with hard-currency in it is refused.
    record.spaceExplorationMissionsSaveData->otherClaimableRewards
        .intStackableItemAmounts["equipment-crafting-item-1"] = 2;
    record.buildingModifierHeroCollectionSaveData->heroesById["brann"] = {.isUnlocked = true, .level = 3};
    record.luckyDrawSaveData->claimedSlotsSinceLastEventStartById["board"] = {0, 4};
    return record;
}

// Gives one id a ceiling, so 10000000 of it is refused as more than 60 while 12 passes.
const SaveLimits Limits{.intStackCeilings = {{"orbiting-attackers", 60}}};

struct Case {
    const char* name;
    std::function<void(GameSaveData&)> mutate;
    // Empty when the value is repaired: then `repaired` holds for the record afterwards and one warning names
    // `field`. Otherwise the record must not be played and the fault names `field`.
    const char* fault;
    // Left empty in the cases that expect a fault. Calling an empty std::function throws, so the
    // test must return before it uses this.
    std::function<bool(const GameSaveData&)> repaired = {};
};

// GoogleTest prints the parameter of a failing case with this; without it, the raw bytes of the
// struct would be shown. It must stay in the namespace of Case to be found.
std::ostream& operator<<(std::ostream& out, const Case& c) {
    return out << c.name;
}

class GameSaveValidatorTest : public testing::TestWithParam<Case> {
protected:
    // Lives as long as the test, so it is in place before ValidateGameSave logs, and each case
    // starts with an empty log.
    tasks::testing::FrameLoop loop;  // collects the warnings
};

TEST(GameSaveValidator, APlayedRecordPassesUnchangedAndQuietly) {
    tasks::testing::FrameLoop loop;
    GameSaveData record = PlayedRecord();
    // Comparing encodings covers the stored members at once, so a silent change to one of them
    // would show.
    const saving::Bytes before = saving::Encode(record);
    EXPECT_EQ(ValidateGameSave(record, Limits, "/data/data.save"), std::nullopt);
    EXPECT_EQ(saving::Encode(record), before);
    EXPECT_TRUE(loop.log.warnings.empty());
}

TEST(GameSaveValidator, TakesTheRawDpsInNormalForm) {
    tasks::testing::FrameLoop loop;
    GameSaveData record = PlayedRecord();
    // 4.5e300 times 10 to the -291 is 4.5e9, so the normal form is mantissa 4.5 and exponent 9.
    // The NoNormalize factory is needed to get the raw pair into the record.
    record.idleIncomeSaveData->lastStoredDps = BigDouble::FromMantissaExponentNoNormalize(4.5e300, -291);
    EXPECT_EQ(ValidateGameSave(record, Limits, "/data/data.save"), std::nullopt);
    EXPECT_EQ(record.idleIncomeSaveData->lastStoredDps.Mantissa(), 4.5);
    EXPECT_EQ(record.idleIncomeSaveData->lastStoredDps.Exponent(), 9);
}

TEST_P(GameSaveValidatorTest, RepairsWhatOnlySamplesAndRefusesUntrustedProgress) {
    const Case& c = GetParam();
    GameSaveData record = PlayedRecord();
    c.mutate(record);
    const std::optional<std::string> fault = ValidateGameSave(record, Limits, "/data/data.save");
    // A refused record is not looked at further: it is not to be played, so its state and the
    // warnings do not matter here.
    if (c.fault != nullptr) {
        ASSERT_TRUE(fault);
        EXPECT_EQ(*fault, c.fault);
        return;
    }
    EXPECT_EQ(fault, std::nullopt);
    EXPECT_TRUE(c.repaired(record));
    ASSERT_EQ(loop.log.warnings.size(), 1u);
    EXPECT_NE(loop.log.warnings[0].find("/data/data.save"), std::string::npos) << loop.log.warnings[0];
}

bool DpsIsZero(const GameSaveData& r) {
    return r.idleIncomeSaveData->lastStoredDps == BigDouble::Zero();
}
bool PlaytimeIsZero(const GameSaveData& r) {
    return r.metaSaveData->totalPlaytimeSeconds == 0;
}
// Makes a mutation that stores the pair as given. The arguments are captured by value because the
// returned lambda runs after Shards has returned.
auto Shards(double mantissa, int64_t exponent) {
    return [=](GameSaveData& r) {
        r.inventorySaveData->bigNumberStackableItemAmounts["shards"] = SaveableBigDouble{mantissa, exponent};
    };
}

// The nullptr entries are the repaired ones. An unusable income rate, playtime or ad count goes
// back to 0 and the session count to 1, while a boost at position -3 is removed. The other entries
// spell out the whole fault, with path, key and value, since the test compares it for equality.
// The last argument turns each case name into a test name, so the names must be unique and made of
// letters, digits and underscores alone.
INSTANTIATE_TEST_SUITE_P(
    Fields, GameSaveValidatorTest,
    testing::Values(
        Case{"NaNDps", [](GameSaveData& r) { r.idleIncomeSaveData->lastStoredDps = BigDouble::NaN(); }, nullptr,
             DpsIsZero},
        Case{"InfiniteDps",
             [](GameSaveData& r) { r.idleIncomeSaveData->lastStoredDps = BigDouble::PositiveInfinity(); }, nullptr,
             DpsIsZero},
        Case{"NegativeDps", [](GameSaveData& r) { r.idleIncomeSaveData->lastStoredDps = BigDouble(-3.01e12); }, nullptr,
             DpsIsZero},
        Case{"AbsurdDps",
             [](GameSaveData& r) {
                 // 3 times 10 to the 2^62 is finite and positive, so checks for NaN, infinity and
                 // sign let it through and a bound on size has to catch it. NoNormalize keeps the
                 // pair as written, and the LL is needed because 1 << 62 does not fit an int.
                 r.idleIncomeSaveData->lastStoredDps = BigDouble::FromMantissaExponentNoNormalize(3, 1LL << 62);
             },
             nullptr, DpsIsZero},
        Case{"NaNPlaytime", [](GameSaveData& r) { r.metaSaveData->totalPlaytimeSeconds = NaN; }, nullptr,
             PlaytimeIsZero},
        Case{"InfinitePlaytime", [](GameSaveData& r) { r.metaSaveData->totalPlaytimeSeconds = -Inf; }, nullptr,
             PlaytimeIsZero},
        Case{"NegativePlaytime", [](GameSaveData& r) { r.metaSaveData->totalPlaytimeSeconds = -60; }, nullptr,
             PlaytimeIsZero},
        Case{"NegativeSessionCount", [](GameSaveData& r) { r.metaSaveData->sessionCount = MinInt; }, nullptr,
             [](const GameSaveData& r) { return r.metaSaveData->sessionCount == 1; }},
        Case{"NegativeAdsCount", [](GameSaveData& r) { r.metaSaveData->totalAdsWatchedCount = -2; }, nullptr,
             [](const GameSaveData& r) { return r.metaSaveData->totalAdsWatchedCount == 0; }},
        Case{"BoostAtNoPosition",
             [](GameSaveData& r) { r.timedAdBoostSaveData->activeUntilByPositionIndex[-3] = Noon; }, nullptr,
             [](const GameSaveData& r) { return r.timedAdBoostSaveData->activeUntilByPositionIndex.empty(); }},
        Case{"NaNShards", Shards(NaN, 0), "InventorySaveData.BigNumberStackableItemAmounts[shards] is not a number"},
        Case{"InfiniteShards", Shards(Inf, 0), "InventorySaveData.BigNumberStackableItemAmounts[shards] is infinite"},
        Case{"NegativeShards", Shards(-5, 13),
             "InventorySaveData.BigNumberStackableItemAmounts[shards] is -5e13, below zero"},
        Case{"AbsurdShards", Shards(5, 1LL << 62),
             "InventorySaveData.BigNumberStackableItemAmounts[shards] is 5e4611686018427387904, beyond any amount"},
        Case{"NegativeGems",
             [](GameSaveData& r) { r.inventorySaveData->intStackableItemAmounts["hard-currency"] = -1; },
             "InventorySaveData.IntStackableItemAmounts[hard-currency] is -1, below zero"},
        Case{"ExtractorsBeyondTheContent",
             [](GameSaveData& r) { r.inventorySaveData->intStackableItemAmounts["orbiting-attackers"] = 10'000'000; },
             "InventorySaveData.IntStackableItemAmounts[orbiting-attackers] is 10000000, more than the 60 the game "
             "can ever give"},
        Case{"NegativeClaimableCrafting",
             [](GameSaveData& r) {
                 r.spaceExplorationMissionsSaveData->otherClaimableRewards
                     .intStackableItemAmounts["equipment-crafting-item-1"] = -4;
             },
             "SpaceExplorationMissionsSaveData.OtherClaimableRewards.IntStackableItemAmounts[equipment-crafting-item-1]"
             " is -4, "
             "below zero"},
        Case{"NegativeHeroXp", [](GameSaveData& r) { r.spaceExplorationMissionsSaveData->claimableHeroXp = -9; },
             "SpaceExplorationMissionsSaveData.ClaimableHeroXp is -9, below zero"},
        Case{"NegativeLevel", [](GameSaveData& r) { r.levelSaveData->level = MinInt; },
             "LevelSaveData.Level is -2147483648, below zero"},
        Case{"NegativeTier", [](GameSaveData& r) { r.levelSaveData->buildingTiers["Mothership"] = -2; },
             "LevelSaveData.BuildingTiers[Mothership] is -2, below zero"},
        Case{"NegativeUpgradeLevel",
             [](GameSaveData& r) { r.levelUpgradesSaveData->levelsPerId["MothershipExtractors"] = -1; },
             "LevelUpgradesSaveData.LevelsPerId[MothershipExtractors] is -1, below zero"},
        Case{"NegativeHeroLevel",
             [](GameSaveData& r) { r.buildingModifierHeroCollectionSaveData->heroesById["brann"].starLevel = -1; },
             "BuildingModifierHeroCollectionSaveData[brann].StarLevel is -1, below zero"},
        Case{"MissionBeforeTheChain",
             [](GameSaveData& r) { r.spaceExplorationMissionsSaveData->activeMissionIndex = -2; },
             "SpaceExplorationMissionsSaveData.ActiveMissionIndex is -2, below -1"},
        Case{"SlotClaimedTwice",
             [](GameSaveData& r) { r.luckyDrawSaveData->claimedSlotsSinceLastEventStartById["board"].push_back(4); },
             "LuckyDrawSaveData[board] is 4 claimed twice"},
        Case{"UserIdNotUtf8", [](GameSaveData& r) { r.metaSaveData->sdkUserId = "user-\xFF\xFE"; },
             "MetaSaveData.SDKUserId is a text that is not UTF-8"},
        Case{"TalentKeyNotUtf8", [](GameSaveData& r) { r.talentSaveData->unlockedTalents["Interest\xC3"] = true; },
             "TalentSaveData.UnlockedTalents is a text that is not UTF-8"},
        Case{"UniqueItemHeldTwice",
             [](GameSaveData& r) { r.inventorySaveData->simpleInventoryItemIds = {"equipment-a", "equipment-a"}; },
             "InventorySaveData.SimpleInventoryItemIds is equipment-a held twice"},
        Case{
            "CurrencyAmongTheMissionRewards",
            [](GameSaveData& r) {
                // The amount of 5 would pass; it is the id that is refused, whatever its ceiling.
                r.spaceExplorationMissionsSaveData->otherClaimableRewards.intStackableItemAmounts["hard-currency"] = 5;
            },
            "SpaceExplorationMissionsSaveData.OtherClaimableRewards.IntStackableItemAmounts is hard-currency, which no "
            "mission gives"},
        Case{"MissionAfterTheActiveOneStarted",
             [](GameSaveData& r) {
                 // Missions 1 and 2 fit an active index of 2: the earlier one is completed and the
                 // active one is in progress. Mission 3 breaks the order. It counts as started
                 // although just isCompleted is set, so the check cannot rest on isInProgress
                 // alone.
                 auto& missions = *r.spaceExplorationMissionsSaveData;
                 missions.activeMissionIndex = 2;
                 missions.missionsByPositionIndex[1] = {.isCompleted = true};
                 missions.missionsByPositionIndex[2] = {.isInProgress = true};
                 missions.missionsByPositionIndex[3] = {.isCompleted = true};
             },
             "SpaceExplorationMissionsSaveData.MissionsByPositionIndex[3] is started while the active mission is 2"},
        Case{"QuestProgressNaN",
             [](GameSaveData& r) {
                 // Neither entry is in PlayedRecord; the index operators create both the pass and
                 // its quest. The fault names both keys, so a nested value can be traced.
                 r.battlePassSaveDataCollection->items["pass"].questSaveData["q"] =
                     quests::QuestSaveData{.progress = SaveableBigDouble{NaN, 0}};
             },
             "BattlePassSaveDataCollection[pass].QuestSaveData[q].Progress is not a number"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace px::game_save
