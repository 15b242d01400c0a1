/*
 * Builds the ids of stats kept per rarity, income source, ship or level upgrade by joining a fixed
 * part to the caller's id. Rarity and income ids put the fixed part first, ship and upgrade ids
 * put it last. The caller's id goes in unchanged, so an empty one leaves just the fixed part.
 */
#include "game/domain/ids/processing_pipeline_ids.h"

namespace px::ids {

namespace {

// Reserves the full length first, so both appends fit without a second allocation.
std::string Joined(std::string_view a, std::string_view b) {
    std::string id;
    id.reserve(a.size() + b.size());
    id += a;
    id += b;
    return id;
}

}  // namespace

std::string ProcessingPipelineIds::GetEquipmentCraftingItemRarityWeightId(std::string_view rarityId) {
    return Joined("CraftingItemRarityWeight-", rarityId);
}
std::string ProcessingPipelineIds::GetIncomeFromIncomeSourceId(std::string_view incomeSourceId) {
    return Joined("Income-", incomeSourceId);
}
std::string ProcessingPipelineIds::GetIncomeFrequencyFromIncomeSourceId(std::string_view incomeSourceId) {
    return Joined("IncomeFrequency-", incomeSourceId);
}
// For the id "x" this gives "x-DamagePerAttack".
std::string ProcessingPipelineIds::GetAttackBuildingDamagePerAttackId(std::string_view buildingId) {
    return Joined(buildingId, "-DamagePerAttack");
}
std::string ProcessingPipelineIds::GetAttackBuildingAttackDurationId(std::string_view buildingId) {
    return Joined(buildingId, "-AttackDuration");
}
std::string ProcessingPipelineIds::GetAttackBuildingCooldownDurationId(std::string_view buildingId) {
    return Joined(buildingId, "-CooldownDuration");
}
std::string ProcessingPipelineIds::GetAttackBuildingAttacksPerAttackDurationId(std::string_view buildingId) {
    return Joined(buildingId, "-AttacksPerAttackDuration");
}
std::string ProcessingPipelineIds::GetLevelUpgradeEffectivityFromLevelUpgradeId(std::string_view levelUpgradeId) {
    return Joined(levelUpgradeId, "-effectivity");
}

}  // namespace px::ids
