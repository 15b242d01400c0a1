/*
 * Reads shop configurations from a sheet table, one shop per "Id" item, with its offers taken from
 * the "Item" sub-rows. Shops and offers keep the order in which the table yields them.
 */
#include "game/domain/random_shop/random_shop_config.h"

#include "common/sheets/common_cells.h"

namespace px::random_shop {

namespace {

// An item list is spread over four cells, one per value type: "cost" is read from "cost.string",
// "cost.int", "cost.float" and "cost.bignumber". TryGet is used because a list need not fill all
// four.
inventory::SerializableInventoryItemCollection ItemList(const sheets::Row& row, const std::string& name) {
    return inventory::SerializableInventoryItemCollection::Parse(
        row.TryGet<std::string>(name + ".string"), row.TryGet<std::string>(name + ".int"),
        row.TryGet<std::string>(name + ".float"), row.TryGet<std::string>(name + ".bignumber"));
}

}  // namespace

std::vector<RandomShopConfig> ReadRandomShopConfigs(const sheets::Table& table) {
    std::vector<RandomShopConfig> shops;
    for (const auto& [key, item] : table.GetTableItems("Id")) {
        RandomShopConfig shop{
            .id = item.Get<std::string>("Id"),
            .itemAmount = item.Get<int32_t>("ItemAmount"),
            .maxAdRerolls = item.Get<int32_t>("MaxAdRerolls"),
            .rerollCost = item.Get<inventory::SerializableInventoryItemCollection>("RerollCost"),
        };
        for (const sheets::Row& row : item.GetSubRowCollection("Item")) {
            // Blank sub-rows are skipped before the Get calls below, which need their cells to be
            // readable.
            if (row.RawData().Empty()) continue;
            shop.items.push_back({.id = row.Get<std::string>("id"),
                                  .rewards = ItemList(row, "rewards"),
                                  .cost = ItemList(row, "cost"),
                                  .isFree = row.Get<bool>("isfree"),
                                  .requiresAdWatch = row.Get<bool>("requiresadwatch"),
                                  .purchasableAmount = row.Get<int32_t>("purchasableamount"),
                                  .isGuaranteed = row.Get<bool>("isguaranteed"),
                                  .weight = row.Get<float>("weight")});
        }
        shops.push_back(std::move(shop));
    }
    return shops;
}

}  // namespace px::random_shop
