/*
 * Derives the rocket's tier from the player's "rocket-xp" and keeps that tier's speed and
 * modifiers on the shared stats. A change of the amount passes through TierFor into tier_, whose
 * own subscription swaps the handles kept in tierContributions_. Initialize starts this flow;
 * Dispose ends it and takes the contributions off again.
 */
#include "game/domain/space_exploration/space_exploration_mission_rocket.h"

#include <utility>

namespace px::space_exploration {

// tier_ is computed from config_ and inventory_, so both must stay declared before it in the
// class.
SpaceExplorationMissionRocket::SpaceExplorationMissionRocket(
    std::shared_ptr<const SpaceExplorationMissionRocketConfig> config, std::shared_ptr<const StatsById> stats,
    std::shared_ptr<inventory::IInventoryItemCollection> inventory)
    : config_(std::move(config)),
      stats_(std::move(stats)),
      inventory_(std::move(inventory)),
      tier_(TierFor(*config_, inventory_->GetStackableItemAmount<int32_t>(RocketXpItemId).Value())) {}

int32_t SpaceExplorationMissionRocket::TierFor(const SpaceExplorationMissionRocketConfig& config, int32_t rocketXp) {
    int32_t tier = 1;
    for (int32_t i = 1; i <= config.MaxTier(); ++i) {
        // With thresholds 0, 100, 50 and 60 xp, tier 2 stops the loop and the result is 1,
        // although tier 3's threshold is met.
        if (rocketXp < config.tiers[i].rocketXpRequired) break;
        tier = i;
    }
    return tier;
}

void SpaceExplorationMissionRocket::Initialize() {
    // Subscribed before tier_, so xp gained since construction settles the tier before any
    // contribution is applied.
    subscriptions_ += inventory_->GetStackableItemAmount<int32_t>(RocketXpItemId).Subscribe([this](int32_t) {
        tier_.Set(TierFor(*config_, inventory_->GetStackableItemAmount<int32_t>(RocketXpItemId).Value()));
    });
    subscriptions_ += tier_.Subscribe([this](int32_t tier) { OnTierChanged(tier); });
}

void SpaceExplorationMissionRocket::Dispose() {
    // Subscriptions go first, so no late tier change can put contributions back after their
    // removal.
    subscriptions_.Clear();
    RemoveModifiers(tierContributions_);
}

// The old tier leaves the stats before the new one arrives, so the speed reads 0 in between; the missions ignore
// that value rather than being re-timed by a brief double speed.
void SpaceExplorationMissionRocket::OnTierChanged(int32_t tier) {
    RemoveModifiers(tierContributions_);
    const auto& row = config_->tiers.at(static_cast<size_t>(tier));
    tierContributions_.push_back(StatNamed(*stats_, RocketSpeedStatId).Add(row.explorationSpeed));
    ApplyModifiers(*stats_, row.modifiers, tierContributions_);
}

}  // namespace px::space_exploration
