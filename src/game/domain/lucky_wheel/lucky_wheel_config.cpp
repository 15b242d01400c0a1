/*
 * Turns each item of a wheel sheet into a LuckyWheelConfig, taking the segments from the item's
 * sub-rows in their order.
 */
#include "game/domain/lucky_wheel/lucky_wheel_config.h"

#include "common/sheets/common_cells.h"

namespace px::lucky_wheel {

std::vector<LuckyWheelConfig> ReadLuckyWheelConfigs(const sheets::Table& table) {
    std::vector<LuckyWheelConfig> wheels;
    for (const auto& [key, item] : table.GetTableItems("Id")) {
        // No rewards are set here, so the list starts empty and is filled by the loop below.
        LuckyWheelConfig wheel{
            .id = item.Get<std::string>("Id"),
            .costPerSpin = inventory::StackableInventoryItem<int32_t>::Parse(item.Get<std::string>("CostPerSpin")),
            .rewardedAdId = item.Get<std::string>("RewardedAd"),
            .icon = item.Get<std::string>("Icon"),
            .title = item.Get<std::string>("Title"),
            .adSpinAmount = item.Get<int32_t>("AdSpinAmount"),
            .freeSpinAmount = item.Get<int32_t>("FreeSpinAmount"),
        };
        for (const sheets::Row& row : item.GetSubRowCollection("Rewards")) {
            // Blank sub-rows take up no index: segment, blank, segment gives indices 0 and 1, and
            // the controller reports a roll by that index.
            if (row.RawData().Empty()) continue;
            // The four reward columns are read with TryGet because together they form one item
            // list, while weight and highlight go through Get.
            wheel.rewards.push_back(
                {.rewardItems = inventory::SerializableInventoryItemCollection::Parse(
                     row.TryGet<std::string>("reward.string"), row.TryGet<std::string>("reward.int"),
                     row.TryGet<std::string>("reward.float"), row.TryGet<std::string>("reward.bignumber")),
                 .weight = row.Get<float>("weight"),
                 .isHighlighted = row.Get<bool>("ishighlighted")});
        }
        wheels.push_back(std::move(wheel));
    }
    return wheels;
}

}  // namespace px::lucky_wheel
