/*
 * Lists the ids of rarities, income generators and talent tabs as text constants, with an All in
 * each group to loop over. Case is part of an id: hero rarities are lower-case, crafting rarities
 * capitalised.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace px::ids {

struct HeroRarityIds {
    static constexpr std::string_view Manager = "manager";
    static constexpr std::string_view Commander = "commander";

    // Manager comes first here although it sorts after Commander in GetSortOrderFromRarity, so
    // this is not the sort order.
    static std::vector<std::string> All() { return {std::string(Manager), std::string(Commander)}; }
    // Commanders sort first. Throws std::out_of_range for another id.
    static int GetSortOrderFromRarity(std::string_view rarityId);
};

struct EquipmentCraftingItemRarityIds {
    static constexpr std::string_view Essential = "Essential";
    static constexpr std::string_view Rare = "Rare";
    static constexpr std::string_view Epic = "Epic";
    static constexpr std::string_view Legendary = "Legendary";
    // A new constant is not picked up by itself: it must be added here and the array size raised.
    static constexpr std::array<std::string_view, 4> All = {Essential, Rare, Epic, Legendary};
};

struct IncomeGeneratorIds {
    static constexpr std::string_view LemonadeStand = "LemonadeStand";
    static constexpr std::array<std::string_view, 1> All = {LemonadeStand};
};

struct TalentTabIds {
    static constexpr std::string_view Tab1 = "Tab1";
    static std::vector<std::string> All() { return {std::string(Tab1)}; }
};

}  // namespace px::ids
