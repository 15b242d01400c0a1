/*
 * Checks the single energy record with four independent range tests, so one bad value can give
 * several findings. The findings name row 2 because the record is one row, not a list.
 */
#include <fmt/format.h>

#include "content_facts.h"
#include "content_rules.h"

namespace px::content_check {

using game::ContentFiles;

void EnergyRefillsUpToAPositiveMaximum(const Content& content, Violations& violations) {
    const energy::EnergyConfig& energy = content.records.energy;
    if (energy.maxEnergy <= 0) {
        violations.Add(ContentFiles::Energy, 2, fmt::format("the most energy, {}, must be above 0", energy.maxEnergy));
    }
    if (energy.energyRechargeTimeSeconds <= 0) {
        violations.Add(
            ContentFiles::Energy, 2,
            fmt::format("a point must take a positive time to come back, not {} s", energy.energyRechargeTimeSeconds));
    }
    // Both ends are allowed: with a maximum of 5, starting at 0 or 5 passes and 6 is reported.
    if (energy.newPlayerStartingEnergy < 0 || energy.newPlayerStartingEnergy > energy.maxEnergy) {
        violations.Add(ContentFiles::Energy, 2,
                       fmt::format("a new player's energy, {}, must lie between 0 and the most energy, {}",
                                   energy.newPlayerStartingEnergy, energy.maxEnergy));
    }
    // A cost of 0 passes, and so does one equal to the maximum; anything higher could not be paid
    // even from full energy.
    if (energy.startLevelEnergyCost < 0 || energy.startLevelEnergyCost > energy.maxEnergy) {
        violations.Add(ContentFiles::Energy, 2,
                       fmt::format("starting a level must cost between 0 and the most energy, {}, not {}",
                                   energy.maxEnergy, energy.startLevelEnergyCost));
    }
}

}  // namespace px::content_check
