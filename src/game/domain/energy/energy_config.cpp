/*
 * Reads the energy tuning values from a sheet into one plain struct.
 */
#include "game/domain/energy/energy_config.h"

namespace px::energy {

// The designated initialisers must keep the order in which the struct declares its members.
EnergyConfig EnergyConfig::FromSheet(const sheets::Table& table) {
    return {.newPlayerStartingEnergy = table.GetFirst<int32_t>("NewPlayerStartingEnergy"),
            .maxEnergy = table.GetFirst<int32_t>("MaxEnergy"),
            .energyRechargeTimeSeconds = table.GetFirst<int32_t>("EnergyRechargeTimeSeconds"),
            .startLevelEnergyCost = table.GetFirst<int32_t>("StartLevelEnergyCost")};
}

}  // namespace px::energy
