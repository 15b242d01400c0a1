/*
 * Builds the boost collection's settings from a sheet, using one pair of cell readers for both the
 * row and the final boost. The column prefix, "Boosts." or "FinalBoost.", selects which of the two
 * is read.
 */
#include "game/domain/timed_ad_boosts/timed_ad_boost_config.h"

#include "common/sheets/common_cells.h"

namespace px::timed_ad_boosts {

namespace {

using Mode = processing_pipelines::Mode;

TimedAdBoostConfig::ModifierConfig ReadModifier(const sheets::TableItem& item, const std::string& prefix) {
    return {.id = item.Get<std::string>(prefix + "Modifiers.Id"),
            .value = item.Get<BigDouble>(prefix + "Modifiers.Value"),
            .mode = item.Get<Mode>(prefix + "Modifiers.Mode")};
}

// Leaves the modifiers empty; FromSheet adds them, because the final boost and the row's boosts
// group theirs differently.
TimedAdBoostConfig ReadBoost(const sheets::TableItem& item, const std::string& prefix) {
    return {.positionIndex = item.Get<int32_t>(prefix + "PositionIndex"),
            .displayName = item.Get<std::string>(prefix + "DisplayName"),
            .description = item.Get<std::string>(prefix + "Description"),
            .noAdsButtonText = item.Get<std::string>(prefix + "NoAdsButtonText"),
            .modifiers = {}};
}

}  // namespace

TimedAdBoostCollectionConfig TimedAdBoostCollectionConfig::FromSheet(const sheets::Table& table) {
    TimedAdBoostCollectionConfig config{
        .titleText = table.GetFirst<std::string>("TitleText"),
        .allBoostsActiveDescription = table.GetFirst<std::string>("AllBoostsActiveDescription"),
        .boostActiveTimeSeconds = table.GetFirst<int32_t>("BoostActiveTimeSeconds"),
        .finalBoostConfig = ReadBoost(table.AsTableItem(), "FinalBoost."),
        .boostConfigs = {}};
    // Three items under this column give the final boost three modifiers, while a boost of the row
    // gets exactly one.
    for (const auto& [id, item] : table.GetTableItems("FinalBoost.Modifiers.Id")) {
        config.finalBoostConfig.modifiers.push_back(ReadModifier(item, "FinalBoost."));
    }
    for (const auto& [index, item] : table.GetTableItems("Boosts.PositionIndex")) {
        TimedAdBoostConfig boost = ReadBoost(item, "Boosts.");
        boost.modifiers.push_back(ReadModifier(item, "Boosts."));
        // Sheet order is kept and positions are not compared here; a position used twice is
        // rejected later, by the constructor of TimedAdBoostCollectionController.
        config.boostConfigs.push_back(std::move(boost));
    }
    return config;
}

}  // namespace px::timed_ad_boosts
