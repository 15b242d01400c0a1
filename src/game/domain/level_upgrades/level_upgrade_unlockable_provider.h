#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/rx/property.h"
#include "core/rx/subscription.h"
#include "game/domain/level_upgrades/level_upgrade.h"
#include "game/domain/ships/building.h"

namespace px::level_upgrades {

// Whether an upgrade can be bought yet: once its ship's tier has reached the smallest of the upgrade's ascension
// tiers. The sanctuary's selectable upgrades are always unlockable. Neither level nor items are looked at.
class ILevelUpgradeUnlockableProvider {
public:
    virtual ~ILevelUpgradeUnlockableProvider() = default;
    // One flag per id for the provider's life. Throws std::out_of_range for an unknown upgrade or one that no
    // ship owns, and std::invalid_argument for a ship upgrade without ascension tiers.
    virtual const rx::ReadOnlyProperty<bool>& GetIsUnlockable(std::string_view levelUpgradeId) = 0;
};

class LevelUpgradeUnlockableProvider final : public ILevelUpgradeUnlockableProvider {
public:
    LevelUpgradeUnlockableProvider(ships::BuildingsById buildings, UpgradesById upgrades);
    ~LevelUpgradeUnlockableProvider() override;

    const rx::ReadOnlyProperty<bool>& GetIsUnlockable(std::string_view levelUpgradeId) override;

private:
    ships::BuildingsById buildings_;
    UpgradesById upgrades_;
    std::map<std::string, rx::Property<bool>, std::less<>> flags_;
    rx::SubscriptionBag subscriptions_;
};

}  // namespace px::level_upgrades
