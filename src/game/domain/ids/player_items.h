#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace px::ids {

// How the player inventory holds an item's amount.
enum class PlayerItemAmount { Int, BigDouble };

struct PlayerItem {
    std::string id;
    PlayerItemAmount amount = PlayerItemAmount::Int;

    bool operator==(const PlayerItem&) const = default;
};

// Every stack the player inventory registers at start-up, in registration order: the fixed items, one shard per
// hero (in the given order), then the sixteen crafting items. Only these survive a restart, so every reward and
// cost of the content must name one of them, with an amount of the type given here.
std::vector<PlayerItem> PlayerItemList(std::span<const std::string> heroIds);

// The entry of `id` in the list, or null.
const PlayerItem* FindPlayerItem(std::span<const PlayerItem> items, std::string_view id);

}  // namespace px::ids
