#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/inventory/inventory_item.h"
#include "common/inventory/inventory_item_collection.h"
#include "core/collections/insertion_ordered_map.h"
#include "core/rx/property.h"
#include "core/rx/subscription.h"
#include "game/domain/level_upgrades/level_upgrade.h"
#include "game/domain/prestige/prestige_config.h"
#include "game/domain/ships/building_config.h"

namespace px::ships {

enum class PrestigeResult : int32_t {
    Success = 0,
    NotAtMaxTier = 1,
    NotAllUpgradesMaxed = 2,
    AtMaxPrestigeLevel = 3,
    CantAfford = 4,
};

using ItemList = std::vector<inventory::InventoryItem>;
using level_upgrades::LevelUpgradePtr;

// One of the ten ships: whether it is unlocked, its tier and its prestige level, the prices of the three player
// actions and its level upgrades. A ship never unlocked has tier 0 and prestige level 0; unlocking gives tier 1
// and prestige level 1; each prestige adds one prestige level and sets the tier back to 1.
class IBuilding {
public:
    virtual ~IBuilding() = default;

    virtual const BuildingConfig& Config() const = 0;
    virtual const prestige::PrestigeBuildingConfig& PrestigeConfig() const = 0;
    // Never returns to false.
    virtual const rx::ReadOnlyProperty<bool>& IsUnlocked() const = 0;
    virtual const rx::ReadOnlyProperty<int32_t>& Tier() const = 0;
    // The configuration's unlock price; fixed for the ship's life.
    virtual std::span<const inventory::InventoryItem> UnlockCost() const = 0;
    virtual std::span<const LevelUpgradePtr> Upgrades() const = 0;
    virtual const rx::ReadOnlyProperty<int32_t>& PrestigeLevel() const = 0;
    // Evaluated at most once a frame, at the update after a change of tier, prestige level, an upgrade's level or
    // the held shards; false until the first evaluation.
    virtual const rx::ReadOnlyProperty<bool>& CanPrestige() const = 0;
    // Empty at the top tier.
    virtual const rx::ReadOnlyProperty<ItemList>& TierUpCost() const = 0;
    // Empty at the top prestige level.
    virtual const rx::ReadOnlyProperty<ItemList>& PrestigeCost() const = 0;

    // Pays the tier-up price and raises the tier by one. False, with nothing changed, when the player cannot pay
    // or the ship is locked. Throws std::logic_error at the top tier.
    virtual bool TryTierUp() = 0;
    // Pays the unlock price and unlocks the ship. False, with nothing changed, when the player cannot pay or the
    // ship is already unlocked.
    virtual bool TryUnlock() = 0;
    virtual PrestigeResult TryPrestige() = 0;
};

// All ships by id, in binding order.
using BuildingsById = InsertionOrderedMap<std::string, std::shared_ptr<IBuilding>>;

// What all ship kinds share. Needs an installed task scheduler: CanPrestige is evaluated at its update.
class Building : public virtual IBuilding,
                 public initializables::IInitializable,
                 public dependency_injection::IDisposable {
public:
    // The saved tier and prestige level are clamped to the configured maxima; a saved tier above 0 unlocks the
    // ship. The upgrades are the ship's own, in their binding order.
    Building(std::shared_ptr<const BuildingConfig> config, prestige::PrestigeBuildingConfig prestigeConfig,
             std::shared_ptr<inventory::IInventoryItemCollection> inventory, std::vector<LevelUpgradePtr> upgrades,
             int32_t savedTier, int32_t savedPrestigeLevel);
    ~Building() override;
    Building(const Building&) = delete;
    Building& operator=(const Building&) = delete;

    const BuildingConfig& Config() const override { return *config_; }
    const prestige::PrestigeBuildingConfig& PrestigeConfig() const override { return prestigeConfig_; }
    const rx::ReadOnlyProperty<bool>& IsUnlocked() const override { return isUnlocked_; }
    const rx::ReadOnlyProperty<int32_t>& Tier() const override { return tier_; }
    std::span<const inventory::InventoryItem> UnlockCost() const override { return unlockCost_; }
    std::span<const LevelUpgradePtr> Upgrades() const override { return upgrades_; }
    const rx::ReadOnlyProperty<int32_t>& PrestigeLevel() const override { return prestigeLevel_; }
    const rx::ReadOnlyProperty<bool>& CanPrestige() const override { return canPrestige_; }
    const rx::ReadOnlyProperty<ItemList>& TierUpCost() const override { return tierUpCost_; }
    const rx::ReadOnlyProperty<ItemList>& PrestigeCost() const override { return prestigeCost_; }

    bool TryTierUp() override;
    bool TryUnlock() override;
    PrestigeResult TryPrestige() override;

    // The container's passes: a kind that acts starts and stops acting here.
    void Initialize() override {}
    void Dispose() override {}

protected:
    // The prestige table's row of the current prestige level.
    const prestige::PrestigeBuildingLevelConfig& CurrentPrestigeRow() const;
    inventory::IInventoryItemCollection& Inventory() const { return *inventory_; }

private:
    ItemList ComputeTierUpCost() const;
    ItemList ComputePrestigeCost() const;
    // The first reason, in the order players are told, why the ship cannot prestige; Success when it can,
    // affordability aside.
    PrestigeResult PrestigeBlocker() const;
    void EvaluateCanPrestige();

    std::shared_ptr<const BuildingConfig> config_;
    prestige::PrestigeBuildingConfig prestigeConfig_;
    std::shared_ptr<inventory::IInventoryItemCollection> inventory_;
    std::vector<LevelUpgradePtr> upgrades_;
    ItemList unlockCost_;
    rx::Property<int32_t> prestigeLevel_{0};
    rx::Property<int32_t> tier_{1};
    rx::Property<bool> isUnlocked_{false};
    rx::Property<bool> canPrestige_{false};
    rx::Property<ItemList> tierUpCost_;
    rx::Property<ItemList> prestigeCost_;
    bool canPrestigeStale_ = true;
    rx::SubscriptionBag subscriptions_;
};

}  // namespace px::ships
