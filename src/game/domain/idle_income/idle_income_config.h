#pragma once

#include "common/big_numbers/big_double.h"
#include "common/reactive_assets/authoring_pass.h"
#include "common/reactive_assets/reactive_asset.h"
#include "common/sheets/table.h"

namespace px::idle_income {

// How the time away pays.
struct IdleIncomeConfig {
    // Added to the "MaxIdleTimeSeconds" stat: the longest time away that pays.
    float maxIdleTimeSeconds = 0;
    // The shortest time away that pays at all.
    float minIdleTimeSeconds = 0;
    // The share of the sampled damage per second paid per second away.
    BigDouble dpsMultiplier = BigDouble(1.0);

    // The first row of the columns "MaxIdleTimeSeconds", "MinIdleTimeSeconds" and "DpsMultiplier". Throws
    // sheets::SheetError naming the file, row and column of a missing or bad cell.
    static IdleIncomeConfig FromSheet(const sheets::Table& table);

    bool operator==(const IdleIncomeConfig&) const = default;
};

// Create it with useDefaultValue, so that what the authoring pass imports is its value.
using IdleIncomeConfigReactiveAsset = reactive_assets::ReactiveAsset<IdleIncomeConfig>;

// Writes the sheet's values into the asset's stored default. Throws sheets::SheetError, and std::logic_error once
// the pass has ended.
void ImportIdleIncomeConfig(IdleIncomeConfigReactiveAsset& asset, const reactive_assets::AuthoringPass& pass,
                            const sheets::Table& table);

}  // namespace px::idle_income
