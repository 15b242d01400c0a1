/*
 * Turns one sheet row into the settings an attacker drone runs on. The row is looked up by its key
 * first, then its cells are copied field by field into a fresh config that is returned by value.
 */
#include "game/domain/drones/attacker_drone_config.h"

#include <string>

namespace px::drones {

AttackerDroneConfig AttackerDroneConfig::FromSheet(const sheets::Table& table, std::string_view id) {
    const sheets::Row* row = table.GetRowsByKey("Id").Find(std::string(id));
    // Find gives null for an unknown id and the reads below dereference the row, so this check has
    // to stay ahead of them.
    if (row == nullptr) {
        throw sheets::SheetError(sheets::SheetErrorKind::MissingKey, "no row with Id " + std::string(id), "id", 0,
                                 table.Origin().file);
    }
    AttackerDroneConfig config;
    config.id = row->Get<std::string>("Id");
    config.displayName = row->Get<std::string>("DisplayName");
    config.attackerSprite = row->Get<std::string>("AttackerSprite");
    config.movementSpeed = row->Get<float>("MovementSpeed");
    config.anomalySpawnsPerAttackDuration = row->Get<int>("AnomalySpawnsPerAttackDuration");
    config.attackDurationSeconds = row->Get<float>("AttackDurationSeconds");
    config.attackCooldownSeconds = row->Get<float>("AttackCooldownSeconds");
    config.attackTravelSpeed = row->Get<float>("AttackTravelSpeed");
    config.flyToOrbitMovementSpeed = row->Get<float>("FlyToOrbitMovementSpeed");
    config.flyToOrbitCurveStrength = row->Get<float>("FlyToOrbitCurveStrength");
    return config;
}

}  // namespace px::drones
