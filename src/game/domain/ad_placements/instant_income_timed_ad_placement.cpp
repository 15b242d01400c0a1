/*
 * Prices and pays a timed ad offer in shards. StartRewards fixes the amount from the current
 * damage, and OnSuccessfulWatch pays that stored amount, so damage gained while the offer is up
 * does not change it.
 */
#include "game/domain/ad_placements/instant_income_timed_ad_placement.h"

#include <stdexcept>
#include <utility>

#include "common/sheets/common_cells.h"
#include "game/domain/ids/item_ids.h"

namespace px::ad_placements {

namespace {

inventory::InventoryItem ShardsOf(BigDouble amount) {
    return inventory::StackableInventoryItem<BigDouble>(std::string(ids::ItemIds::Match::Shards), amount);
}

}  // namespace

InstantIncomeTimedAdPlacementConfig InstantIncomeTimedAdPlacementConfig::FromSheet(const sheets::Table& table) {
    return {.activeTimeSeconds = table.GetFirst<float>("ActiveTimeSeconds"),
            .dpsMultiplier = table.GetFirst<BigDouble>("DpsMultiplier"),
            .minShardAmount = table.GetFirst<BigDouble>("MinShardAmount"),
            .description = table.GetFirst<std::string>("Description")};
}

// The reward is built from the member config_, not the moved-from parameter, so config_ must stay
// declared before reward_. Until the first StartRewards the offer shows the minimum.
InstantIncomeTimedAdPlacement::InstantIncomeTimedAdPlacement(
    InstantIncomeTimedAdPlacementConfig config, std::shared_ptr<ads::IRewardedAd> rewardedAd,
    std::shared_ptr<inventory::IInventoryItemCollection> playerInventory, DamageStatProviderSource damageStatProvider)
    : TimedAdPlacement(std::move(rewardedAd)),
      config_(std::move(config)),
      playerInventory_(std::move(playerInventory)),
      damageStatProvider_(std::move(damageStatProvider)),
      reward_(ShardsOf(config_.minShardAmount)) {}

void InstantIncomeTimedAdPlacement::StartRewards() {
    const std::shared_ptr<damage_statistics::IDamageStatProvider> damage = damageStatProvider_->Value().lock();
    if (!damage) throw std::logic_error("The instant-income offer went up before the damage statistics were bound");
    // With a multiplier of 600 and a minimum of 1000, 50 damage per second offers 30000, while 1
    // per second gives 600 and is raised to 1000.
    const BigDouble offered = damage_statistics::GetTotalDamagePerSecond(*damage).Value() * config_.dpsMultiplier;
    reward_.Set(ShardsOf(BigDouble::Max(offered, config_.minShardAmount)));
}

void InstantIncomeTimedAdPlacement::OnSuccessfulWatch() {
    playerInventory_->Add(reward_.Value());
}

}  // namespace px::ad_placements
