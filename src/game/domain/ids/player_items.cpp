/*
 * Builds the list of player items, each with its kind of amount, and looks entries up by id. The
 * list joins a fixed table, one shard item for each given hero and the crafting items, in that
 * order.
 */
#include "game/domain/ids/player_items.h"

#include <algorithm>
#include <array>

#include "game/domain/ids/item_ids.h"

namespace px::ids {

namespace {

using enum PlayerItemAmount;
using Match = ItemIds::Match;

struct FixedItem {
    std::string_view id;
    PlayerItemAmount amount;
};

// The size is written out: a row too many fails to compile, but a row too few leaves an entry with
// an empty id, so change both together.
constexpr std::array<FixedItem, 30> FixedItems = {{
    {ItemIds::Currencies::HardCurrency, Int},
    {ItemIds::Currencies::SoftCurrency, BigDouble},
    {Match::Shards, BigDouble},
    {Match::Knowledge, BigDouble},
    {Match::Researchers, Int},
    {Match::Extractors, Int},
    {Match::Operators, Int},
    {Match::Energy, BigDouble},
    {Match::Singularity, Int},
    {Match::ExtractorsHiredCount, Int},
    {Match::ResearchersHiredCount, Int},
    {Match::OperatorsHiredCount, Int},
    {Match::AttackerDrones, Int},
    {Match::AttackerDronesHiredCount, Int},
    {Match::RocketHubEngineer, Int},
    {Match::RocketHubEngineerHiredCount, Int},
    {Match::SanctuaryPreacher, Int},
    {Match::SanctuaryPreacherHiredCount, Int},
    {Match::KineticStrikerReloader, Int},
    {Match::KineticStrikerReloaderHiredCount, Int},
    {Match::AsteroidDrillDriller, Int},
    {Match::AsteroidDrillDrillerHiredCount, Int},
    {Match::LaserGunner, Int},
    {Match::LaserGunnerHiredCount, Int},
    {Match::SolarMirrorGlazier, Int},
    {Match::SolarMirrorGlazierHiredCount, Int},
    {Match::AntiMatterReactorTechnician, Int},
    {Match::AntiMatterReactorTechnicianHiredCount, Int},
    {ItemIds::Heroes::HeroXp, Int},
    {ItemIds::SpaceExplorationMissions::RocketXp, Int},
}};

}  // namespace

std::vector<PlayerItem> PlayerItemList(std::span<const std::string> heroIds) {
    std::vector<PlayerItem> items;
    // Room for everything at once: 5 heroes make 30 + 5 + 16 = 51 entries.
    items.reserve(FixedItems.size() + heroIds.size() + ItemIds::Equipment::AllCraftingItems.size());
    for (const FixedItem& item : FixedItems) items.push_back({std::string(item.id), item.amount});
    for (const std::string& heroId : heroIds) items.push_back({ItemIds::Heroes::GetShardId(heroId), Int});
    for (std::string_view id : ItemIds::Equipment::AllCraftingItems) items.push_back({std::string(id), Int});
    return items;
}

// Searches from the front, so the first of two equal ids wins. The result points into the caller's
// items and is valid only as long as they are neither moved nor destroyed; null means no such id.
const PlayerItem* FindPlayerItem(std::span<const PlayerItem> items, std::string_view id) {
    const auto found = std::ranges::find(items, id, &PlayerItem::id);
    return found == items.end() ? nullptr : &*found;
}

}  // namespace px::ids
