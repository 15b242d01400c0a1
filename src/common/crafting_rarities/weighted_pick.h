#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace px::crafting_rarities {

// The sum of the weights, in 64 bits so that no sum of int weights overflows.
int64_t TotalWeight(std::span<const int32_t> weights);

// The index that a draw in [0, total) lands on: the first whose running sum of weights exceeds the draw, so every
// entry is chosen for exactly its weight's share of the draws (weight / total) and one of weight 0 never. A total
// of 0 or less gives the first entry. Empty for no entries, or for a draw at or past the total.
std::optional<size_t> PickWeightedIndex(std::span<const int32_t> weights, int64_t draw);

}  // namespace px::crafting_rarities
