/*
 * Turns the rocket sheet and the upgrade sheet into config values. Both readers walk the items of
 * a key column and append one entry for each, so an entry's place in its vector, not the key in
 * the sheet, becomes the tier or level number used by the rest of the game. The helpers treat
 * modifiers, sprites and icons as optional; the other columns are read with a plain Get.
 */
#include "game/domain/space_exploration/space_exploration_mission_rocket_config.h"

#include <string_view>

#include "common/sheets/common_cells.h"

namespace px::space_exploration {

namespace {

std::vector<RocketModifierConfig> ReadModifiers(const sheets::TableItem& item) {
    std::vector<RocketModifierConfig> modifiers;
    // A sheet without this column gives an empty list, and its sub-rows are never asked for.
    if (!item.ContainsKey("modifier.id")) return modifiers;
    for (const sheets::Row& row : item.GetSubRowCollection("Modifier")) {
        // The id is tested before value and mode are read, so a row with a blank id may leave
        // those blank too.
        if (row.TryGet<std::string>("id").empty()) continue;
        modifiers.push_back(
            {row.Get<std::string>("id"), row.Get<BigDouble>("value"), row.Get<processing_pipelines::Mode>("mode")});
    }
    return modifiers;
}

std::vector<std::string> SplitFrames(std::string_view text) {
    std::vector<std::string> frames;
    while (!text.empty()) {
        const size_t bar = text.find('|');
        // An empty piece is dropped: "a||b|" gives "a" and "b".
        if (bar != 0) frames.emplace_back(sheets::TrimBlanks(text.substr(0, bar)));
        // The last piece has no bar. Without this exit, npos + 1 would wrap to 0, nothing would be
        // removed and the loop would never end.
        if (bar == std::string_view::npos) break;
        text.remove_prefix(bar + 1);
    }
    return frames;
}

std::string TextOrEmpty(const sheets::TableItem& item, std::string_view column) {
    return item.ContainsKey(column) ? item.Get<std::string>(column) : std::string();
}

}  // namespace

SpaceExplorationMissionRocketConfig ReadSpaceExplorationMissionRocketConfig(const sheets::Table& table) {
    SpaceExplorationMissionRocketConfig rocket;
    // The placeholder shifts the first item to index 1, which makes MaxTier() equal to the number
    // of items read.
    rocket.tiers.emplace_back();
    for (const auto& [tier, item] : table.GetTableItems("Tier")) {
        rocket.tiers.push_back({
            .displayName = item.Get<std::string>("DisplayName"),
            .explorationSpeed = item.Get<BigDouble>("ExplorationSpeed"),
            .rocketSprite = SplitFrames(TextOrEmpty(item, "RocketSprite")),
            .rocketXpRequired = item.Get<int32_t>("RocketXpRequired"),
            .modifiers = ReadModifiers(item),
        });
    }
    return rocket;
}

std::vector<SpaceExplorationMissionRocketUpgradeConfig> ReadSpaceExplorationMissionRocketUpgradeConfigs(
    const sheets::Table& table) {
    std::vector<SpaceExplorationMissionRocketUpgradeConfig> upgrades;
    for (const auto& [id, item] : table.GetTableItems("Id")) {
        SpaceExplorationMissionRocketUpgradeConfig& upgrade = upgrades.emplace_back();
        upgrade.id = id;
        upgrade.displayName = item.Get<std::string>("DisplayName");
        upgrade.icon = TextOrEmpty(item, "Icon");
        // The track's own rows are regrouped by "Level"; they must come in the order 0, 1, 2, ...
        // because TryLevelUp finds the next level by index.
        const sheets::Table levels = item.ToTable();
        for (const auto& [level, row] : levels.GetTableItems("Level")) {
            upgrade.levels.push_back({
                .rocketXpReward = row.Get<int32_t>("RocketXpReward"),
                .levelUpCost = {"soft-currency", row.Get<BigDouble>("SoftCurrencyLevelUpCost")},
                .modifiers = ReadModifiers(row),
            });
        }
    }
    return upgrades;
}

}  // namespace px::space_exploration
