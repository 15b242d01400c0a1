#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "common/big_numbers/big_double.h"
#include "common/inventory/inventory_item.h"
#include "common/sheets/table_item.h"

namespace px::inventory {

// A fixed list of items written in configuration: rewards, costs, starting items. Entries keep their written
// order and may name an id more than once; nothing is merged or checked.
class SerializableInventoryItemCollection {
public:
    SerializableInventoryItemCollection() = default;
    SerializableInventoryItemCollection(std::vector<SimpleInventoryItem> simpleItems,
                                        std::vector<StackableInventoryItem<int32_t>> intItems,
                                        std::vector<StackableInventoryItem<float>> floatItems,
                                        std::vector<StackableInventoryItem<BigDouble>> bigNumberItems);

    // Reads the four cells of a list: unique ids, then int, float and big-number stacks, each cell holding
    // entries separated by itemSeparator (an empty cell holds none). A unique entry is its whole text, an
    // amountSeparator included; a stack entry is read by StackableInventoryItem::Parse. One bad entry throws
    // and no list is made.
    static SerializableInventoryItemCollection Parse(std::string_view simpleItems, std::string_view intItems,
                                                     std::string_view floatItems, std::string_view bigNumberItems,
                                                     char amountSeparator = ':', char itemSeparator = '|');

    // A list with no items.
    static SerializableInventoryItemCollection CreateEmpty() { return {}; }

    // The dictionary form: writes "simpleItems" as a list of {"id"} and "intItems" as a list of {"id", "amount"}
    // into the object; the float and big-number stacks are not written.
    void PopulateDictionary(nlohmann::json& dictionary) const;
    // Reads the dictionary form back into the unique items and int stacks, leaving the float and big-number stacks
    // as they were. A missing key, or one that is no list, gives no entries; an element that is no object gives an
    // entry with an empty id (and amount 0). An object without "id", or whose "amount" does not read as an int,
    // throws std::invalid_argument and changes nothing.
    void Parse(const nlohmann::json& dictionary);

    std::span<const SimpleInventoryItem> SimpleItems() const { return simpleItems_; }
    std::span<const StackableInventoryItem<int32_t>> IntItems() const { return intItems_; }
    std::span<const StackableInventoryItem<float>> FloatItems() const { return floatItems_; }
    std::span<const StackableInventoryItem<BigDouble>> BigNumberItems() const { return bigNumberItems_; }
    // The unique items, then the int, float and big-number stacks, each in written order: what an inventory's
    // Add, TryRemove and CanAfford take.
    std::span<const InventoryItem> Items() const { return items_; }

    bool operator==(const SerializableInventoryItemCollection& other) const { return items_ == other.items_; }

private:
    void JoinItems();

    std::vector<SimpleInventoryItem> simpleItems_;
    std::vector<StackableInventoryItem<int32_t>> intItems_;
    std::vector<StackableInventoryItem<float>> floatItems_;
    std::vector<StackableInventoryItem<BigDouble>> bigNumberItems_;
    std::vector<InventoryItem> items_;
};

}  // namespace px::inventory

// Item lists in sheets: the columns key.string, key.int, key.float and key.bignumber of one row.
template <>
struct px::sheets::ItemListParser<px::inventory::SerializableInventoryItemCollection> {
    static inventory::SerializableInventoryItemCollection Parse(const ItemListCells& cells) {
        return inventory::SerializableInventoryItemCollection::Parse(cells.simple, cells.ints, cells.floats,
                                                                     cells.bigNumbers);
    }
};
