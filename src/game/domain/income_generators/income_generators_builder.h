#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/domain/income_generators/income_generator.h"

namespace px::income_generators {

// Where the generators' parts are found: the level upgrade bound under a generator's id and the big-number stat
// bound under a stat id.
struct IncomeGeneratorParts {
    std::function<std::shared_ptr<level_upgrades::ILevelUpgrade>(std::string_view id)> levelUpgrade;
    std::function<IncomeGenerator::Pipeline(std::string_view statId)> stat;
    std::shared_ptr<inventory::IInventoryItemCollection> inventory;
};

// One generator per id, over the level upgrade of that id and the stats "Income-" + id and "IncomeFrequency-" +
// id, for start-up to bind under IIncomeGenerator with the id as key. The game does not install them.
std::vector<std::shared_ptr<IncomeGenerator>> BuildIncomeGenerators(std::span<const std::string_view> ids,
                                                                    const IncomeGeneratorParts& parts);

}  // namespace px::income_generators
