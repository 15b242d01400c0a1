/*
 * Builds a flag for an upgrade on its first request, stores it and recomputes it whenever the
 * owning ship's tier or prestige level signals. Later requests return the stored flag before any
 * lookup, so an id subscribes only once.
 */
#include "game/domain/level_upgrades/level_upgrade_unlockable_provider.h"

#include <algorithm>
#include <stdexcept>

#include "game/domain/level_upgrades/level_upgrade_level_controller.h"

namespace px::level_upgrades {

LevelUpgradeUnlockableProvider::LevelUpgradeUnlockableProvider(ships::BuildingsById buildings, UpgradesById upgrades)
    : buildings_(std::move(buildings)), upgrades_(std::move(upgrades)) {}

LevelUpgradeUnlockableProvider::~LevelUpgradeUnlockableProvider() = default;

const rx::ReadOnlyProperty<bool>& LevelUpgradeUnlockableProvider::GetIsUnlockable(std::string_view levelUpgradeId) {
    if (auto made = flags_.find(levelUpgradeId); made != flags_.end()) return made->second;
    const std::string id(levelUpgradeId);
    auto upgrade = upgrades_.find(levelUpgradeId);
    if (upgrade == upgrades_.end()) throw std::out_of_range("No upgrade found with id: " + id);
    auto owner = FindUpgradeOwner(buildings_, levelUpgradeId, upgrade->second);
    if (!owner) throw std::out_of_range("No building found for upgrade and not sanctuary upgrade with id: " + id);

    const auto& levelUpgradeIds = owner->Config().levelUpgradeIds;
    // An owner that does not list the id in its configuration gets a constant true flag, with no
    // tier check and no subscription.
    if (std::ranges::find(levelUpgradeIds, levelUpgradeId) == levelUpgradeIds.end()) {
        return flags_.emplace(id, rx::Property<bool>(true)).first->second;  // a selectable sanctuary upgrade
    }
    const auto& tiers = upgrade->second->Config().ascensionTiers;
    // Checked before a flag is stored, so a failing id throws again on its next request; the
    // minimum below also needs a non-empty list.
    if (tiers.empty()) throw std::invalid_argument(id + " has no ascension tier to unlock it");
    const int32_t lowest = std::ranges::min(tiers);
    // Map entries do not move when others are added, so the callbacks can hold this reference.
    rx::Property<bool>& flag = flags_.emplace(id, rx::Property<bool>(false)).first->second;
    // Ignores the signalled number and reads the tier again, so both signals can share it. With
    // tiers 4, 2 and 6 the flag is true from tier 2.
    auto recompute = [&flag, owner = owner.get(), lowest](int32_t) { flag.Set(owner->Tier().Value() >= lowest); };
    subscriptions_ += owner->Tier().Subscribe(recompute);
    subscriptions_ += owner->PrestigeLevel().Subscribe(recompute);
    return flag;
}

}  // namespace px::level_upgrades
