#pragma once

#include <memory>
#include <string>

#include "common/ads/timed_ad_placement.h"
#include "common/big_numbers/big_double.h"
#include "common/inventory/inventory_item.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/reactive_assets/reactive_asset.h"
#include "common/sheets/table.h"
#include "core/rx/property.h"
#include "game/domain/damage_statistics/damage_stat_provider.h"

namespace px::ad_placements {

struct InstantIncomeTimedAdPlacementConfig {
    // How long the offer stays up.
    float activeTimeSeconds = 0;
    // The share of the total damage per second the offer pays.
    BigDouble dpsMultiplier = BigDouble(1.0);
    // The smallest reward.
    BigDouble minShardAmount = BigDouble(0.0);
    // The offer's text in its pop-up.
    std::string description;

    // The first row of the columns "ActiveTimeSeconds", "DpsMultiplier", "MinShardAmount" and "Description".
    // Throws sheets::SheetError naming the file, row and column of a missing or bad cell.
    static InstantIncomeTimedAdPlacementConfig FromSheet(const sheets::Table& table);

    bool operator==(const InstantIncomeTimedAdPlacementConfig&) const = default;
};

using InstantIncomeTimedAdPlacementConfigReactiveAsset =
    reactive_assets::ReactiveAsset<InstantIncomeTimedAdPlacementConfig>;

// The instant-income offer as its views read it.
class IInstantIncomeTimedAdPlacement : public virtual ads::ITimedAdPlacement {
public:
    virtual const InstantIncomeTimedAdPlacementConfig& Config() const = 0;
    // A "shards" stack, fixed each time the offer goes up.
    virtual const rx::ReadOnlyProperty<inventory::InventoryItem>& Reward() const = 0;
};

// The game's timed offer: "shards" worth a multiple of the total damage per second at the moment it goes up,
// never less than the minimum; a watched ad pays them into the player's inventory with no source tag.
class InstantIncomeTimedAdPlacement final : public ads::TimedAdPlacement, public IInstantIncomeTimedAdPlacement {
public:
    using DamageStatProviderSource =
        std::shared_ptr<const rx::ReadOnlyProperty<std::weak_ptr<damage_statistics::IDamageStatProvider>>>;

    // The damage statistics are bound after the offer is built; it reads them only once it goes up.
    InstantIncomeTimedAdPlacement(InstantIncomeTimedAdPlacementConfig config,
                                  std::shared_ptr<ads::IRewardedAd> rewardedAd,
                                  std::shared_ptr<inventory::IInventoryItemCollection> playerInventory,
                                  DamageStatProviderSource damageStatProvider);

    bool CanBeActivated() const override { return true; }
    float ActiveTimeInSeconds() const override { return config_.activeTimeSeconds; }
    // Throws std::logic_error when the damage statistics are not there.
    void StartRewards() override;

    const InstantIncomeTimedAdPlacementConfig& Config() const override { return config_; }
    const rx::ReadOnlyProperty<inventory::InventoryItem>& Reward() const override { return reward_; }

protected:
    void OnSuccessfulWatch() override;

private:
    InstantIncomeTimedAdPlacementConfig config_;
    std::shared_ptr<inventory::IInventoryItemCollection> playerInventory_;
    DamageStatProviderSource damageStatProvider_;
    rx::Property<inventory::InventoryItem> reward_;
};

}  // namespace px::ad_placements
