/*
 * Holds a hero's level, star level and unlocked state as reactive properties and derives five
 * flags from them, the ship tier and the inventory. The constructor computes the flags and
 * subscribes their updates; Initialize then adds the subscriptions that apply modifiers and wait
 * for a shard. A raise pays from the inventory and sets one property, and the subscriptions carry
 * that change to the flags and the stats. The stats are shared, so the handles in levelModifiers_
 * must be disposed to take the hero's effect off them.
 */
#include "game/domain/heroes/building_modifier_hero.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "game/domain/equipment/modifier_description.h"
#include "game/domain/ids/item_ids.h"

namespace px::heroes {

namespace {

// Five rows give 4. No rows give 0 rather than -1, which keeps the upper bound of the clamps in
// the constructor from falling below their lower bound.
int32_t LastIndex(size_t rows) {
    return std::max(static_cast<int32_t>(rows) - 1, 0);
}

}  // namespace

BuildingModifierHero::BuildingModifierHero(std::shared_ptr<const BuildingModifierHeroConfig> config,
                                           std::shared_ptr<const StatsById> stats,
                                           std::shared_ptr<inventory::IInventoryItemCollection> inventory,
                                           const rx::ReadOnlyProperty<int32_t>& shipTier,
                                           const BuildingModifierHeroSaveData& saved)
    : config_(std::move(config)),
      stats_(std::move(stats)),
      inventory_(std::move(inventory)),
      shardId_(ids::ItemIds::Heroes::GetShardId(config_->id)),
      shipTier_(shipTier.Value()),
      level_(std::clamp(saved.level, 0, LastIndex(config_->levels.size()))),
      starLevel_(std::clamp(saved.starLevel, 0, LastIndex(config_->starLevels.size()))),
      isUnlocked_(saved.isUnlocked) {
    // The subscriptions below skip the current value, so the flags get their first values here, in
    // order: the last three read the two max flags.
    isMaxLevel_.Set(ComputeIsMaxLevel());
    isMaxStarLevel_.Set(starLevel_.Value() >= config_->MaxStarLevel());
    isAvailableInGacha_.Set(ComputeIsAvailableInGacha());
    canLevelUp_.Set(ComputeCanLevelUp());
    canStarLevelUp_.Set(ComputeCanStarLevelUp());

    // The order of these subscriptions is the order of the updates within one change: each flag is recomputed
    // after the flags it reads.
    const auto updateMaxLevel = [this] { isMaxLevel_.Set(ComputeIsMaxLevel()); };
    const auto updateAvailable = [this] { isAvailableInGacha_.Set(ComputeIsAvailableInGacha()); };
    const auto updateCanLevelUp = [this] { canLevelUp_.Set(ComputeCanLevelUp()); };
    const auto updateCanStarLevelUp = [this] { canStarLevelUp_.Set(ComputeCanStarLevelUp()); };
    permanent_ += level_.AsObservable().Skip(1).Subscribe([updateMaxLevel](int32_t) { updateMaxLevel(); });
    // A new star level moves the level cap. A hero at level 10 with a cap of 10 stops being at max
    // level when the next row's cap is 20, though its level has not changed.
    permanent_ += starLevel_.AsObservable().Skip(1).Subscribe([this, updateMaxLevel](int32_t level) {
        updateMaxLevel();
        isMaxStarLevel_.Set(level >= config_->MaxStarLevel());
    });
    permanent_ += isMaxLevel_.AsObservable().Skip(1).Subscribe([updateAvailable](bool) { updateAvailable(); });
    permanent_ += shipTier.AsObservable().Skip(1).Subscribe([this, updateAvailable](int32_t tier) {
        // Kept as a plain copy, because the property passed to the constructor is not stored and
        // ComputeIsAvailableInGacha needs the tier on later changes too.
        shipTier_ = tier;
        updateAvailable();
    });
    permanent_ += level_.AsObservable().Skip(1).Subscribe([updateCanLevelUp](int32_t) { updateCanLevelUp(); });
    permanent_ += inventory_->GetStackableItemAmount<int32_t>(ids::ItemIds::Heroes::HeroXp)
                      .AsObservable()
                      .Skip(1)
                      .Subscribe([updateCanLevelUp](int32_t) { updateCanLevelUp(); });
    permanent_ += isMaxLevel_.AsObservable().Skip(1).Subscribe([updateCanLevelUp](bool) { updateCanLevelUp(); });
    permanent_ +=
        starLevel_.AsObservable().Skip(1).Subscribe([updateCanStarLevelUp](int32_t) { updateCanStarLevelUp(); });
    permanent_ += inventory_->GetStackableItemAmount<int32_t>(shardId_).AsObservable().Skip(1).Subscribe(
        [updateCanStarLevelUp](int32_t) { updateCanStarLevelUp(); });
    permanent_ +=
        isMaxStarLevel_.AsObservable().Skip(1).Subscribe([updateCanStarLevelUp](bool) { updateCanStarLevelUp(); });
    permanent_ +=
        isMaxLevel_.AsObservable().Skip(1).Subscribe([updateCanStarLevelUp](bool) { updateCanStarLevelUp(); });
}

// Covers a hero destroyed without Dispose, whose modifiers would otherwise stay on the stats.
BuildingModifierHero::~BuildingModifierHero() {
    RemoveLevelModifiers();
}

std::string BuildingModifierHero::GetStatDescription(int32_t level) const {
    // A hero still at level 0 is described by row 1, what it would give once unlocked. A level
    // past the last row throws from at().
    const BuildingModifierHeroConfig::Level& row = config_->levels.at(static_cast<size_t>(std::max(level, 1)));
    if (row.modifiers.empty()) throw std::out_of_range("Hero " + config_->id + " has a level without modifiers");
    const BuildingModifierHeroConfig::ModifierConfig& headline = row.modifiers.front();
    return equipment::DescribeModifier(headline.displayName, headline.value, headline.mode, config_->id);
}

bool BuildingModifierHero::TryLevelUp() {
    if (isMaxLevel_.Value()) throw std::logic_error("Cannot level up a max level hero. " + config_->id);
    // Row n holds the price of reaching level n, so a hero at level 3 pays the cost in row 4.
    const auto& next = config_->levels.at(static_cast<size_t>(level_.Value()) + 1);
    if (!inventory_->TryRemove(next.levelUpCost.Items())) return false;
    level_.Set(level_.Value() + 1);
    return true;
}

bool BuildingModifierHero::TryStarLevelUp() {
    if (isMaxStarLevel_.Value()) throw std::logic_error("Cannot star level up a max star level hero. " + config_->id);
    if (!isMaxLevel_.Value()) throw std::logic_error("Cannot star level up when not at max level. " + config_->id);
    const auto& next = config_->starLevels.at(static_cast<size_t>(starLevel_.Value()) + 1);
    if (!inventory_->TryRemove<int32_t>(shardId_, next.shardsRequired)) return false;
    // The level itself is kept; only its cap and the star flags follow from this.
    starLevel_.Set(starLevel_.Value() + 1);
    return true;
}

void BuildingModifierHero::TryUnlock() {
    if (isUnlocked_.Value()) return;
    if (inventory_->GetStackableItemAmount<int32_t>(shardId_).Value() <= 0) return;
    // Set before the levels because neither Can flag subscribes to it. They are recomputed by the
    // level changes below, and in the reverse order they would still read a locked hero and stay
    // false.
    isUnlocked_.Set(true);
    level_.Set(1);
    starLevel_.Set(1);
}

void BuildingModifierHero::Initialize() {
    // Applied directly once; the two subscriptions below skip the current value so that it is not
    // applied again.
    ApplyLevelModifiers();
    permanent_ += level_.AsObservable().Skip(1).Subscribe([this](int32_t) { ApplyLevelModifiers(); });
    permanent_ += isUnlocked_.AsObservable().Skip(1).Subscribe([this](bool) { ApplyLevelModifiers(); });
    if (!isUnlocked_.Value()) {
        // No Skip here: a shard already held at start unlocks the hero at once. Later shard
        // changes still call TryUnlock, which returns early.
        permanent_ += inventory_->GetStackableItemAmount<int32_t>(shardId_).Subscribe([this](int32_t) { TryUnlock(); });
    }
}

void BuildingModifierHero::Dispose() {
    // Cleared first, so that no later level change can apply modifiers again after the removal.
    // This also ends the constructor's subscriptions, so the flags stop following, and a later
    // Initialize does not bring them back.
    permanent_.Clear();
    RemoveLevelModifiers();
}

bool BuildingModifierHero::ComputeIsMaxLevel() const {
    // Star level 0 has a row too, and its cap applies to a hero not yet unlocked.
    return level_.Value() >= config_->starLevels.at(static_cast<size_t>(starLevel_.Value())).maxLevel;
}

bool BuildingModifierHero::ComputeIsAvailableInGacha() const {
    // A hero at its level cap but below the top star level still counts as available, since shards
    // can raise it further.
    return shipTier_ >= config_->buildingToBeUnlockedTier && !(isMaxLevel_.Value() && isMaxStarLevel_.Value());
}

bool BuildingModifierHero::ComputeCanLevelUp() const {
    // The level may be ahead of the cap flag within one change: the next row may not exist.
    const auto next = static_cast<size_t>(level_.Value()) + 1;
    if (isMaxLevel_.Value() || !isUnlocked_.Value() || next >= config_->levels.size()) return false;
    return inventory_->CanAfford(config_->levels[next].levelUpCost.Items());
}

bool BuildingModifierHero::ComputeCanStarLevelUp() const {
    const auto next = static_cast<size_t>(starLevel_.Value()) + 1;
    if (isMaxStarLevel_.Value() || !isUnlocked_.Value() || !isMaxLevel_.Value() || next >= config_->starLevels.size()) {
        return false;
    }
    return inventory_->CanAfford(shardId_, config_->starLevels[next].shardsRequired);
}

void BuildingModifierHero::ApplyLevelModifiers() {
    // A row holds the whole effect of its level, not a step: moving from level 3 to 4 takes off
    // row 3's modifiers before row 4's go on.
    RemoveLevelModifiers();
    if (!isUnlocked_.Value()) return;
    for (const auto& modifier : config_->levels.at(static_cast<size_t>(level_.Value())).modifiers) {
        const auto stat = stats_->find(modifier.id);
        if (stat == stats_->end()) throw std::out_of_range("No stat " + modifier.id + " for hero " + config_->id);
        // Stored one by one, so if a later modifier has no stat and throws, those already applied
        // can still be removed.
        levelModifiers_.push_back(stat->second->Apply(modifier.mode, modifier.value));
    }
}

void BuildingModifierHero::RemoveLevelModifiers() {
    for (processing_pipelines::ModifierHandle& handle : levelModifiers_) handle.Dispose();
    // Emptying the list makes a second call do nothing, as when the destructor runs after Dispose.
    levelModifiers_.clear();
}

}  // namespace px::heroes
