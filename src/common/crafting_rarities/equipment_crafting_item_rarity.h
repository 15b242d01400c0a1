#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/color.h"

namespace px::crafting_rarities {

// One rarity of crafting items. The rarities' configured order is the order of every weighted walk.
struct EquipmentCraftingItemRarity {
    // "Essential", "Rare", "Epic" or "Legendary".
    std::string id;
    std::string displayName;
    Color color;
    // The weight before modifiers; seeded into the rarity's weight stat.
    int32_t baseWeight = 0;
    // At least one.
    std::vector<std::string> craftingItemsOfRarityIds;
};

using EquipmentCraftingItemRarities = std::vector<EquipmentCraftingItemRarity>;

}  // namespace px::crafting_rarities
