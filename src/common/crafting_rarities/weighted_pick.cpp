/*
 * Sums weights and maps a number onto an index by subtracting weights in order.
 */
#include "common/crafting_rarities/weighted_pick.h"

namespace px::crafting_rarities {

int64_t TotalWeight(std::span<const int32_t> weights) {
    int64_t total = 0;
    for (int32_t weight : weights) total += weight;
    return total;
}

std::optional<size_t> PickWeightedIndex(std::span<const int32_t> weights, int64_t draw) {
    if (weights.empty()) return std::nullopt;
    if (TotalWeight(weights) <= 0) return 0;
    int64_t remaining = draw;
    for (size_t i = 0; i < weights.size(); ++i) {
        // With weights 70, 20 and 10, a draw of 75 leaves 5, then -15, so index 1 is returned.
        remaining -= weights[i];
        if (remaining < 0) return i;
    }
    return std::nullopt;
}

}  // namespace px::crafting_rarities
