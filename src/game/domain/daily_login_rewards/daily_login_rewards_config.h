#pragma once

#include <vector>

#include "common/inventory/serializable_inventory_item_collection.h"
#include "common/reactive_assets/reactive_asset.h"
#include "common/sheets/table.h"

namespace px::daily_login_rewards {

struct DailyLoginRewardsConfig {
    // One list per day of the seven-day cycle, day 1 first.
    std::vector<inventory::SerializableInventoryItemCollection> rewards;

    bool operator==(const DailyLoginRewardsConfig&) const = default;
};

using DailyLoginRewardsConfigReactiveAsset = reactive_assets::ReactiveAsset<DailyLoginRewardsConfig>;

// One item list ("Rewards") per row, day 1 first. Throws sheets::SheetError.
DailyLoginRewardsConfig ReadDailyLoginRewardsConfig(const sheets::Table& table);

}  // namespace px::daily_login_rewards
