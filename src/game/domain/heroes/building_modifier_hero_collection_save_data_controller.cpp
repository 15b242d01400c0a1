/*
 * Copies hero state into the save data, one way only: Initialize gives each hero a record and
 * subscribes to its three properties, and later changes flow through OnSaveDataChanged into that
 * record. The callbacks keep raw pointers into the map, so its entries must not be erased before
 * Dispose.
 */
#include "game/domain/heroes/building_modifier_hero_collection_save_data_controller.h"

#include <string>
#include <utility>

namespace px::heroes {

BuildingModifierHeroCollectionSaveDataController::BuildingModifierHeroCollectionSaveDataController(
    std::shared_ptr<const HeroesById> heroes, std::shared_ptr<BuildingModifierHeroCollectionSaveData> saveData)
    : SaveDataController(std::move(saveData)), heroes_(std::move(heroes)) {}

void BuildingModifierHeroCollectionSaveDataController::Initialize() {
    for (const auto& [id, hero] : *heroes_) {
        // A record that already exists is kept; a new one starts locked at level 0 and star level
        // 0.
        SaveData().heroesById.try_emplace(id);
        // The map's nodes stay where they are while others are added.
        BuildingModifierHeroSaveData* record = &SaveData().heroesById.at(id);
        subscriptions_ += hero->Level().Subscribe([this, record](int32_t level) {
            OnSaveDataChanged(level, [record](int32_t value) { record->level = value; });
        });
        subscriptions_ += hero->StarLevel().Subscribe([this, record](int32_t level) {
            OnSaveDataChanged(level, [record](int32_t value) { record->starLevel = value; });
        });
        subscriptions_ += hero->IsUnlocked().Subscribe([this, record](bool unlocked) {
            OnSaveDataChanged(unlocked, [record](bool value) { record->isUnlocked = value; });
        });
    }
    // Raised after the last hero is wired and lowered first in Dispose.
    SetIsInitialized(true);
}

void BuildingModifierHeroCollectionSaveDataController::Dispose() {
    SetIsInitialized(false);
    subscriptions_.Clear();
}

}  // namespace px::heroes
