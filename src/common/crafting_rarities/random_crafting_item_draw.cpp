/*
 * Turns the current weight stats into odds and single-item draws. Weights reads one stat per
 * configured rarity, and both Chances and Draw start from it, so position i in its result always
 * belongs to rarity i. Draw takes two numbers from one source: the first picks the rarity, the
 * second picks an item within it. No weight is kept between calls.
 */
#include "common/crafting_rarities/random_crafting_item_draw.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>
#include <variant>

#include "common/crafting_rarities/crafting_item_ids.h"
#include "common/crafting_rarities/weighted_pick.h"
#include "core/runtime.h"

namespace px::crafting_rarities {

RandomCraftingItemDraw::RandomCraftingItemDraw(std::shared_ptr<const StatPropertiesById> stats,
                                               std::shared_ptr<const EquipmentCraftingItemRarities> rarities)
    : stats_(std::move(stats)), rarities_(std::move(rarities)) {}

std::vector<int32_t> RandomCraftingItemDraw::Weights() const {
    std::vector<int32_t> weights;
    weights.reserve(rarities_->size());
    for (const EquipmentCraftingItemRarity& rarity : *rarities_) {
        const std::string statId = RarityWeightStatId(rarity.id);
        const auto found = stats_->find(statId);
        // A null entry in the map counts as missing, so it is never dereferenced.
        if (found == stats_->end() || !found->second) throw std::out_of_range("No stat " + statId);
        const processing_pipelines::StatValue value = found->second->GenericValue();
        // get_if points into the variant, so the value has to stay in a local while the weight is
        // read.
        const int32_t* weight = std::get_if<int32_t>(&value);
        if (weight == nullptr) throw std::invalid_argument("The stat " + statId + " is not an int stat");
        weights.push_back(*weight);
    }
    return weights;
}

std::vector<double> RandomCraftingItemDraw::Chances() const {
    const std::vector<int32_t> weights = Weights();
    std::vector<double> chances(weights.size(), 0.0);
    if (chances.empty()) return chances;
    const int64_t total = TotalWeight(weights);
    // Mirrors PickWeightedIndex, which returns index 0 for such a total: weights 0, 0, 0 give
    // chances 1, 0, 0. It also avoids dividing by zero.
    if (total <= 0) {
        chances.front() = 1.0;
        return chances;
    }
    for (size_t i = 0; i < weights.size(); ++i) {
        chances[i] = static_cast<double>(weights[i]) / static_cast<double>(total);
    }
    return chances;
}

inventory::StackableInventoryItem<int32_t> RandomCraftingItemDraw::Draw(Random& random) const {
    const std::vector<int32_t> weights = Weights();
    // The sum is 64-bit but the bounds handed to Range are int32, so it is capped at 2147483647
    // before the cast. A negative sum becomes 0, and PickWeightedIndex then ignores the number
    // drawn.
    const int64_t total = std::min<int64_t>(TotalWeight(weights), std::numeric_limits<int32_t>::max());
    const int32_t draw = random.Range(0, static_cast<int32_t>(std::max<int64_t>(total, 0)));
    const std::optional<size_t> picked = PickWeightedIndex(weights, draw);
    // The empty optional is tested first, since the index may only be used once there is one.
    if (!picked || (*rarities_)[*picked].craftingItemsOfRarityIds.empty()) {
        throw std::runtime_error("Failed to resolve random crafting item.");
    }
    const auto& ids = (*rarities_)[*picked].craftingItemsOfRarityIds;
    const int32_t index = random.Range(0, static_cast<int32_t>(ids.size()));
    return inventory::StackableInventoryItem<int32_t>(ids[static_cast<size_t>(index)], 1);
}

}  // namespace px::crafting_rarities
