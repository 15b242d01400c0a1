/*
 * Builds an item collection from delimited text or JSON, and writes its unique and int items back
 * to JSON. The static Parse reads one cell per kind of item; the member Parse and
 * PopulateDictionary work on the lists "simpleItems" and "intItems". The typed lists are the
 * source, and items_ is a joined copy that the constructor and the member Parse rebuild through
 * JoinItems. Both parsers fill local lists first, so a bad entry throws before a collection is
 * made or changed.
 */
#include "common/inventory/serializable_inventory_item_collection.h"

#include <stdexcept>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/text/parse.h"

namespace px::inventory {
namespace {

// The entries of a cell, empty ones kept; an empty cell has none.
std::vector<std::string_view> Entries(std::string_view cell, char separator) {
    // The entries are views into the cell, so its text must outlive them.
    std::vector<std::string_view> entries;
    if (cell.empty()) return entries;
    for (;;) {
        const size_t at = cell.find(separator);
        // With a comma as separator, "a,,b" gives "a", "" and "b", and "a," gives "a" and "". For
        // the last entry the position is npos, which substr takes as all that is left.
        entries.push_back(cell.substr(0, at));
        // Must come before the prefix is removed: npos + 1 wraps to 0, so the loop would never
        // end.
        if (at == std::string_view::npos) return entries;
        cell.remove_prefix(at + 1);
    }
}

template <StackAmount T>
std::vector<StackableInventoryItem<T>> ParseStacks(std::string_view cell, char amountSeparator, char itemSeparator) {
    std::vector<StackableInventoryItem<T>> stacks;
    for (std::string_view entry : Entries(cell, itemSeparator)) {
        // Blank entries are passed on too, so the stack's own Parse decides what to do with them;
        // an error there abandons the whole cell.
        stacks.push_back(StackableInventoryItem<T>::Parse(entry, amountSeparator));
    }
    return stacks;
}

// The text of a value: a text as it is, anything else in its written form.
std::string TextOf(const nlohmann::json& value) {
    // The number 7 and the string "7" both give the text 7, so ids and amounts may be stored
    // either way. Dumping a string would add quotes.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

std::string IdOf(const nlohmann::json& entry) {
    const auto id = entry.find("id");
    if (id == entry.end()) throw std::invalid_argument("An item entry has no \"id\": " + entry.dump());
    return TextOf(*id);
}

// The elements of a list under the key; none when the key is missing or holds no list.
const nlohmann::json& ListAt(const nlohmann::json& dictionary, const char* key) {
    // The result is a reference, so the fallback has to outlive the call; a local array would
    // leave the caller's loop with a dangling one. A list that is found belongs to the caller's
    // dictionary.
    static const nlohmann::json none = nlohmann::json::array();
    if (!dictionary.is_object()) return none;
    const auto found = dictionary.find(key);
    return found != dictionary.end() && found->is_array() ? *found : none;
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
    // Runs after the initialisers, since it copies from the typed lists they fill.
    JoinItems();
}

void SerializableInventoryItemCollection::JoinItems() {
    // Emptied first, so a later Parse replaces the joined items instead of appending to them. The
    // order is fixed by kind: unique, int, float, big number.
    items_.clear();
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
    // A unique item is nothing but its id, so the entry is taken whole, with any amount separator
    // left in it.
    for (std::string_view entry : Entries(simpleItems, itemSeparator)) simple.emplace_back(std::string(entry));
    return SerializableInventoryItemCollection(std::move(simple),
                                               ParseStacks<int32_t>(intItems, amountSeparator, itemSeparator),
                                               ParseStacks<float>(floatItems, amountSeparator, itemSeparator),
                                               ParseStacks<BigDouble>(bigNumberItems, amountSeparator, itemSeparator));
}

// Float and big-number stacks are not written. The two keys are replaced and other keys stay; the
// dictionary must be an object or null, as string indexing throws on other JSON types.
void SerializableInventoryItemCollection::PopulateDictionary(nlohmann::json& dictionary) const {
    // Created as an array, so a collection without unique items writes an empty list and not null.
    nlohmann::json simple = nlohmann::json::array();
    for (const SimpleInventoryItem& item : simpleItems_) simple.push_back({{"id", item.Id()}});
    nlohmann::json ints = nlohmann::json::array();
    for (const auto& item : intItems_) ints.push_back({{"id", item.Id()}, {"amount", item.Amount()}});
    dictionary["simpleItems"] = std::move(simple);
    dictionary["intItems"] = std::move(ints);
}

void SerializableInventoryItemCollection::Parse(const nlohmann::json& dictionary) {
    std::vector<SimpleInventoryItem> simple;
    for (const nlohmann::json& entry : ListAt(dictionary, "simpleItems")) {
        // An entry that is no object keeps its place as an item with an empty id, while an object
        // without an id throws.
        simple.emplace_back(entry.is_object() ? IdOf(entry) : std::string());
    }
    std::vector<StackableInventoryItem<int32_t>> ints;
    for (const nlohmann::json& entry : ListAt(dictionary, "intItems")) {
        if (!entry.is_object()) {
            ints.emplace_back(std::string(), 0);
            continue;
        }
        std::string id = IdOf(entry);
        const auto amount = entry.find("amount");
        // The amount goes through its text, so 5 and "5" read alike, and 2.5 reaches the int
        // parser as written instead of being cut to 2 by a JSON number conversion.
        const text::ParseResult<int32_t> parsed = text::ParseInt32(amount != entry.end() ? TextOf(*amount) : "");
        if (!parsed.Ok()) throw std::invalid_argument("The amount of " + id + " is no int: " + entry.dump());
        ints.emplace_back(std::move(id), parsed.value);
    }
    // Reached only when both lists have parsed, so a failure leaves the old contents whole. A
    // missing list empties its kind, while float and big-number stacks are kept and joined again.
    simpleItems_ = std::move(simple);
    intItems_ = std::move(ints);
    JoinItems();
}

}  // namespace px::inventory
