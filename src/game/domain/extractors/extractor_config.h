#pragma once

#include <string>
#include <string_view>

#include "common/big_numbers/big_double.h"
#include "common/sheets/table.h"
#include "engine/math/rect.h"

namespace px::extractors {

struct ExtractorConfig {
    // "OrbitingAttacker", also the source of the extractors' attacks.
    std::string id;
    std::string displayName;
    std::string attackerSprite;
    // x = smallest, y = largest orbit radius.
    Vec2 orbitRadiusRange{0.0f, 0.0f};
    // Radians per second.
    float orbitSpeed = 0;
    // One pebble's damage before the mission control's prestige multiplier.
    BigDouble damagePerTick;
    // The base of the stat "OrbitingAttackerTicksPerSecond".
    float damageTicksPerSecond = 0;
    // Pebble speed in world units per second.
    float attackTravelSpeed = 0;

    // The row whose "Id" is id. Throws sheets::SheetError.
    static ExtractorConfig FromSheet(const sheets::Table& table, std::string_view id);

    bool operator==(const ExtractorConfig&) const = default;
};

}  // namespace px::extractors
