#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/inventory/serializable_inventory_item_collection.h"
#include "common/reactive_assets/reactive_asset.h"
#include "common/sheets/table.h"

namespace px::lucky_draw {

enum class Rarity : int32_t { Rare = 0, Epic = 1, Legendary = 2 };

// One slot of a board.
struct LuckyDrawItemConfig {
    inventory::SerializableInventoryItemCollection rewards;
    // The relative chance; a slot of weight 0 is never drawn.
    float weight = 0;
    Rarity itemRarity = Rarity::Rare;

    bool operator==(const LuckyDrawItemConfig&) const = default;
};

// One board. Its id is also its event id and the sink of its prices.
struct LuckyDrawConfig {
    std::string id;
    std::string title;
    std::string icon;
    // The item the screen shows as the board's main prize.
    std::string mainRewardItemId;
    // Slot index = position.
    std::vector<LuckyDrawItemConfig> items;
    // The price of the 1st, 2nd, ... spin of a cycle; the last entry prices every later spin.
    std::vector<inventory::SerializableInventoryItemCollection> costPerSpin;

    bool operator==(const LuckyDrawConfig&) const = default;
};

using LuckyDrawConfigCollection = std::vector<LuckyDrawConfig>;
using LuckyDrawConfigCollectionReactiveAsset = reactive_assets::ReactiveAsset<LuckyDrawConfigCollection>;

// One board per "Id": the title, icon and main reward from its first row, a price per row ("CostPerSpin"), a slot
// per sub-row "Item" ("Rewards" as an item list, "Weight", "Rarity" by name). Throws sheets::SheetError.
LuckyDrawConfigCollection ReadLuckyDrawConfigCollection(const sheets::Table& table);

}  // namespace px::lucky_draw

template <>
struct px::sheets::EnumNames<px::lucky_draw::Rarity> {
    static constexpr std::array<std::pair<std::string_view, px::lucky_draw::Rarity>, 3> values{{
        {"Rare", px::lucky_draw::Rarity::Rare},
        {"Epic", px::lucky_draw::Rarity::Epic},
        {"Legendary", px::lucky_draw::Rarity::Legendary},
    }};
};
