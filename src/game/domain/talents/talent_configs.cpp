/*
 * Reads the talent sheet into one configuration object per talent. ReadTalentConfigs hands each
 * item to ReadTalent, which picks the type from the kind cell, fills the shared fields through
 * ReadBase and then the fields of that kind. AddWithinClusterRequiredId works later, while the
 * tree is built, on the one list that no cell fills.
 */
#include "game/domain/talents/talent_configs.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "common/sheets/common_cells.h"
#include "common/sheets/sheet_error.h"

namespace px::talents {

namespace {

void ReadBase(const sheets::TableItem& item, TalentConfig& config) {
    config.id = item.Get<std::string>("Id");
    config.displayName = item.Get<std::string>("DisplayName");
    config.description = item.Get<std::string>("Description");
    config.icon = item.Get<std::string>("Icon");
    config.singularityUnlockCost = item.Get<int32_t>("SingularityUnlockCost");
}

std::vector<ModifierConfig> ReadModifiers(const sheets::TableItem& item) {
    std::vector<ModifierConfig> modifiers;
    for (const sheets::Row& row : item.GetSubRowCollection("Modifier")) {
        // A continuation row of the item that holds no modifier.
        if (row.RawData().Empty()) continue;
        // The cells are read in the order written, so a row with several bad cells reports id
        // first, then value, then mode. A partly filled row is not skipped.
        modifiers.push_back({.id = row.Get<std::string>("id"),
                             .value = row.Get<BigDouble>("value"),
                             .mode = row.Get<processing_pipelines::Mode>("mode")});
    }
    return modifiers;
}

std::shared_ptr<TalentConfig> ReadTalent(const sheets::TableItem& item) {
    const std::string kind = item.Get<std::string>("Kind");
    // The match is exact: "empty" is not "Empty" and ends at the throw below.
    if (kind == TalentKinds::Empty) {
        auto config = std::make_shared<EmptyTalentConfig>();
        ReadBase(item, *config);
        return config;
    }
    if (kind == TalentKinds::ProcessingPipeline) {
        auto config = std::make_shared<ProcessingPipelineTalentConfig>();
        ReadBase(item, *config);
        // Modifiers keep the row order; an item whose sub-rows are all empty gets an empty list,
        // not an error.
        config->modifiers = ReadModifiers(item);
        return config;
    }
    if (kind == TalentKinds::LevelUpgradeEffectivity) {
        auto config = std::make_shared<LevelUpgradeEffectivityTalentConfig>();
        ReadBase(item, *config);
        config->pipelineId = item.Get<std::string>("PipelineId");
        config->valueMultiplierId = item.Get<std::string>("ValueMultiplierId");
        config->value = item.Get<BigDouble>("Value");
        config->mode = item.Get<processing_pipelines::Mode>("Mode");
        return config;
    }
    if (kind == TalentKinds::BonusSpaceUnit) {
        auto config = std::make_shared<BonusSpaceUnitTalentConfig>();
        ReadBase(item, *config);
        config->spaceUnitId = item.Get<std::string>("BonusUnits.UnitId");
        config->spaceUnitHiredCountId = item.Get<std::string>("BonusUnits.UnitHiredCountId");
        // Taken as it stands: an increment below 1 is not refused here.
        config->hireIncrement = item.Get<int32_t>("BonusUnits.HireIncrement");
        config->bonusSpaceUnits = item.Get<int32_t>("BonusUnits.BonusUnitsCount");
        return config;
    }
    throw sheets::SheetError(
        sheets::SheetErrorKind::Format,
        fmt::format("\"{}\" is no talent kind ({}, {}, {} or {})", kind, TalentKinds::Empty,
                    TalentKinds::ProcessingPipeline, TalentKinds::LevelUpgradeEffectivity, TalentKinds::BonusSpaceUnit),
        "kind", item.Origin().firstRow, item.Origin().file);
}

}  // namespace

void TalentConfig::AddWithinClusterRequiredId(std::string_view requiredId) {
    // The list keeps the order of adding. Adding "a" twice leaves one "a", so a repeated build
    // over the same configuration does not grow it.
    if (std::ranges::find(talentsWithinClusterRequiredIds, requiredId) != talentsWithinClusterRequiredIds.end()) return;
    talentsWithinClusterRequiredIds.emplace_back(requiredId);
}

std::vector<std::shared_ptr<TalentConfig>> ReadTalentConfigs(const sheets::Table& table) {
    std::vector<std::shared_ptr<TalentConfig>> configs;
    // One bad item throws out of the loop, so the caller gets every talent or none.
    for (const auto& [id, item] : table.GetTableItems("Id")) configs.push_back(ReadTalent(item));
    return configs;
}

}  // namespace px::talents
