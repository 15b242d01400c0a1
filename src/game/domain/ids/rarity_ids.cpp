/*
 * Ranks hero rarities for sorting: "commander" gives 0 and "manager" gives 1, with letter case
 * counting.
 */
#include "game/domain/ids/rarity_ids.h"

#include <stdexcept>

namespace px::ids {

int HeroRarityIds::GetSortOrderFromRarity(std::string_view rarityId) {
    if (rarityId == Commander) return 0;
    if (rarityId == Manager) return 1;
    throw std::out_of_range("rarityId: Rarity ID " + std::string(rarityId) + " is not recognized");
}

}  // namespace px::ids
