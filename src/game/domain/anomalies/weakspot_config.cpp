/*
 * Reads one sheet row into the base damage and lifetime range that WeakspotController works from.
 */
#include "game/domain/anomalies/weakspot_config.h"

#include "common/sheets/common_cells.h"

namespace px::anomalies {

WeakspotConfig WeakspotConfig::FromSheet(const sheets::Table& table) {
    const sheets::TableItem row = table.AsTableItem();
    return {.baseDamage = row.Get<BigDouble>("BaseDamage"),
            .weakspotBaseLifetimeRange = row.Get<Vec2>("WeakspotBaseLifetimeRange.")};
}

}  // namespace px::anomalies
