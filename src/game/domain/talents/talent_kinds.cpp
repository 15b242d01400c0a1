/*
 * Implements what the talent kinds do between Enable and Disable. Stat effects keep modifier
 * handles, and Disable disposes them to take the effect back; units granted as a bonus stay in the
 * inventory. The kinds that follow a changing count hold a subscription whose callback captures
 * this, so it must not outlive the talent.
 */
#include "game/domain/talents/talent_kinds.h"

#include <stdexcept>
#include <utility>

namespace px::talents {

// The base is initialized first and copies the pointer, so config is still intact when config_
// moves from it. The constructors below rely on the same order.
ProcessingPipelineTalent::ProcessingPipelineTalent(std::shared_ptr<const ProcessingPipelineTalentConfig> config,
                                                   StatsById stats, bool isUnlocked)
    : TalentController(config, isUnlocked), config_(std::move(config)), stats_(std::move(stats)) {}

void ProcessingPipelineTalent::Enable() {
    for (const ModifierConfig& modifier : config_->modifiers) {
        const auto stat = stats_.find(modifier.id);
        // Modifiers before the missing one are already applied; their handles stay in the list, so
        // a later Disable removes them.
        if (stat == stats_.end()) {
            throw std::out_of_range("The talent " + config_->id + " names the stat " + modifier.id +
                                    ", which does not exist");
        }
        handles_.push_back(stat->second->Apply(modifier.mode, modifier.value));
    }
}

void ProcessingPipelineTalent::Disable() {
    for (processing_pipelines::ModifierHandle& handle : handles_) handle.Dispose();
    handles_.clear();
}

LevelUpgradeEffectivityTalent::LevelUpgradeEffectivityTalent(
    std::shared_ptr<const LevelUpgradeEffectivityTalentConfig> config, rx::Observable<int32_t> multiplier,
    std::shared_ptr<processing_pipelines::ProcessingPipelineStat<BigDouble>> stat, bool isUnlocked)
    : TalentController(config, isUnlocked),
      config_(std::move(config)),
      multiplier_(std::move(multiplier)),
      stat_(std::move(stat)) {}

void LevelUpgradeEffectivityTalent::Enable() {
    subscription_ = multiplier_.Subscribe([this](int32_t multiplier) { Apply(multiplier); });
}

void LevelUpgradeEffectivityTalent::Disable() {
    // The subscription ends first, so no late count can apply a new modifier after the handle is
    // disposed.
    subscription_.Dispose();
    handle_.Dispose();
}

void LevelUpgradeEffectivityTalent::Apply(int32_t multiplier) {
    // Without this the modifiers would pile up. With a value of 0.5, counts of 4 and then 6 give a
    // modifier of 2, then one of 3 in its place.
    handle_.Dispose();
    handle_ = stat_->Apply(config_->mode, config_->value * BigDouble(multiplier));
}

BonusSpaceUnitTalent::BonusSpaceUnitTalent(std::shared_ptr<const BonusSpaceUnitTalentConfig> config,
                                           std::shared_ptr<inventory::IInventoryItemCollection> inventory,
                                           bool isUnlocked)
    : TalentController(config, isUnlocked), config_(std::move(config)), inventory_(std::move(inventory)) {}

void BonusSpaceUnitTalent::Enable() {
    const auto& hiredCount = inventory_->GetStackableItemAmount<int32_t>(config_->spaceUnitHiredCountId);
    // Set before subscribing, so that a count delivered during Subscribe is not measured from an
    // old base and earlier hires are not paid for.
    totalUnitsHiredCount_ = hiredCount.Value();
    subscription_ = hiredCount.Subscribe([this](int32_t count) { Grant(count); });
}

void BonusSpaceUnitTalent::Disable() {
    subscription_.Dispose();
}

void BonusSpaceUnitTalent::Grant(int32_t hiredCount) {
    const int32_t increment = config_->hireIncrement;
    // With an increment below 1 the loop might never end, as unclaimed would not shrink.
    if (increment < 1) return;
    for (int32_t unclaimed = hiredCount - totalUnitsHiredCount_; unclaimed >= increment; unclaimed -= increment) {
        // With an increment of 10 and a base of 20, a count of 45 grants twice and moves the base
        // to 40, leaving 5 towards the next grant. A falling count leaves the base alone, so hires
        // regained up to it earn nothing.
        totalUnitsHiredCount_ += increment;
        inventory_->Add<int32_t>(config_->spaceUnitId, config_->bonusSpaceUnits);
    }
}

}  // namespace px::talents
