#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/big_numbers/big_double.h"
#include "common/processing_pipelines/stat_value.h"
#include "common/reactive_assets/reactive_asset.h"
#include "common/sheets/table.h"

namespace px::timed_ad_boosts {

struct TimedAdBoostConfig {
    struct ModifierConfig {
        std::string id;
        BigDouble value = BigDouble(0.0);
        processing_pipelines::Mode mode = processing_pipelines::Mode::Add;

        bool operator==(const ModifierConfig&) const = default;
    };

    // The boost's place in the row: the row's boosts carry 0 to n-1, each once; the final boost another index.
    int32_t positionIndex = 0;
    std::string displayName;
    std::string description;
    // The pop-up's watch button while this boost is the next to activate.
    std::string noAdsButtonText;
    std::vector<ModifierConfig> modifiers;

    bool operator==(const TimedAdBoostConfig&) const = default;
};

struct TimedAdBoostCollectionConfig {
    // The boost pop-up's title.
    std::string titleText;
    // The pop-up's text once the whole row is active.
    std::string allBoostsActiveDescription;
    // How long every boost, the final one included, stays active after its activation.
    int32_t boostActiveTimeSeconds = 0;
    TimedAdBoostConfig finalBoostConfig;
    // The row, in configured order.
    std::vector<TimedAdBoostConfig> boostConfigs;

    // "TitleText", "AllBoostsActiveDescription", "BoostActiveTimeSeconds" and the final boost's "FinalBoost.*"
    // cells from the first row, its modifiers one per item of "FinalBoost.Modifiers.Id"; the row one boost per
    // item of "Boosts.PositionIndex", each with the one modifier of its first row. Throws sheets::SheetError
    // naming the file, row and column of a missing or bad cell.
    static TimedAdBoostCollectionConfig FromSheet(const sheets::Table& table);

    bool operator==(const TimedAdBoostCollectionConfig&) const = default;
};

using TimedAdBoostCollectionConfigReactiveAsset = reactive_assets::ReactiveAsset<TimedAdBoostCollectionConfig>;

}  // namespace px::timed_ad_boosts
