#pragma once

#include <array>
#include <string>
#include <string_view>

namespace px::crafting_rarities {

// The placeholder that stands for one crafting item drawn by rarity weight.
inline constexpr std::string_view RandomCraftingItemId = "random-crafting-item";

// The sixteen crafting items equipment is levelled with, int stacks in this order.
inline constexpr std::array<std::string_view, 16> AllCraftingItemIds = {
    "equipment-crafting-item-0",  "equipment-crafting-item-1",  "equipment-crafting-item-2",
    "equipment-crafting-item-3",  "equipment-crafting-item-4",  "equipment-crafting-item-5",
    "equipment-crafting-item-6",  "equipment-crafting-item-7",  "equipment-crafting-item-8",
    "equipment-crafting-item-9",  "equipment-crafting-item-10", "equipment-crafting-item-11",
    "equipment-crafting-item-12", "equipment-crafting-item-13", "equipment-crafting-item-14",
    "equipment-crafting-item-15",
};

// One of the sixteen, or the placeholder.
constexpr bool IsCraftingItem(std::string_view id) {
    if (id == RandomCraftingItemId) return true;
    for (std::string_view craftingItem : AllCraftingItemIds) {
        if (id == craftingItem) return true;
    }
    return false;
}

// The int stat that holds a rarity's weight.
inline std::string RarityWeightStatId(std::string_view rarityId) {
    return "CraftingItemRarityWeight-" + std::string(rarityId);
}

}  // namespace px::crafting_rarities
