#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "game/domain/ids/building_ids.h"

namespace px::ids {

// Damage sources. The target accepts damage from these ids only; the six attacking ships damage under their ids.
struct AttackerIds {
    static constexpr std::string_view TapDamage = "TapDamage";
    static constexpr std::string_view OrbitingAttacker = "OrbitingAttacker";
    static constexpr std::string_view AttackerDrone = "AttackerDrone";
    static constexpr std::string_view Weakspot = "Weakspot";

    static constexpr std::array<std::string_view, 10> All = {
        TapDamage,
        OrbitingAttacker,
        AttackerDrone,
        Weakspot,
        BuildingIds::AsteroidDrillBuilding,
        BuildingIds::KineticStrikerBuilding,
        BuildingIds::RocketHubBuilding,
        BuildingIds::LaserBuilding,
        BuildingIds::SolarMirrorBuilding,
        BuildingIds::AntiMatterReactorBuilding,
    };

    static constexpr bool Contains(std::string_view id) { return std::ranges::find(All, id) != All.end(); }
};

// Presentation sources: the projectile views filter attacks by these besides the source ids.
struct AttackPresentationIds {
    static constexpr std::string_view PebbleSplit = "PebbleSplit";
    static constexpr std::string_view AnomalyFuse = "AnomalyFuse";
    static constexpr std::string_view RocketDoubleExplosion = "RocketDoubleExplosion";
};

}  // namespace px::ids
