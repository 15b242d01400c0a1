#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <ranges>
#include <span>
#include <stdexcept>
#include <vector>

namespace px::utilities {

// The element at index clamped to the first and last; std::out_of_range for an empty span.
template <typename T>
const T& GetClamped(std::span<const T> items, std::ptrdiff_t index) {
    if (items.empty()) throw std::out_of_range("GetClamped of an empty array");
    const auto last = static_cast<std::ptrdiff_t>(items.size()) - 1;
    return items[static_cast<size_t>(index < 0 ? 0 : index > last ? last : index)];
}

// The elements from startIndex to endIndex inclusive, the end raised to the start when below it and lowered to the
// last element when beyond it. Empty when that leaves nothing; std::length_error when the lowered end falls below
// the start; std::out_of_range ("Index is out of range!", the array's index) when the start lies outside the items.
template <typename T>
std::vector<T> GetRangeClamped(std::span<const T> items, std::ptrdiff_t startIndex, std::ptrdiff_t endIndex) {
    const auto last = static_cast<std::ptrdiff_t>(items.size()) - 1;
    const std::ptrdiff_t end = endIndex < startIndex ? startIndex : endIndex > last ? last : endIndex;
    const std::ptrdiff_t count = end - startIndex + 1;
    if (count == 0) return {};
    if (count < 0) throw std::length_error("GetRangeClamped with a negative length");
    if (startIndex < 0 || end > last) throw std::out_of_range("Index is out of range!");
    const auto first = items.begin() + startIndex;
    return std::vector<T>(first, first + count);
}

// Calls action on each element in order; nothing when there is no sequence.
template <std::ranges::input_range Range, typename Action>
void TryForEach(const Range* items, Action&& action) {
    if (!items) return;
    for (const auto& item : *items) std::invoke(action, item);
}

// The position of the first element that matches; the walk stops there.
template <std::ranges::input_range Range, typename Predicate>
std::optional<size_t> FirstIndexMatch(const Range& items, Predicate&& matches) {
    size_t index = 0;
    for (const auto& item : items) {
        if (std::invoke(matches, item)) return index;
        ++index;
    }
    return std::nullopt;
}

}  // namespace px::utilities
