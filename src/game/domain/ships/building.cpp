#include "game/domain/ships/building.h"

#include <algorithm>
#include <stdexcept>

#include "core/tasks/frame_point.h"
#include "core/tasks/scheduler.h"

namespace px::ships {

Building::Building(std::shared_ptr<const BuildingConfig> config, prestige::PrestigeBuildingConfig prestigeConfig,
                   std::shared_ptr<inventory::IInventoryItemCollection> inventory,
                   std::vector<LevelUpgradePtr> upgrades, int32_t savedTier, int32_t savedPrestigeLevel)
    : config_(std::move(config)),
      prestigeConfig_(std::move(prestigeConfig)),
      inventory_(std::move(inventory)),
      upgrades_(std::move(upgrades)),
      unlockCost_{config_->shardUnlockCost} {
    const int32_t tier = std::clamp(savedTier, 0, config_->MaxTier());
    int32_t prestigeLevel = std::clamp(savedPrestigeLevel, 0, prestigeConfig_.MaxPrestigeLevel());
    // An unlocked ship at prestige level 0 would read the default row and pay nothing for its tiers.
    if (tier > 0) prestigeLevel = std::max(prestigeLevel, std::min(1, prestigeConfig_.MaxPrestigeLevel()));
    isUnlocked_.Set(tier > 0);
    prestigeLevel_.Set(prestigeLevel);
    tier_.Set(tier);

    // Subscribed before anyone else, so the costs are fresh when other observers of tier and prestige level run.
    auto recompute = [this](int32_t) {
        tierUpCost_.Set(ComputeTierUpCost());
        prestigeCost_.Set(ComputePrestigeCost());
        canPrestigeStale_ = true;
    };
    subscriptions_ += tier_.Subscribe(recompute);
    subscriptions_ += prestigeLevel_.Subscribe(recompute);
    for (const LevelUpgradePtr& upgrade : upgrades_) {
        subscriptions_ += upgrade->CurrentLevel().Subscribe([this](int32_t) { canPrestigeStale_ = true; });
    }
    // Shards earned or spent alone are no trigger: the flag follows them at the next change of tier, prestige level
    // or an upgrade's level, and TryPrestige checks the price afresh.
    subscriptions_ += tasks::CurrentScheduler().EveryPoint(tasks::FramePoint::Update, [this] {
        if (canPrestigeStale_) EvaluateCanPrestige();
    });
}

Building::~Building() = default;

const prestige::PrestigeBuildingLevelConfig& Building::CurrentPrestigeRow() const {
    return prestigeConfig_.levelConfigs.at(static_cast<size_t>(prestigeLevel_.Value()));
}

ItemList Building::ComputeTierUpCost() const {
    const int32_t tier = tier_.Value();
    if (tier >= config_->MaxTier()) return {};
    const auto& entry = config_->tierUpShardCosts.at(static_cast<size_t>(tier) + 1);
    return {inventory::StackableInventoryItem<BigDouble>(entry.Id(),
                                                         entry.Amount() * CurrentPrestigeRow().shardCostMultiplier)};
}

ItemList Building::ComputePrestigeCost() const {
    const int32_t level = prestigeLevel_.Value();
    if (level >= prestigeConfig_.MaxPrestigeLevel()) return {};
    const auto& next = prestigeConfig_.levelConfigs.at(static_cast<size_t>(level) + 1);
    return {inventory::StackableInventoryItem<BigDouble>(config_->shardUnlockCost.Id(),
                                                         config_->shardUnlockCost.Amount() * next.shardCostMultiplier)};
}

PrestigeResult Building::PrestigeBlocker() const {
    if (prestigeLevel_.Value() >= prestigeConfig_.MaxPrestigeLevel()) return PrestigeResult::AtMaxPrestigeLevel;
    if (tier_.Value() < config_->MaxTier()) return PrestigeResult::NotAtMaxTier;
    const bool allMaxed = std::ranges::all_of(upgrades_, [](const LevelUpgradePtr& upgrade) {
        return upgrade->CurrentLevel().Value() >= upgrade->Config().MaxLevel();
    });
    return allMaxed ? PrestigeResult::Success : PrestigeResult::NotAllUpgradesMaxed;
}

void Building::EvaluateCanPrestige() {
    canPrestigeStale_ = false;
    canPrestige_.Set(PrestigeBlocker() == PrestigeResult::Success && inventory_->CanAfford(prestigeCost_.Value()));
}

bool Building::TryUnlock() {
    if (isUnlocked_.Value()) return false;
    if (!inventory_->TryRemove(inventory::InventoryItem(config_->shardUnlockCost))) return false;
    isUnlocked_.Set(true);
    tier_.Set(1);
    prestigeLevel_.Set(1);
    return true;
}

bool Building::TryTierUp() {
    if (tier_.Value() >= config_->MaxTier()) throw std::logic_error("Can't tier up. Ship is at max tier already.");
    // A locked ship reads the default prestige row, whose price is 0.
    if (!isUnlocked_.Value()) return false;
    const ItemList cost = ComputeTierUpCost();
    if (!inventory_->TryRemove(cost)) return false;
    tier_.Set(tier_.Value() + 1);
    return true;
}

PrestigeResult Building::TryPrestige() {
    // Checked afresh rather than trusting CanPrestige, which may be a frame old: a second prestige in the frame of
    // the first must not skip the tier and upgrade requirements.
    if (const PrestigeResult blocker = PrestigeBlocker(); blocker != PrestigeResult::Success) return blocker;
    const ItemList cost = prestigeCost_.Value();
    if (!inventory_->TryRemove(cost)) return PrestigeResult::CantAfford;
    prestigeLevel_.Set(prestigeLevel_.Value() + 1);
    tier_.Set(1);
    return PrestigeResult::Success;
}

}  // namespace px::ships
