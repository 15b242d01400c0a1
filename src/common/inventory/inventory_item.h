#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "common/big_numbers/big_double.h"

namespace px::inventory {

// The amount types of a stack.
template <typename T>
concept StackAmount = std::same_as<T, float> || std::same_as<T, int32_t> || std::same_as<T, BigDouble>;

// An id and an amount: every currency and counted thing. Its type id is its id.
template <StackAmount T>
class StackableInventoryItem {
public:
    StackableInventoryItem(std::string id, T amount) : id_(std::move(id)), amount_(std::move(amount)) {}

    // Reads id, separator, amount ("shards:10"). The id is kept exactly as written, even empty; the amount is
    // read the same on every device: an int or a float in the invariant syntax (white space around it allowed),
    // a big number in its text form. Throws std::invalid_argument for a text without exactly one separator or an
    // amount that is no number, and std::out_of_range for an int beyond its range.
    static StackableInventoryItem Parse(std::string_view text, char separator = ':');

    const std::string& Id() const { return id_; }
    const std::string& TypeId() const { return id_; }
    const T& Amount() const { return amount_; }

    bool operator==(const StackableInventoryItem&) const = default;

private:
    std::string id_;
    T amount_;
};

// A unique item: present or absent, with the type id its presentation is looked up by.
class SimpleInventoryItem {
public:
    explicit SimpleInventoryItem(std::string id) : id_(id), typeId_(std::move(id)) {}
    SimpleInventoryItem(std::string id, std::string typeId) : id_(std::move(id)), typeId_(std::move(typeId)) {}

    const std::string& Id() const { return id_; }
    const std::string& TypeId() const { return typeId_; }

    bool operator==(const SimpleInventoryItem&) const = default;

private:
    std::string id_;
    std::string typeId_;
};

// The forms configuration stores single items in; they are the run-time items themselves.
using SerializableSimpleInventoryItem = SimpleInventoryItem;
using SerializableIntStackableInventoryItem = StackableInventoryItem<int32_t>;
using SerializableFloatStackableInventoryItem = StackableInventoryItem<float>;
using SerializableBigNumberStackableInventoryItem = StackableInventoryItem<BigDouble>;

extern template class StackableInventoryItem<float>;
extern template class StackableInventoryItem<int32_t>;
extern template class StackableInventoryItem<BigDouble>;

// Any item, as a value: a float, int or big-number stack, or a unique item.
class InventoryItem {
public:
    using Variant = std::variant<StackableInventoryItem<float>, StackableInventoryItem<int32_t>,
                                 StackableInventoryItem<BigDouble>, SimpleInventoryItem>;

    template <typename Item>
        requires std::constructible_from<Variant, Item&&> && (!std::same_as<std::remove_cvref_t<Item>, InventoryItem>)
    InventoryItem(Item&& item) : value_(std::forward<Item>(item)) {}

    const std::string& Id() const {
        return std::visit([](const auto& item) -> const std::string& { return item.Id(); }, value_);
    }
    const std::string& TypeId() const {
        return std::visit([](const auto& item) -> const std::string& { return item.TypeId(); }, value_);
    }

    // The stack of amount type T, or null.
    template <StackAmount T>
    const StackableInventoryItem<T>* AsStack() const {
        return std::get_if<StackableInventoryItem<T>>(&value_);
    }
    // The unique item, or null for a stack.
    const SimpleInventoryItem* AsUnique() const { return std::get_if<SimpleInventoryItem>(&value_); }
    const Variant& Value() const { return value_; }

    bool operator==(const InventoryItem&) const = default;

private:
    Variant value_;
};

// The stack of `id` with its amount in `amounts` (any map from id to T), or zero when the id is absent.
template <StackAmount T, typename Map>
StackableInventoryItem<T> CreateStackableItem(std::string id, const Map& amounts) {
    auto found = amounts.find(id);
    T amount = found == amounts.end() ? T{} : T(found->second);
    return StackableInventoryItem<T>(std::move(id), std::move(amount));
}

}  // namespace px::inventory
