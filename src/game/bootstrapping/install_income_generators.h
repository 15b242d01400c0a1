#pragma once

#include "common/dependency_injection/bootstrapping_container.h"

// Income generators, which the normal start-up leaves out. A start-up that offers them calls
// InstallIncomeGenerators after the stats, the inventory and the level upgrades: one generator per id of
// IncomeGeneratorIds, over the level upgrade bound under that id, the big-number pipelines "Income-" + id and
// "IncomeFrequency-" + id and the player inventory, bound under IIncomeGenerator with the id as key. The game's
// upgrades include none for a generator, so the call fails with the container's "No value found" until content
// adds one. The container collects the generators' ticks with the others.
namespace px::game {

void InstallIncomeGenerators(dependency_injection::BootstrappingContainer& container);

}  // namespace px::game
