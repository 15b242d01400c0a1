/*
 * Keeps the level of an upgrade, prices its levels and carries out the effect of a level change.
 * The base class holds the level and the ship's prestige level; Initialize subscribes to both, and
 * level changes go to OnLevelChanged, which one subclass here answers by putting modifiers on
 * stats and the other by handing out items. A rise in prestige sends the level back to 0 unless
 * the upgrade is excluded from prestige. Construct first, then call Initialize to start reacting
 * and Dispose to stop.
 */
#include "game/domain/level_upgrades/level_upgrade.h"

#include <algorithm>
#include <stdexcept>
#include <variant>

#include <fmt/format.h>

#include "core/rx/combine.h"

namespace px::level_upgrades {

namespace {

constexpr std::string_view kShards = "shards";

// Items hold values of different types, so the requires test picks at compile time: a value with
// Amount() gives that, one without counts as 1.
BigDouble AmountOf(const inventory::InventoryItem& item) {
    return std::visit(
        [](const auto& value) -> BigDouble {
            if constexpr (requires { value.Amount(); }) {
                return BigDouble(value.Amount());
            } else {
                return BigDouble::One();
            }
        },
        item.Value());
}

}  // namespace

// The saved level is forced into 0 to MaxLevel: with a maximum of 10, a saved 15 becomes 10 and -1
// becomes 0. The inner max keeps the upper bound from falling below 0, which std::clamp does not
// allow. The prestige configuration is copied, so the caller's pointer need not outlive the call.
LevelUpgrade::LevelUpgrade(std::shared_ptr<const LevelUpgradeConfig> config,
                           const prestige::PrestigeLevelUpgradeConfig* prestigeConfig,
                           std::shared_ptr<inventory::IInventoryItemCollection> inventory, int32_t savedLevel)
    : config_(std::move(config)),
      prestigeConfig_(prestigeConfig ? std::optional(*prestigeConfig) : std::nullopt),
      inventory_(std::move(inventory)),
      currentLevel_(std::clamp(savedLevel, 0, std::max(0, config_->MaxLevel()))),
      isUnlocked_(currentLevel_.Select([](int32_t level) { return level > 0; })) {}

LevelUpgrade::~LevelUpgrade() = default;

// Bind before Initialize: the Pairwise subscription made there takes two values to see a rise, and
// a starting level that arrives later could pass for one and reset the upgrade.
void LevelUpgrade::BindShipPrestigeLevel(const rx::ReadOnlyProperty<int32_t>& prestigeLevel) {
    shipPrestigeLevelLink_ = prestigeLevel.Subscribe([this](int32_t level) { shipPrestigeLevel_.Set(level); });
}

const prestige::PrestigeLevelUpgradeLevelConfig* LevelUpgrade::CurrentPrestigeLevelConfig() const {
    if (config_->isExcludedFromPrestige || !prestigeConfig_) return nullptr;
    // The prestige level is the row index itself, and at() throws std::out_of_range when there is
    // no such row.
    return &prestigeConfig_->levelConfigs.at(static_cast<size_t>(shipPrestigeLevel_.Value()));
}

BigDouble LevelUpgrade::CurrentValueMultiplier() const {
    if (config_->isExcludedFromPrestige) return BigDouble::One();
    const auto* row = CurrentPrestigeLevelConfig();
    // Only an upgrade excluded from prestige may go without a prestige configuration here.
    if (row == nullptr) throw std::logic_error(config_->id + " prestige config is null. ");
    return row->levelUpgradeValueMultiplier;
}

// The span points into the configuration or into costHelper_, which a later call can rewrite, so
// use or copy it before asking again. Up to prestige level 1 the configured prices apply as they
// are.
std::span<const inventory::InventoryItem> LevelUpgrade::GetCostForLevel(int32_t level) {
    if (level < 0 || level > config_->MaxLevel()) {
        throw std::out_of_range(fmt::format("{} has no level {}", config_->id, level));
    }
    const auto items = config_->levelUpCosts[static_cast<size_t>(level)].Items();
    if (config_->isExcludedFromPrestige || shipPrestigeLevel_.Value() <= 1) return items;
    const auto* row = CurrentPrestigeLevelConfig();
    if (row == nullptr) throw std::logic_error(config_->id + " prestige config is null. ");
    costHelper_.clear();
    for (const inventory::InventoryItem& item : items) {
        // With a shardCostMultiplier of 3, 100 shards become 300; other items and unique ones keep
        // their price.
        if (item.Id() == kShards && item.AsUnique() == nullptr) {
            costHelper_.emplace_back(inventory::StackableInventoryItem<BigDouble>(
                std::string(kShards), AmountOf(item) * row->shardCostMultiplier));
        } else {
            costHelper_.push_back(item);
        }
    }
    return costHelper_;
}

void LevelUpgrade::Initialize() {
    subscriptions_ += currentLevel_.Subscribe([this](int32_t) { OnLevelChanged(); });
    // Subscribed after the level, so that the reset to 0 below already reaches OnLevelChanged,
    // with OnPrestigeInternal following it. An excluded upgrade keeps its level but still gets
    // that second call.
    subscriptions_ +=
        shipPrestigeLevel_.AsObservable().Pairwise().Subscribe([this](const std::pair<int32_t, int32_t>& levels) {
            if (levels.second <= levels.first) return;
            if (!config_->isExcludedFromPrestige) currentLevel_.Set(0);
            OnPrestigeInternal();
        });
    InitializeInternal(subscriptions_);
}

void LevelUpgrade::Dispose() {
    subscriptions_.Clear();
    shipPrestigeLevelLink_ = {};
}

ProcessingPipelineLevelUpgrade::ProcessingPipelineLevelUpgrade(
    std::shared_ptr<const ProcessingPipelineLevelUpgradeConfig> config,
    const prestige::PrestigeLevelUpgradeConfig* prestigeConfig,
    std::shared_ptr<inventory::IInventoryItemCollection> inventory, StatsById stats,
    std::shared_ptr<processing_pipelines::ProcessingPipelineStat<BigDouble>> effectivity, int32_t savedLevel)
    : LevelUpgrade(config, prestigeConfig, std::move(inventory), savedLevel),
      config_(std::move(config)),
      stats_(std::move(stats)),
      effectivity_(std::move(effectivity)) {}

const ProcessingPipelineLevelUpgradeConfig::Level& ProcessingPipelineLevelUpgrade::GetLevelConfig(int32_t level) const {
    const int32_t last = static_cast<int32_t>(config_->levels.size()) - 1;
    if (level < 0 || level > last) {
        throw std::out_of_range(
            fmt::format("{0} Level must be between 0 and {1}, but was {2}.", config_->id, last, level));
    }
    return config_->levels[static_cast<size_t>(level)];
}

// A change in effectivity or prestige alters the strength of the modifiers even when the level
// stays put, so both reapply them.
void ProcessingPipelineLevelUpgrade::InitializeInternal(rx::SubscriptionBag& subscriptions) {
    subscriptions += effectivity_->OnUpdated().Subscribe([this](rx::Unit) { OnLevelChanged(); });
    subscriptions += ShipPrestigeLevel().Subscribe([this](int32_t) { OnLevelChanged(); });
}

void ProcessingPipelineLevelUpgrade::RemoveModifiers() {
    for (processing_pipelines::ModifierHandle& handle : handles_) handle.Dispose();
    handles_.clear();
}

void ProcessingPipelineLevelUpgrade::OnLevelChanged() {
    // The old modifiers come off before anything else, since new ones on top would count the
    // upgrade twice.
    RemoveModifiers();
    const int32_t level = CurrentLevel().Value();
    const int32_t prestigeLevel = ShipPrestigeLevel().Value();
    const ProcessingPipelineLevelUpgradeConfig::Level* row = nullptr;
    BigDouble multiplier;
    if (level == 0 && prestigeLevel >= 2 && !config_->isExcludedFromPrestige) {
        // Carry-over: the effect reached before the prestige, at the previous prestige level's strength.
        row = &GetLevelConfig(config_->MaxLevel());
        if (PrestigeConfig() == nullptr) throw std::logic_error(config_->id + " prestige config is null. ");
        // With a top level of 10, prestige level 2 at level 0 uses level row 10 with multiplier
        // row 1; reaching level 1 switches to level row 1 with multiplier row 2.
        multiplier =
            PrestigeConfig()->levelConfigs.at(static_cast<size_t>(prestigeLevel - 1)).levelUpgradeValueMultiplier;
    } else {
        row = &GetLevelConfig(level);
        // Leaves before the multiplier is asked for, so a level without modifiers needs no
        // prestige configuration.
        if (row->modifiers.empty()) return;
        multiplier = CurrentValueMultiplier();
    }
    for (const Modifier& modifier : row->modifiers) {
        // The prestige multiplier goes in before effectivity: a value of 4 at multiplier 2 enters
        // that stat as 8.
        const BigDouble value = effectivity_->Process(modifier.value * multiplier);
        auto stat = stats_.find(modifier.id);
        if (stat == stats_.end()) throw std::out_of_range(config_->id + " names no stat " + modifier.id);
        // The handle is kept because RemoveModifiers needs it to take this modifier off again.
        handles_.push_back(stat->second->Apply(modifier.mode, value));
    }
}

// The mark of the last granted level starts at the restored level, so levels gained in an earlier
// run are not awarded again.
AwardItemLevelUpgrade::AwardItemLevelUpgrade(std::shared_ptr<const AwardItemLevelUpgradeConfig> config,
                                             const prestige::PrestigeLevelUpgradeConfig* prestigeConfig,
                                             std::shared_ptr<inventory::IInventoryItemCollection> inventory,
                                             int32_t savedLevel)
    : LevelUpgrade(config, prestigeConfig, std::move(inventory), savedLevel),
      config_(std::move(config)),
      lastGrantedLevel_(CurrentLevel().Value()) {
    if (config_->levels.size() < config_->levelUpCosts.size()) {
        throw std::invalid_argument(config_->id + " has fewer levels than level prices");
    }
}

// A jump from level 2 to 5 awards rows 3, 4 and 5. A fall in level returns early without lowering
// the mark, so climbing back up to it awards nothing here.
void AwardItemLevelUpgrade::OnLevelChanged() {
    const int32_t level = CurrentLevel().Value();
    if (level <= lastGrantedLevel_) return;
    for (int32_t granted = lastGrantedLevel_ + 1; granted <= level; ++granted) {
        Inventory().Add(config_->levels.at(static_cast<size_t>(granted)).itemsToAward.Items());
    }
    lastGrantedLevel_ = level;
}

}  // namespace px::level_upgrades
