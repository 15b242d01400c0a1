/*
 * Keeps equipment progress as a plain record: a level per item, a claim flag per set and one flag
 * for all sets, with a table that pairs each field with its saved name.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "common/saving/record_codec.h"

namespace px::equipment {

struct EquipmentCollectionSaveData {
    // Item id to level; 0 is locked.
    std::map<std::string, int32_t> equipmentLevels;
    // Set id to whether the set's reward was claimed.
    std::map<std::string, bool> hasClaimedSetCompletionRewards;
    bool hasClaimedAllSetCompletionReward = false;

    // A field is listed for saving through its entry here, so a new field needs one; changing a
    // string changes the saved name.
    static constexpr auto Members() {
        return std::tuple{
            saving::Member("EquipmentLevels", &EquipmentCollectionSaveData::equipmentLevels),
            saving::Member("HasClaimedSetCompletionRewards",
                           &EquipmentCollectionSaveData::hasClaimedSetCompletionRewards),
            saving::Member("HasClaimedAllSetCompletionReward",
                           &EquipmentCollectionSaveData::hasClaimedAllSetCompletionReward),
        };
    }

    bool operator==(const EquipmentCollectionSaveData&) const = default;
};

}  // namespace px::equipment
