/*
 * Builds and recognises hero-shard ids by their shared prefix and tells crafting items from other
 * items.
 */
#include "game/domain/ids/item_ids.h"

#include <algorithm>
#include <stdexcept>

namespace px::ids {

std::string ItemIds::Heroes::GetShardId(std::string_view heroId) {
    std::string id(HeroShardPrefix);
    id += heroId;
    return id;
}

bool ItemIds::Heroes::GetIsHeroShard(std::string_view itemId) {
    // Only the prefix is tested: the hero need not exist, and the bare prefix passes and yields an
    // empty hero id.
    return itemId.starts_with(HeroShardPrefix);
}

std::string ItemIds::Heroes::GetHeroIdFromHeroShard(std::string_view shardId) {
    if (!GetIsHeroShard(shardId)) {
        throw std::invalid_argument("Item ID '" + std::string(shardId) + "' is not a valid hero shard ID.");
    }
    return std::string(shardId.substr(HeroShardPrefix.size()));
}

bool ItemIds::Equipment::GetIsCraftingItem(std::string_view itemId) {
    return itemId == RandomCraftingItemId || std::ranges::find(AllCraftingItems, itemId) != AllCraftingItems.end();
}

}  // namespace px::ids
