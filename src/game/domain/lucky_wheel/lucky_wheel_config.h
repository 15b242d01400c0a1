#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/inventory/inventory_item.h"
#include "common/inventory/serializable_inventory_item_collection.h"
#include "common/reactive_assets/reactive_asset.h"
#include "common/sheets/table.h"

namespace px::lucky_wheel {

// One segment of a wheel.
struct LuckyWheelReward {
    inventory::SerializableInventoryItemCollection rewardItems;
    float weight = 0;
    // For display only.
    bool isHighlighted = false;

    bool operator==(const LuckyWheelReward&) const = default;
};

struct LuckyWheelConfig {
    std::string id;
    // In wheel order.
    std::vector<LuckyWheelReward> rewards;
    inventory::StackableInventoryItem<int32_t> costPerSpin{"", 0};
    // The rewarded placement played for ad spins.
    std::string rewardedAdId;
    std::string icon;
    std::string title;
    // Per restart cycle.
    int32_t adSpinAmount = 0;
    int32_t freeSpinAmount = 0;

    bool operator==(const LuckyWheelConfig&) const = default;
};

using LuckyWheelConfigCollectionReactiveAsset = reactive_assets::ReactiveAsset<std::vector<LuckyWheelConfig>>;

// The wheels of a sheet keyed by "Id": "Title", "Icon", "RewardedAd", "CostPerSpin" (one int stack, "id:amount"),
// "AdSpinAmount", "FreeSpinAmount", and one segment per sub-row of "Rewards" ("Rewards.Weight", the item list
// "Rewards.Reward" and "Rewards.IsHighlighted"). "AdCooldownInSeconds" is read by nothing. Throws
// sheets::SheetError naming the row and column of a cell that does not read.
std::vector<LuckyWheelConfig> ReadLuckyWheelConfigs(const sheets::Table& table);

}  // namespace px::lucky_wheel
