#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/inventory/inventory_item.h"
#include "common/inventory/serializable_inventory_item_collection.h"
#include "common/reactive_assets/reactive_asset.h"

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

}  // namespace px::lucky_wheel
