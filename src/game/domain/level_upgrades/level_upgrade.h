#pragma once

#include <cstdint>
#include <span>

#include "common/inventory/inventory_item.h"
#include "core/rx/property.h"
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

}  // namespace px::level_upgrades
