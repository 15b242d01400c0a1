/*
 * Checks how a whole game record is filled, encoded, decoded and shared between roots. Tests build
 * a root, change some members, send it through Encode and Decode and compare the result by value.
 * Older and newer versions are imitated by editing the bytes, which works because a record is
 * stored as a count byte, then the length of each member, then the members' data in the same
 * order. The last tests pin the layout and the reading rules of single member records.
 */
#include "game/domain/game_save/game_save_data.h"

#include <gtest/gtest.h>

#include "common/saving/json_codec.h"

namespace px::game_save {
namespace {

const DateTimeOffset Noon = DateTimeOffset::FromUtc(DateTime::FromCivil(2026, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc));

GameSaveData NewGame() {
    GameSaveData root;
    root.CreateIfNull(Noon);
    return root;
}

// Every member record present, equal in value (not identity) to the other's.
void ExpectSameMembers(const GameSaveData& a, const GameSaveData& b) {
    // Member 0 is the plain flag; the rest are pointers. The asserts stand before the comparison
    // because a null must not be dereferenced, and a failed one ends just this call of the lambda,
    // not the calling test.
    saving::detail::ForEachIndexed(GameSaveData::Members(), [&](auto index, const auto& info) {
        if constexpr (index == 0) {
            EXPECT_EQ(a.*info.pointer, b.*info.pointer);
        } else {
            ASSERT_TRUE(a.*info.pointer) << info.name;
            ASSERT_TRUE(b.*info.pointer) << info.name;
            EXPECT_EQ(*(a.*info.pointer), *(b.*info.pointer)) << info.name;
        }
    });
}

TEST(GameSaveDataTest, NewRecordHasOnlyTheOnboardingDictionaryUntilCreateIfNullFillsEveryMember) {
    GameSaveData root;
    EXPECT_FALSE(root.forceOverwriteLocalSaveGame);
    ASSERT_TRUE(root.onboardingSaveData);
    EXPECT_FALSE(root.metaSaveData);
    EXPECT_FALSE(root.buildingModifierHeroCollectionSaveData);

    root.CreateIfNull(Noon);
    // Values trivially match when a root is compared with itself, so what this line checks is that
    // no member pointer is still null.
    ExpectSameMembers(root, root);
    EXPECT_TRUE(root.onboardingSaveData->empty());
    EXPECT_EQ(root.idleIncomeSaveData->lastTrackedTimestamp, Noon);
    EXPECT_EQ(root.metaSaveData->sdkUserId->size(), 36u);
}

TEST(GameSaveDataTest, CreateIfNullLeavesPresentMembersAndTheFlagAlone) {
    GameSaveData root;
    root.forceOverwriteLocalSaveGame = true;
    auto level = std::make_shared<levels::LevelSaveData>();
    level->level = 7;
    root.levelSaveData = level;
    root.CreateIfNull(Noon);
    EXPECT_TRUE(root.forceOverwriteLocalSaveGame);
    // Compares pointers, so it fails if CreateIfNull replaces a present member even by an equal
    // one.
    EXPECT_EQ(root.levelSaveData, level);
    EXPECT_EQ(root.levelSaveData->level, 7);
}

TEST(GameSaveDataTest, AGameInProgressWritesAndReadsBackEveryMember) {
    GameSaveData root = NewGame();
    root.forceOverwriteLocalSaveGame = true;
    root.metaSaveData->sessionCount = 3;
    root.metaSaveData->totalPlaytimeSeconds = 12.5;
    (*root.onboardingSaveData)["intro"] = {.id = "intro", .isCompleted = true, .currentStepIndex = 4};
    (*root.onboardingSaveData)["shop"] = {.id = std::nullopt, .isCompleted = false, .currentStepIndex = 1};
    root.levelSaveData->level = 12;
    root.levelSaveData->buildingTiers["LaserBuilding"] = 3;
    root.levelSaveData->morvantisHealth = SaveableBigDouble{.mantissa = 1.5, .exponent = 40};
    root.inventorySaveData->intStackableItemAmounts["hard-currency"] = 250;
    root.spaceExplorationMissionsSaveData->missionsByPositionIndex[2].isInProgress = true;
    root.spaceExplorationMissionsSaveData->activeMissionIndex = -1;
    root.battlePassSaveDataCollection->items["season"].claimedItems = {{.trackIndex = 1, .levelIndex = 5}};
    root.battlePassSaveDataCollection->items["season"].questSaveData["daily"] =
        quests::QuestSaveData{.state = quests::QuestState::Collectible, .progress = std::nullopt};
    root.randomShopSaveDataCollection->events["bazaar"].itemSaveData["gem"] = {.id = "gem", .purchasesLeft = 2};
    root.luckyDrawSaveData->claimedSlotsSinceLastEventStartById["board"] = {3, 1};
    root.timedAdBoostSaveData->activeUntilByPositionIndex[0] = Noon;
    root.buildingModifierHeroCollectionSaveData->heroesById["ada"] = {.isUnlocked = true, .level = 2, .starLevel = 1};

    const auto read = saving::Decode<GameSaveData>(saving::Encode(root));
    ExpectSameMembers(read, root);
    EXPECT_EQ(read.onboardingSaveData->size(), 2u);
    EXPECT_EQ(read.onboardingSaveData->at("intro").currentStepIndex, 4);
}

// The root's header and member bytes split apart, to write it as another version would: with only the first
// `keep` members, then `extra` as further members.
saving::Bytes Rewrite(const saving::Bytes& encoded, size_t keep, const std::vector<saving::Bytes>& extra = {}) {
    // `keep` must not exceed the stored count, or lengths[i] runs past the end, and `keep` plus
    // the extras must fit in the one count byte. With 20 stored members and `keep` 19 the result
    // has a count of 19, 19 lengths and the data of the first 19 members.
    saving::RecordReader reader(encoded);
    const auto count = reader.ReadRaw<uint8_t>();
    std::vector<int32_t> lengths;
    for (uint8_t i = 0; i < count; ++i) lengths.push_back(reader.ReadLength());
    saving::Bytes out;
    saving::RecordWriter writer(out);
    writer.WriteRaw<uint8_t>(static_cast<uint8_t>(keep + extra.size()));
    for (size_t i = 0; i < keep; ++i) writer.WriteLength(lengths[i]);
    for (const auto& member : extra) writer.WriteLength(static_cast<int32_t>(member.size()));
    for (size_t i = 0; i < count; ++i) {
        const auto bytes = reader.ReadBytes(static_cast<size_t>(lengths[i]));
        if (i < keep) writer.WriteBytes(bytes);
    }
    for (const auto& member : extra) writer.WriteBytes(member);
    return out;
}

TEST(GameSaveDataTest, AnOlderFileLacksTheLaterMembersUntilCreateIfNull) {
    GameSaveData root = NewGame();
    root.levelSaveData->level = 9;
    // Drops the last of the 20 members, the hero collection, as in a file written before it was
    // added.
    GameSaveData read = saving::Decode<GameSaveData>(Rewrite(saving::Encode(root), 19));
    EXPECT_FALSE(read.buildingModifierHeroCollectionSaveData);
    EXPECT_EQ(read.levelSaveData->level, 9);
    read.CreateIfNull(Noon);
    ExpectSameMembers(read, root);
}

TEST(GameSaveDataTest, ALaterFilesExtraMemberIsSkippedAndWhatFollowsIsNotRead) {
    GameSaveData root = NewGame();
    root.metaSaveData->sessionCount = 5;
    saving::Bytes bytes = Rewrite(saving::Encode(root), 20, {{1, 2, 3, 4}});
    bytes.push_back(0xAB);
    saving::RecordReader reader(bytes);
    // Reads through a reader instead of Decode to see where it stops: after the unknown member's 4
    // bytes and before the 0xAB, which belongs to no member.
    const GameSaveData read = saving::Codec<GameSaveData>::Read(reader);
    EXPECT_EQ(reader.Remaining(), 1u);
    ExpectSameMembers(read, root);
}

TEST(GameSaveDataTest, MembersStoredWithLengthZeroReadAsMissing) {
    // A count of 20 followed by 20 one-byte lengths of 0, with no data after them.
    saving::Bytes bytes(21, 0);
    bytes[0] = 20;
    const GameSaveData read = saving::Decode<GameSaveData>(bytes);
    EXPECT_FALSE(read.forceOverwriteLocalSaveGame);
    EXPECT_FALSE(read.metaSaveData);
    // A newly constructed root has this dictionary, but a length of zero reads as null, so a
    // decoded root may lack it until CreateIfNull runs.
    EXPECT_FALSE(read.onboardingSaveData);
    EXPECT_FALSE(read.levelSaveData);
}

TEST(GameSaveDataTest, SetSharesTheOthersMembersButKeepsTheFlag) {
    GameSaveData root = NewGame();
    GameSaveData other = NewGame();
    other.forceOverwriteLocalSaveGame = true;
    root.Set(other);
    EXPECT_FALSE(root.forceOverwriteLocalSaveGame);
    EXPECT_EQ(root.metaSaveData, other.metaSaveData);
    EXPECT_EQ(root.onboardingSaveData, other.onboardingSaveData);
    EXPECT_EQ(root.buildingModifierHeroCollectionSaveData, other.buildingModifierHeroCollectionSaveData);
}

TEST(MemberRecordsTest, IdleIncomeIsAlways35BytesAndAShortRecordReadsZeroForWhatItLacks) {
    const idle_income::IdleIncomeSaveData record{.lastStoredDps = BigDouble(2.5, 12), .lastTrackedTimestamp = Noon};
    const saving::Bytes bytes = saving::Encode(record);
    // 3 header bytes, the count and two lengths, plus 16 bytes for each of the two members.
    EXPECT_EQ(bytes.size(), 35u);

    // One member of 16 bytes, then bytes 3 to 18 of the full record, which hold the DPS; the
    // timestamp is not even given a length.
    saving::Bytes shorter = {1, 16};
    shorter.insert(shorter.end(), bytes.begin() + 3, bytes.begin() + 19);
    const auto read = saving::Decode<idle_income::IdleIncomeSaveData>(shorter);
    EXPECT_EQ(read.lastStoredDps, record.lastStoredDps);
    EXPECT_EQ(read.lastTrackedTimestamp.UtcTicks(), 0);
}

TEST(MemberRecordsTest, MetaRecordMakesAUserIdOnlyWhenItHasNone) {
    MetaSaveData empty;
    empty.sdkUserId = "";
    const auto made = saving::Decode<MetaSaveData>(saving::Encode(empty));
    ASSERT_TRUE(made.sdkUserId);
    EXPECT_EQ(made.sdkUserId->size(), 36u);
    for (const size_t at : {8u, 13u, 18u, 23u}) EXPECT_EQ((*made.sdkUserId)[at], '-');
    EXPECT_EQ(made.sdkUserId->find_first_not_of("0123456789abcdef-"), std::string::npos);
    EXPECT_NE(MetaSaveData::New().sdkUserId, made.sdkUserId);

    // An id that is present must survive a load, or it would change at each start.
    EXPECT_EQ(saving::Decode<MetaSaveData>(saving::Encode(made)).sdkUserId, made.sdkUserId);
}

TEST(MemberRecordsTest, TheCloudCopyNamesTheFirstMetaMemberFirebaseUserIdAndReadsItsEarlierName) {
    MetaSaveData record = MetaSaveData::New();
    record.firebaseUserId = "account-7";
    const saving::Json json = saving::ToJson(record);
    EXPECT_EQ(json.begin().key(), "FirebaseUserId");
    EXPECT_EQ(json.at("FirebaseUserId"), "account-7");
    EXPECT_FALSE(json.contains("CloudUserId"));

    saving::Json earlier = json;
    earlier.erase("FirebaseUserId");
    earlier["CloudUserId"] = "account-6";
    EXPECT_EQ(saving::FromJson<MetaSaveData>(earlier).firebaseUserId, "account-6");
    earlier["FirebaseUserId"] = "account-7";
    EXPECT_EQ(saving::FromJson<MetaSaveData>(earlier).firebaseUserId, "account-7") << "the current name wins";
}

TEST(MemberRecordsTest, RetiredLevelSlotsAreStoredEmptyAndSkippedWhateverTheyHold) {
    levels::LevelSaveData record;
    record.level = 4;
    record.buildingPrestigeLevels["Mothership"] = 2;
    const saving::Bytes bytes = saving::Encode(record);
    // The slices below count on this header: one byte for the 7 members and 7 one-byte lengths.
    // Bytes 1 and 2 are then the retired slots, bytes 3 to 7 the lengths of the rest, and member
    // data begins at byte 8.
    ASSERT_EQ(bytes[0], 7);
    EXPECT_EQ(bytes[1], 0);
    EXPECT_EQ(bytes[2], 0);

    // An old file with data in both retired slots.
    saving::Bytes old = {7, 3, 1};
    old.insert(old.end(), bytes.begin() + 3, bytes.begin() + 8);
    // Four bytes, 3 for the first retired slot and 1 for the second, as the header above says.
    // They precede the other data because their slots come first.
    old.insert(old.end(), {9, 9, 9, 9});
    old.insert(old.end(), bytes.begin() + 8, bytes.end());
    EXPECT_EQ(saving::Decode<levels::LevelSaveData>(old), record);
}

TEST(MemberRecordsTest, FixedSizeRecordsUseTheirStoredLayouts) {
    // Three members of 1, 4 and 4 bytes, then 9 zero bytes: a flag and two 32-bit numbers at their
    // defaults.
    EXPECT_EQ(saving::Encode(heroes::BuildingModifierHeroSaveData{}),
              (saving::Bytes{3, 1, 4, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    const saving::Bytes mission = saving::Encode(space_exploration::SpaceExplorationMissionSaveData{});
    // Five members, of which the one with length 0 has no value and takes up no data. The lengths
    // add up to 1 + 16 + 1 + 0 + 16 = 34, the data size checked below.
    EXPECT_EQ(saving::Bytes(mission.begin(), mission.begin() + 6), (saving::Bytes{5, 1, 16, 1, 0, 16}));
    EXPECT_EQ(mission.size(), 6u + 34u);
}

}  // namespace
}  // namespace px::game_save
