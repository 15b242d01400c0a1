/*
 * Reads the lucky draw sheet into boards: each "Id" item supplies the board's own fields, its
 * sub-rows become the slots, and its "CostPerSpin" column becomes the price list.
 */
#include "game/domain/lucky_draw/lucky_draw_config.h"

#include "common/sheets/common_cells.h"

namespace px::lucky_draw {

LuckyDrawConfigCollection ReadLuckyDrawConfigCollection(const sheets::Table& table) {
    LuckyDrawConfigCollection boards;
    for (const auto& [key, item] : table.GetTableItems("Id")) {
        LuckyDrawConfig board{.id = item.Get<std::string>("Id"),
                              .title = item.Get<std::string>("Title"),
                              .icon = item.Get<std::string>("Icon"),
                              .mainRewardItemId = item.Get<std::string>("MainRewardItemId")};
        for (const sheets::Row& row : item.GetSubRowCollection("Item")) {
            // Blank sub-rows take no slot, so indices stay dense: a filled, a blank and a filled
            // row give slots 0 and 1. Claims refer to these positions, so reordering rows changes
            // what a saved claim means.
            if (row.RawData().Empty()) continue;
            board.items.push_back(
                {.rewards = inventory::SerializableInventoryItemCollection::Parse(
                     row.TryGet<std::string>("rewards.string"), row.TryGet<std::string>("rewards.int"), {},
                     row.TryGet<std::string>("rewards.bigdouble")),
                 .weight = row.Get<float>("weight"),
                 .itemRarity = row.Get<Rarity>("rarity")});
        }
        // List order matters: entry 0 prices the first spin of a cycle.
        board.costPerSpin = item.GetCollection<inventory::SerializableInventoryItemCollection>("CostPerSpin");
        boards.push_back(std::move(board));
    }
    return boards;
}

}  // namespace px::lucky_draw
