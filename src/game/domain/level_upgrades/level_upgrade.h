#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/inventory/inventory_item.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/processing_pipelines/modifier_handle.h"
#include "common/processing_pipelines/processing_pipeline_stat.h"
#include "core/rx/property.h"
#include "core/rx/subscription.h"
#include "game/domain/level_upgrades/level_upgrade_config.h"
#include "game/domain/prestige/prestige_config.h"

namespace px::level_upgrades {

// One purchasable upgrade of a ship, from level 0 up to its configuration's MaxLevel.
class ILevelUpgrade {
public:
    virtual ~ILevelUpgrade() = default;

    virtual const LevelUpgradeConfig& Config() const = 0;
    // Null when the prestige sheet has no table for the upgrade.
    virtual const prestige::PrestigeLevelUpgradeConfig* PrestigeConfig() const = 0;
    virtual const rx::ReadOnlyProperty<int32_t>& CurrentLevel() const = 0;
    // The price of reaching `level`, valid until the next call.
    virtual std::span<const inventory::InventoryItem> GetCostForLevel(int32_t level) = 0;
    // Raises the level by one without any check; the level-up controller pays first.
    virtual void LevelUp() = 0;
};

using StatsById = std::map<std::string, std::shared_ptr<processing_pipelines::IProcessingPipelineStat>, std::less<>>;
using LevelUpgradePtr = std::shared_ptr<ILevelUpgrade>;
using UpgradesById = std::map<std::string, LevelUpgradePtr, std::less<>>;

// What both kinds share: the level, the prestige reset and the prestige-scaled prices. Its owning ship's prestige
// level reads 0 until BindShipPrestigeLevel, since the ships are built after their upgrades.
class LevelUpgrade : public ILevelUpgrade,
                     public initializables::IInitializable,
                     public dependency_injection::IDisposable {
public:
    ~LevelUpgrade() override;
    LevelUpgrade(const LevelUpgrade&) = delete;
    LevelUpgrade& operator=(const LevelUpgrade&) = delete;

    const LevelUpgradeConfig& Config() const override { return *config_; }
    const prestige::PrestigeLevelUpgradeConfig* PrestigeConfig() const override {
        return prestigeConfig_ ? &*prestigeConfig_ : nullptr;
    }
    const rx::ReadOnlyProperty<int32_t>& CurrentLevel() const override { return currentLevel_; }
    // At ship prestige level 2 or more every "shards" entry is multiplied by the current prestige row's shard
    // cost multiplier, unless the upgrade is excluded from prestige. Throws std::out_of_range for a level outside
    // 0..MaxLevel.
    std::span<const inventory::InventoryItem> GetCostForLevel(int32_t level) override;
    void LevelUp() override { currentLevel_.Set(currentLevel_.Value() + 1); }

    // True while the level is above 0.
    const rx::ReadOnlyProperty<bool>& IsUnlocked() const { return isUnlocked_; }
    const rx::ReadOnlyProperty<int32_t>& ShipPrestigeLevel() const { return shipPrestigeLevel_; }
    // Follows the owning ship's prestige level from now on.
    void BindShipPrestigeLevel(const rx::ReadOnlyProperty<int32_t>& prestigeLevel);
    // Null for an upgrade excluded from prestige or without a prestige table; otherwise the table's row at the
    // ship's prestige level (std::out_of_range past the table).
    const prestige::PrestigeLevelUpgradeLevelConfig* CurrentPrestigeLevelConfig() const;

    // Applies the current level's effect and from then on follows level and prestige changes: a rise of the
    // ship's prestige level sets the level back to 0 unless the upgrade is excluded from prestige.
    void Initialize() final;
    void Dispose() final;

protected:
    LevelUpgrade(std::shared_ptr<const LevelUpgradeConfig> config,
                 const prestige::PrestigeLevelUpgradeConfig* prestigeConfig,
                 std::shared_ptr<inventory::IInventoryItemCollection> inventory, int32_t savedLevel);

    virtual void InitializeInternal(rx::SubscriptionBag&) {}
    virtual void OnLevelChanged() {}
    virtual void OnPrestigeInternal() {}

    inventory::IInventoryItemCollection& Inventory() const { return *inventory_; }
    // The prestige multiplier of the current level's effect; see ProcessingPipelineLevelUpgrade.
    BigDouble CurrentValueMultiplier() const;

private:
    std::shared_ptr<const LevelUpgradeConfig> config_;
    std::optional<prestige::PrestigeLevelUpgradeConfig> prestigeConfig_;
    std::shared_ptr<inventory::IInventoryItemCollection> inventory_;
    rx::Property<int32_t> currentLevel_;
    rx::Property<int32_t> shipPrestigeLevel_{0};
    rx::DerivedProperty<bool> isUnlocked_;
    std::vector<inventory::InventoryItem> costHelper_;
    rx::Subscription shipPrestigeLevelLink_;
    rx::SubscriptionBag subscriptions_;
};

// Puts the modifiers of its current level, scaled by the prestige multiplier and the upgrade's effectivity stat,
// onto the named stats. Back at level 0 after a prestige it keeps its top level's effect, scaled by the previous
// prestige level's multiplier, until it is levelled again.
class ProcessingPipelineLevelUpgrade final : public LevelUpgrade {
public:
    ProcessingPipelineLevelUpgrade(std::shared_ptr<const ProcessingPipelineLevelUpgradeConfig> config,
                                   const prestige::PrestigeLevelUpgradeConfig* prestigeConfig,
                                   std::shared_ptr<inventory::IInventoryItemCollection> inventory, StatsById stats,
                                   std::shared_ptr<processing_pipelines::ProcessingPipelineStat<BigDouble>> effectivity,
                                   int32_t savedLevel);

    const ProcessingPipelineLevelUpgradeConfig& StatConfig() const { return *config_; }
    // Throws std::out_of_range outside 0..levels − 1.
    const ProcessingPipelineLevelUpgradeConfig::Level& GetLevelConfig(int32_t level) const;

private:
    void InitializeInternal(rx::SubscriptionBag& subscriptions) override;
    void OnLevelChanged() override;
    void RemoveModifiers();

    std::shared_ptr<const ProcessingPipelineLevelUpgradeConfig> config_;
    StatsById stats_;
    std::shared_ptr<processing_pipelines::ProcessingPipelineStat<BigDouble>> effectivity_;
    std::vector<processing_pipelines::ModifierHandle> handles_;
};

// Grants the items of every level reached, once: saved levels are not granted again at start, and after a
// prestige the levels are granted anew from level 1.
class AwardItemLevelUpgrade final : public LevelUpgrade {
public:
    // Throws std::invalid_argument when the configuration has fewer levels than prices.
    AwardItemLevelUpgrade(std::shared_ptr<const AwardItemLevelUpgradeConfig> config,
                          const prestige::PrestigeLevelUpgradeConfig* prestigeConfig,
                          std::shared_ptr<inventory::IInventoryItemCollection> inventory, int32_t savedLevel);

    const AwardItemLevelUpgradeConfig& AwardConfig() const { return *config_; }

private:
    void OnLevelChanged() override;
    void OnPrestigeInternal() override { lastGrantedLevel_ = 0; }

    std::shared_ptr<const AwardItemLevelUpgradeConfig> config_;
    int32_t lastGrantedLevel_;
};

}  // namespace px::level_upgrades
