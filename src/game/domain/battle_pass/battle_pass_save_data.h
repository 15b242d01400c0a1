/*
 * Plain records that keep the state of each battle pass between sessions.
 * BattlePassSaveDataCollection maps a pass id to its BattlePassSaveData, which in turn holds the
 * claimed levels and the quest records. Members() pairs fields with name strings for the codec,
 * while ClaimedItem lists bare member pointers.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "common/saving/record_codec.h"
#include "core/time/date_time.h"
#include "game/domain/quests/quest_save_data.h"

namespace px::battle_pass {

// One claimed level reward, stored as 8 raw bytes.
struct ClaimedItem {
    int32_t trackIndex = 0;
    int32_t levelIndex = 0;

    // No names go with these pointers, so only their order tells the two values apart: track
    // first, then level.
    static constexpr auto Fields() { return std::tuple{&ClaimedItem::trackIndex, &ClaimedItem::levelIndex}; }

    bool operator==(const ClaimedItem&) const = default;
};

// One pass.
struct BattlePassSaveData {
    // Empty in a default-constructed record, such as the one the collection's map creates for a
    // new key.
    std::optional<std::string> id;
    // In the order they were unlocked.
    std::vector<int32_t> unlockedTracks;
    // In claim order.
    std::vector<ClaimedItem> claimedItems;
    int32_t progress = 0;
    // Keyed by quest id. The value may be empty although the key exists, so test it before use.
    std::map<std::string, std::optional<quests::QuestSaveData>> questSaveData;
    DateTimeOffset lastDailyQuestReset;
    DateTimeOffset lastWeeklyQuestReset;
    int32_t repeatableRewardClaimedCount = 0;

    static constexpr auto Members() {
        using Self = BattlePassSaveData;
        // A new field needs an entry here as well: operator== picks it up by itself, this tuple
        // does not.
        return std::tuple{saving::Member("Id", &Self::id),
                          saving::Member("UnlockedTracks", &Self::unlockedTracks),
                          saving::Member("ClaimedItems", &Self::claimedItems),
                          saving::Member("Progress", &Self::progress),
                          saving::Member("QuestSaveData", &Self::questSaveData),
                          saving::Member("LastDailyQuestReset", &Self::lastDailyQuestReset),
                          saving::Member("LastWeeklyQuestReset", &Self::lastWeeklyQuestReset),
                          saving::Member("RepeatableRewardClaimedCount", &Self::repeatableRewardClaimedCount)};
    }

    bool operator==(const BattlePassSaveData&) const = default;
};

struct BattlePassSaveDataCollection {
    // Pass id to its pass, for every pass ever installed.
    std::map<std::string, BattlePassSaveData> items;

    static constexpr auto Members() {
        return std::tuple{saving::Member("Items", &BattlePassSaveDataCollection::items)};
    }

    bool operator==(const BattlePassSaveDataCollection&) const = default;
};

}  // namespace px::battle_pass
