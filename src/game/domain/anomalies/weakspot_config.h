#pragma once

#include "common/big_numbers/big_double.h"
#include "common/sheets/table.h"
#include "engine/math/rect.h"

namespace px::anomalies {

struct WeakspotConfig {
    // One anomaly's damage before the drone hub's prestige multiplier.
    BigDouble baseDamage;
    // x = shortest, y = longest base lifetime in seconds.
    Vec2 weakspotBaseLifetimeRange{0.0f, 0.0f};

    // From the first row. Throws sheets::SheetError.
    static WeakspotConfig FromSheet(const sheets::Table& table);

    bool operator==(const WeakspotConfig&) const = default;
};

}  // namespace px::anomalies
