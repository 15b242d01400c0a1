#pragma once

#include <string>
#include <utility>

#include "common/inventory/inventory_item.h"

namespace px::inventory {

// One entry of a sequence of rewards shown one after another.
struct RewardPresentationData {
    RewardPresentationData(InventoryItem reward, std::string title, std::string overrideDescription = {})
        : reward(std::move(reward)), title(std::move(title)), overrideDescription(std::move(overrideDescription)) {}

    InventoryItem reward;
    std::string title;
    // Shown instead of the item's own description; empty for none.
    std::string overrideDescription;

    bool operator==(const RewardPresentationData&) const = default;
};

}  // namespace px::inventory
