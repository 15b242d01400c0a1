/*
 * Reads one extractor's configuration from the sheet row with the given id.
 */
#include "game/domain/extractors/extractor_config.h"

#include "common/sheets/common_cells.h"

namespace px::extractors {

ExtractorConfig ExtractorConfig::FromSheet(const sheets::Table& table, std::string_view id) {
    const sheets::TableItem* row = table.GetTableItems("Id").Find(std::string(id));
    // A missing row becomes an exception that carries the wanted id and the table's file, so a
    // caller never receives a config filled with defaults.
    if (row == nullptr) {
        throw sheets::SheetError(sheets::SheetErrorKind::MissingKey, "no row with Id " + std::string(id), "id", 0,
                                 table.Origin().file);
    }
    ExtractorConfig config;
    config.id = std::string(id);
    config.displayName = row->Get<std::string>("DisplayName");
    config.attackerSprite = row->Get<std::string>("AttackerSprite");
    // Spawning draws its radius between x and y of this pair.
    config.orbitRadiusRange = row->Get<Vec2>("OrbitRadiusRange.");
    config.orbitSpeed = row->Get<float>("OrbitSpeed");
    config.damagePerTick = row->Get<BigDouble>("DamagePerTick");
    config.damageTicksPerSecond = row->Get<float>("DamageTicksPerSecond");
    config.attackTravelSpeed = row->Get<float>("AttackTravelSpeed");
    return config;
}

}  // namespace px::extractors
