/*
 * Turns the rows of a level sheet into a collection whose indices equal the level numbers.
 */
#include "game/domain/levels/level_config.h"

#include "common/sheets/common_cells.h"

namespace px::levels {

LevelConfigCollection LevelConfigCollection::FromSheet(const sheets::Table& table) {
    // The one default entry shifts the rows up by one: three rows give four entries, so MaxLevel()
    // is 3.
    std::vector<LevelConfig> levels(1);
    // A row's place in this loop decides its level, not the value of its key.
    for (const auto& [key, item] : table.GetTableItems("Level")) {
        LevelConfig& level = levels.emplace_back();
        level.morvantisHealth = item.Get<BigDouble>("MorvantisHealth");
        level.startScale = item.Get<float>("StartScale");
        level.targetScale = item.Get<float>("TargetScale");
        level.completionRewards = item.Get<inventory::SerializableInventoryItemCollection>("CompletionRewards");
        level.tapDamageModifierMode = item.Get<processing_pipelines::Mode>("TapDamageModifier.Mode");
        level.tapDamageModifierValue = item.Get<BigDouble>("TapDamageModifier.Value");
    }
    return LevelConfigCollection(std::move(levels));
}

}  // namespace px::levels
