/*
 * Defines the saved state of the heroes: a small fixed-size record per hero, held in a map by hero
 * id. Members() gives the codec the name and address of each stored field.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "common/saving/record_codec.h"

namespace px::heroes {

// Every member is fixed-size: stored as the count 3, the lengths 1, 4 and 4, then the values.
struct BuildingModifierHeroSaveData {
    bool isUnlocked = false;
    int32_t level = 0;
    int32_t starLevel = 0;

    // The order and types here shape the stored record: the lengths 1, 4 and 4 follow from bool,
    // int32_t, int32_t, so reordering or widening a member changes the layout.
    static constexpr auto Members() {
        return std::tuple{saving::Member("IsUnlocked", &BuildingModifierHeroSaveData::isUnlocked),
                          saving::Member("Level", &BuildingModifierHeroSaveData::level),
                          saving::Member("StarLevel", &BuildingModifierHeroSaveData::starLevel)};
    }

    bool operator==(const BuildingModifierHeroSaveData&) const = default;
};

struct BuildingModifierHeroCollectionSaveData {
    std::map<std::string, BuildingModifierHeroSaveData> heroesById;

    static constexpr auto Members() {
        return std::tuple{saving::Member("HeroesById", &BuildingModifierHeroCollectionSaveData::heroesById)};
    }

    bool operator==(const BuildingModifierHeroCollectionSaveData&) const = default;
};

}  // namespace px::heroes
