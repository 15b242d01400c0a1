/*
 * Groups the heroes by ship and keeps each ship's set bonus applied to the shared stats. The
 * constructor links ships, sets and heroes, Initialize applies the bonuses and follows hero
 * levels, and Dispose stops that and takes the modifiers back. The handles of all ships share one
 * list, so a level change on one ship rebuilds the bonuses of all.
 */
#include "game/domain/heroes/building_modifier_hero_collection_controller.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>
#include <utility>

namespace px::heroes {

BuildingModifierHeroCollectionController::BuildingModifierHeroCollectionController(
    std::shared_ptr<const BuildingModifierHeroCollectionConfig> config, std::shared_ptr<const HeroesById> heroes,
    std::span<const std::string> shipIds, std::shared_ptr<const StatsById> stats)
    : config_(std::move(config)), heroes_(std::move(heroes)), stats_(std::move(stats)) {
    for (const std::string& id : shipIds) ships_.TryAdd(id, std::make_unique<Ship>());
    for (const auto& set : config_->heroSetConfigs) {
        // A set for an unknown ship is passed over, while a hero of an unknown ship throws below.
        // The pointer leads into the config, which config_ keeps alive.
        if (auto* ship = ships_.Find(set.buildingId)) (*ship)->set = &set;
    }
    for (const auto& [id, hero] : *heroes_) {
        auto* ship = ships_.Find(hero->Config().buildingToAssignId);
        if (ship == nullptr) {
            throw std::out_of_range("Invalid buildingID " + hero->Config().buildingToAssignId + " for hero " + id);
        }
        (*ship)->heroes.push_back(hero);
    }
}

BuildingModifierHeroCollectionController::~BuildingModifierHeroCollectionController() {
    RemoveSetBonuses();
}

std::span<const HeroPtr> BuildingModifierHeroCollectionController::GetHeroesForBuilding(
    std::string_view buildingId) const {
    const auto* ship = ships_.Find(std::string(buildingId));
    if (ship == nullptr) return {};
    return (*ship)->heroes;
}

const rx::ReadOnlyProperty<const SetLevelConfig*>& BuildingModifierHeroCollectionController::GetSetBonusForBuilding(
    std::string_view buildingId) const {
    return ships_.At(std::string(buildingId))->bonus;
}

void BuildingModifierHeroCollectionController::Initialize() {
    ApplySetBonuses();
    for (const auto& [id, hero] : *heroes_) {
        // Skip(1) drops the first value of each stream, as the call above has already applied the
        // current levels.
        subscriptions_ += hero->Level().AsObservable().Skip(1).Subscribe([this](int32_t) { ApplySetBonuses(); });
    }
}

void BuildingModifierHeroCollectionController::Dispose() {
    subscriptions_.Clear();
    RemoveSetBonuses();
}

void BuildingModifierHeroCollectionController::ApplySetBonuses() {
    // The old modifiers go first, or every pass would stack on the one before.
    RemoveSetBonuses();
    for (const auto& [shipId, ship] : ships_) {
        if (ship->heroes.empty()) continue;
        if (ship->set == nullptr) throw std::out_of_range("No hero set for the ship " + shipId);
        const int32_t lowest = std::ranges::min(
            ship->heroes | std::views::transform([](const HeroPtr& hero) { return hero->Level().Value(); }));
        const SetLevelConfig* chosen = nullptr;
        // There is no early exit, so row order decides: with minimums 1, 10, 20 and heroes at 12
        // and 25, the lowest level 12 ends on the row of 10. Below every minimum, chosen stays
        // null.
        for (const SetLevelConfig& row : ship->set->setLevelConfigs) {
            if (lowest >= row.minHeroLevel) chosen = &row;
        }
        if (chosen != nullptr) {
            for (const auto& modifier : chosen->modifiers) {
                const auto stat = stats_->find(modifier.id);
                if (stat == stats_->end()) {
                    throw std::out_of_range("No stat " + modifier.id + " for the hero set of " + shipId);
                }
                handles_.push_back(stat->second->Apply(modifier.mode, modifier.value));
            }
        }
        ship->bonus.Set(chosen);
    }
}

// Clearing the list makes a repeated call harmless, as when the destructor runs after Dispose.
void BuildingModifierHeroCollectionController::RemoveSetBonuses() {
    for (processing_pipelines::ModifierHandle& handle : handles_) handle.Dispose();
    handles_.clear();
}

}  // namespace px::heroes
