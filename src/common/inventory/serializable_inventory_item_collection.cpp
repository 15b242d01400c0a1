#include "common/inventory/serializable_inventory_item_collection.h"

#include <string>
#include <utility>

namespace px::inventory {
namespace {

// The entries of a cell, empty ones kept; an empty cell has none.
std::vector<std::string_view> Entries(std::string_view cell, char separator) {
    std::vector<std::string_view> entries;
    if (cell.empty()) return entries;
    for (;;) {
        const size_t at = cell.find(separator);
        entries.push_back(cell.substr(0, at));
        if (at == std::string_view::npos) return entries;
        cell.remove_prefix(at + 1);
    }
}

template <StackAmount T>
std::vector<StackableInventoryItem<T>> ParseStacks(std::string_view cell, char amountSeparator, char itemSeparator) {
    std::vector<StackableInventoryItem<T>> stacks;
    for (std::string_view entry : Entries(cell, itemSeparator)) {
        stacks.push_back(StackableInventoryItem<T>::Parse(entry, amountSeparator));
    }
    return stacks;
}

}  // namespace

SerializableInventoryItemCollection::SerializableInventoryItemCollection(
    std::vector<SimpleInventoryItem> simpleItems, std::vector<StackableInventoryItem<int32_t>> intItems,
    std::vector<StackableInventoryItem<float>> floatItems,
    std::vector<StackableInventoryItem<BigDouble>> bigNumberItems)
    : simpleItems_(std::move(simpleItems)),
      intItems_(std::move(intItems)),
      floatItems_(std::move(floatItems)),
      bigNumberItems_(std::move(bigNumberItems)) {
    items_.reserve(simpleItems_.size() + intItems_.size() + floatItems_.size() + bigNumberItems_.size());
    items_.insert(items_.end(), simpleItems_.begin(), simpleItems_.end());
    items_.insert(items_.end(), intItems_.begin(), intItems_.end());
    items_.insert(items_.end(), floatItems_.begin(), floatItems_.end());
    items_.insert(items_.end(), bigNumberItems_.begin(), bigNumberItems_.end());
}

SerializableInventoryItemCollection SerializableInventoryItemCollection::Parse(
    std::string_view simpleItems, std::string_view intItems, std::string_view floatItems,
    std::string_view bigNumberItems, char amountSeparator, char itemSeparator) {
    std::vector<SimpleInventoryItem> simple;
    for (std::string_view entry : Entries(simpleItems, itemSeparator)) simple.emplace_back(std::string(entry));
    return SerializableInventoryItemCollection(std::move(simple),
                                               ParseStacks<int32_t>(intItems, amountSeparator, itemSeparator),
                                               ParseStacks<float>(floatItems, amountSeparator, itemSeparator),
                                               ParseStacks<BigDouble>(bigNumberItems, amountSeparator, itemSeparator));
}

}  // namespace px::inventory
