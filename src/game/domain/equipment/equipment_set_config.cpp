/*
 * Builds the set configuration from a sheet table: each group of rows sharing an "Id" becomes one
 * config, and the reward for completing them all is read once for the whole table.
 */
#include "game/domain/equipment/equipment_set_config.h"

namespace px::equipment {

EquipmentSetConfigCollection EquipmentSetConfigCollection::FromSheet(const sheets::Table& table) {
    EquipmentSetConfigCollection collection;
    for (const auto& [id, item] : table.GetTableItems("Id")) {
        collection.sets.push_back(
            {.id = id,
             .displayName = item.Get<std::string>("DisplayName"),
             .sortIndex = item.Get<int32_t>("SortIndex"),
             .icon = item.Get<std::string>("Icon"),
             .setUnlockReward = item.Get<inventory::SerializableInventoryItemCollection>("SetUnlockReward")});
    }
    // Read through the table as a single item, because this reward belongs to no one set.
    collection.allSetCompletionReward =
        table.AsTableItem().Get<inventory::SerializableInventoryItemCollection>("AllSetCompletionReward");
    return collection;
}

}  // namespace px::equipment
