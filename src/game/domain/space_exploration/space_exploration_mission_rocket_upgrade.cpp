/*
 * Sells the levels of one upgrade track and keeps the current level's modifiers on the stats.
 * TryLevelUp only pays, awards xp and raises currentLevel_; the subscription made in Initialize
 * answers that change by swapping the modifiers and recomputing canAffordLevelUp_. A change in the
 * soft currency recomputes the flag alone.
 */
#include "game/domain/space_exploration/space_exploration_mission_rocket_upgrade.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace px::space_exploration {

// With four rows a saved 7 becomes 3 and a saved -2 becomes 0. The inner max keeps the upper bound
// at 0 for a track without rows, where MaxLevel() is -1 and clamp would get reversed bounds.
// canAffordLevelUp_ must be declared last of these members, since its initial value reads the
// others.
SpaceExplorationMissionRocketUpgrade::SpaceExplorationMissionRocketUpgrade(
    std::shared_ptr<const SpaceExplorationMissionRocketUpgradeConfig> config,
    std::shared_ptr<inventory::IInventoryItemCollection> inventory, std::shared_ptr<const StatsById> stats,
    int32_t savedLevel)
    : config_(std::move(config)),
      inventory_(std::move(inventory)),
      stats_(std::move(stats)),
      currentLevel_(std::clamp(savedLevel, 0, std::max(config_->MaxLevel(), 0))),
      canAffordLevelUp_(ComputeCanAffordLevelUp()) {}

bool SpaceExplorationMissionRocketUpgrade::ComputeCanAffordLevelUp() const {
    const int32_t level = currentLevel_.Value();
    // Also covers a track without rows (0 >= -1), so at() below is never reached with a missing
    // index.
    if (level >= config_->MaxLevel()) return false;
    return inventory_->CanAfford(config_->levels.at(static_cast<size_t>(level) + 1).levelUpCost);
}

void SpaceExplorationMissionRocketUpgrade::Initialize() {
    subscriptions_ += currentLevel_.Subscribe([this](int32_t level) {
        OnLevelChanged(level);
        canAffordLevelUp_.Set(ComputeCanAffordLevelUp());
    });
    subscriptions_ +=
        inventory_->GetStackableItemAmount<BigDouble>(SoftCurrencyItemId).Subscribe([this](const BigDouble&) {
            canAffordLevelUp_.Set(ComputeCanAffordLevelUp());
        });
}

void SpaceExplorationMissionRocketUpgrade::Dispose() {
    subscriptions_.Clear();
    RemoveModifiers(levelContributions_);
}

bool SpaceExplorationMissionRocketUpgrade::TryLevelUp() {
    const int32_t level = currentLevel_.Value();
    if (level >= config_->MaxLevel()) throw std::logic_error("Cannot level up beyond max level.");
    const auto& next = config_->levels.at(static_cast<size_t>(level) + 1);
    // The removal itself decides whether the level is bought; canAffordLevelUp_ is not consulted.
    if (!inventory_->TryRemove(next.levelUpCost)) return false;
    inventory_->Add<int32_t>(RocketXpItemId, next.rocketXpReward);
    // Raised last, so subscribers to the level find the price already paid and the xp already
    // awarded.
    currentLevel_.Set(level + 1);
    return true;
}

void SpaceExplorationMissionRocketUpgrade::OnLevelChanged(int32_t level) {
    // The old row leaves first, so two levels of the track are never in force together.
    RemoveModifiers(levelContributions_);
    ApplyModifiers(*stats_, config_->levels.at(static_cast<size_t>(level)).modifiers, levelContributions_);
}

}  // namespace px::space_exploration
