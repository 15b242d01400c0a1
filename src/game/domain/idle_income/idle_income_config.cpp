/*
 * Turns a sheet row into the idle-income settings and, during an authoring pass, stores them as
 * the asset's default values.
 */
#include "game/domain/idle_income/idle_income_config.h"

#include "common/sheets/common_cells.h"

namespace px::idle_income {

IdleIncomeConfig IdleIncomeConfig::FromSheet(const sheets::Table& table) {
    return {.maxIdleTimeSeconds = table.GetFirst<float>("MaxIdleTimeSeconds"),
            .minIdleTimeSeconds = table.GetFirst<float>("MinIdleTimeSeconds"),
            .dpsMultiplier = table.GetFirst<BigDouble>("DpsMultiplier")};
}

void ImportIdleIncomeConfig(IdleIncomeConfigReactiveAsset& asset, const reactive_assets::AuthoringPass& pass,
                            const sheets::Table& table) {
    // Reading all three cells before the first write means a bad cell throws while the asset's
    // stored default is still untouched.
    const IdleIncomeConfig read = IdleIncomeConfig::FromSheet(table);
    asset.SetDefaultPropertyValue(pass, &IdleIncomeConfig::maxIdleTimeSeconds, read.maxIdleTimeSeconds);
    asset.SetDefaultPropertyValue(pass, &IdleIncomeConfig::minIdleTimeSeconds, read.minIdleTimeSeconds);
    asset.SetDefaultPropertyValue(pass, &IdleIncomeConfig::dpsMultiplier, read.dpsMultiplier);
}

}  // namespace px::idle_income
