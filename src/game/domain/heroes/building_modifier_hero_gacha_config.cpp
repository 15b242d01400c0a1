/*
 * Reads the draw's price and rarity weights from the sheet, and offers the weights as a map for
 * lookup by rarity.
 */
#include "game/domain/heroes/building_modifier_hero_gacha_config.h"

namespace px::heroes {

std::map<std::string, float, std::less<>> BuildingModifierHeroGachaConfig::GachaWeightsByRarityId() const {
    std::map<std::string, float, std::less<>> weights;
    // Weights are relative and need not add up to 1, since the draw sums those of its candidates.
    for (const GachaChanceConfig& chance : gachaChances) weights[chance.rarityId] = chance.weight;
    return weights;
}

BuildingModifierHeroGachaConfig BuildingModifierHeroGachaConfig::FromSheet(const sheets::Table& table) {
    BuildingModifierHeroGachaConfig config;
    config.singleRollCost = table.GetFirst<int32_t>("SingleRollCost");
    for (const auto& [rarityId, item] : table.GetTableItems("RarityId")) {
        config.gachaChances.push_back({.rarityId = rarityId, .weight = item.Get<float>("Weight")});
    }
    return config;
}

}  // namespace px::heroes
