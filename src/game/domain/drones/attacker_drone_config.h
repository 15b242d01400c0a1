#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/sheets/table.h"

namespace px::drones {

struct AttackerDroneConfig {
    std::string id;
    std::string displayName;
    std::string attackerSprite;
    // Ellipse turns per second.
    float movementSpeed = 0;
    // The bases of the stats "AttackerDroneAnomalySpawnsPerAttackDuration", "AttackerDroneAttackDurationSeconds"
    // and "AttackerDroneAttackCooldownSeconds".
    int anomalySpawnsPerAttackDuration = 0;
    float attackCooldownSeconds = 0;
    float attackDurationSeconds = 0;
    float attackTravelSpeed = 0;
    // World units per second of the flight from the hub to the orbit.
    float flyToOrbitMovementSpeed = 0;
    // Sideways bend of that flight, as a fraction of its length.
    float flyToOrbitCurveStrength = 0;
    // Linear flight progress 0..1 to path progress (the easing curve the views' designer chose); straight by
    // default.
    std::function<float(float)> flyToOrbitMovementCurve = [](float progress) { return progress; };

    // The row whose "Id" is id; the curve keeps its default. Throws sheets::SheetError.
    static AttackerDroneConfig FromSheet(const sheets::Table& table, std::string_view id);
};

}  // namespace px::drones
