#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "common/big_numbers/saveable_big_double.h"
#include "common/saving/big_double_codecs.h"
#include "common/saving/record_codec.h"

namespace px::quests {

enum class QuestState : int32_t {
    Fulfillable = 0,  // counts progress
    Collectible = 1,  // the goal is met
    Collected = 2,    // nothing more happens until a reset
};

struct QuestSaveData {
    QuestState state = QuestState::Fulfillable;
    // None reads back as zero progress.
    std::optional<SaveableBigDouble> progress;

    static constexpr auto Members() {
        return std::tuple{saving::Member("State", &QuestSaveData::state),
                          saving::Member("Progress", &QuestSaveData::progress)};
    }

    bool operator==(const QuestSaveData&) const = default;
};

struct QuestCollectionSaveData {
    // Quest id to its quest; a null entry is stored as the no-record marker.
    std::map<std::string, std::optional<QuestSaveData>> questSaveData;

    static constexpr auto Members() {
        return std::tuple{saving::Member("QuestSaveData", &QuestCollectionSaveData::questSaveData)};
    }

    bool operator==(const QuestCollectionSaveData&) const = default;
};

}  // namespace px::quests
