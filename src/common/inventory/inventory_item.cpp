/*
 * Reads a stack from text: Parse splits at the single separator and ParseAmount picks the number
 * reader by amount type at compile time, quoting the whole text in its own errors.
 */
#include "common/inventory/inventory_item.h"

#include <stdexcept>
#include <string>

#include "core/text/parse.h"

namespace px::inventory {
namespace {

template <typename T>
T ParseAmount(std::string_view text, std::string_view whole) {
    if constexpr (std::same_as<T, BigDouble>) {
        return BigDouble::Parse(text);
    } else {
        text::ParseResult<T> result;
        if constexpr (std::same_as<T, int32_t>) {
            result = text::ParseInt32(text);
        } else {
            result = text::ParseFloat(text);
        }
        // Tested before the general check, so that an overflow gets its own exception type.
        if (result.status == text::ParseStatus::Overflow) {
            throw std::out_of_range("Amount out of range: " + std::string(whole));
        }
        if (!result.Ok()) throw std::invalid_argument("Invalid amount: " + std::string(whole));
        return result.value;
    }
}

}  // namespace

template <StackAmount T>
StackableInventoryItem<T> StackableInventoryItem<T>::Parse(std::string_view text, char separator) {
    const size_t at = text.find(separator);
    // With ':' as separator, "shards" and "a:b:5" both fail here, while ":5" passes with an empty
    // id.
    if (at == std::string_view::npos || text.find(separator, at + 1) != std::string_view::npos) {
        throw std::invalid_argument("Invalid data format: " + std::string(text));
    }
    return StackableInventoryItem(std::string(text.substr(0, at)), ParseAmount<T>(text.substr(at + 1), text));
}

// Parse is defined in this source file, so each type StackAmount allows needs an instantiation
// here to match the header's extern template lines.
template class StackableInventoryItem<float>;
template class StackableInventoryItem<int32_t>;
template class StackableInventoryItem<BigDouble>;

}  // namespace px::inventory
