#pragma once

#include <cstdint>

#include "common/sheets/table.h"

namespace px::energy {

// The four tuning values of energy.
struct EnergyConfig {
    // Points of a player who has no energy record yet.
    int32_t newPlayerStartingEnergy = 0;
    // Refilling stops at this many points; spending from this many or more restarts the refill clock.
    int32_t maxEnergy = 0;
    // One point returns per this many seconds below the maximum.
    int32_t energyRechargeTimeSeconds = 0;
    // What starting a level is meant to cost; nothing reads it yet.
    int32_t startLevelEnergyCost = 0;

    // The first row of the columns "NewPlayerStartingEnergy", "MaxEnergy", "EnergyRechargeTimeSeconds" and
    // "StartLevelEnergyCost". Throws sheets::SheetError naming the file, row and column of a missing or bad cell.
    static EnergyConfig FromSheet(const sheets::Table& table);

    bool operator==(const EnergyConfig&) const = default;
};

}  // namespace px::energy
