#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/inventory/inventory_item_collection.h"
#include "common/overlay_text/overlay_text_controller.h"
#include "common/signal_bus/signal_bus.h"
#include "game/domain/level_upgrades/level_upgrade.h"
#include "game/domain/level_upgrades/level_upgrade_level_stat_text_provider.h"
#include "game/domain/ships/building.h"
#include "game/domain/ships/building_detail_pop_up_presentation_controller.h"
#include "game/domain/ships/sanctuary_building.h"
#include "game/presentation/ship_detail/ship_detail_assets.h"

namespace px::presentation::ship_detail {

// A small fleet of the lower row with every service the ship detail pop-up reads, for its test scene and its
// tests: the mothership built (tier 4 of 6, prestige level 2) with five upgrades ("Extractors1" selected,
// "ExtractorOverdrive1" locked until tier 6), the rocket hub locked, the research ship with three upgrades, the
// sanctuary with two selectable upgrades and the drone hub. The player holds 24.6M shards; shards and "hard-currency"
// have their presentations. Needs an installed task scheduler.
struct ShipDetailSampleFleet {
    ShipDetailSampleFleet();
    ~ShipDetailSampleFleet();
    ShipDetailSampleFleet(const ShipDetailSampleFleet&) = delete;
    ShipDetailSampleFleet& operator=(const ShipDetailSampleFleet&) = delete;

    // A ship of the given class and configuration kind, every tier three times the price of the one before.
    template <typename Ship, typename Config>
    std::shared_ptr<px::ships::IBuilding> AddShip(const std::shared_ptr<Config>& config, std::string_view id,
                                                  std::string name, std::string sprite, double unlockPrice,
                                                  const std::vector<level_upgrades::LevelUpgradePtr>& own, int tier,
                                                  int prestige);

    std::shared_ptr<px::ships::IBuilding> Ship(std::string_view id) const { return *ships.Find(std::string(id)); }
    level_upgrades::LevelUpgradePtr Upgrade(std::string_view id) const { return upgrades.find(id)->second; }

    std::shared_ptr<inventory::InventoryItemCollection> inventory;
    level_upgrades::StatsById stats;
    level_upgrades::StatPropertiesById properties;
    level_upgrades::UpgradesById upgrades;
    std::vector<prestige::PrestigeLevelUpgradeConfig> upgradePrestige;
    px::ships::BuildingsById ships;
    std::shared_ptr<px::ships::BuildingDetailPopUpPresentationController> controller;
    std::shared_ptr<overlay_text::OverlayTextController> overlayText;
    std::shared_ptr<signal_bus::SignalBus> signalBus;
    ShipDetailAssets assets;

private:
    template <typename T>
    void Stat(std::string id, T base);
    void Describe(level_upgrades::LevelUpgradeConfig& config, std::string id, std::string name, std::string description,
                  std::string icon, int sortOrder, int unlockTier);
    level_upgrades::LevelUpgradePtr StatUpgrade(std::string id, std::string name, std::string description,
                                                std::string icon, std::string stat, double step, int levels, int level,
                                                int sortOrder, int unlockTier, bool keptOnPrestige = false);
    level_upgrades::LevelUpgradePtr ItemUpgrade(std::string id, std::string name, std::string description,
                                                std::string icon, std::string item, int levels, int level,
                                                int sortOrder, int unlockTier, double firstPrice = 1500);
    void Bind(const px::ships::IBuilding& ship, const std::vector<level_upgrades::LevelUpgradePtr>& own);

    std::vector<std::shared_ptr<level_upgrades::LevelUpgrade>> initialized_;
    std::vector<std::shared_ptr<px::ships::SanctuaryBuilding>> sanctuaries_;
};

template <typename Ship, typename Config>
std::shared_ptr<px::ships::IBuilding> ShipDetailSampleFleet::AddShip(
    const std::shared_ptr<Config>& config, std::string_view id, std::string name, std::string sprite,
    double unlockPrice, const std::vector<level_upgrades::LevelUpgradePtr>& own, int tier, int prestige) {
    config->id = std::string(id);
    config->displayName = std::move(name);
    config->buildingSprite = std::move(sprite);
    config->selectionLayer = 0;
    config->shardUnlockCost = {"shards", BigDouble(unlockPrice)};
    config->tierUpShardCosts.emplace_back("shards", BigDouble::Zero());
    double price = unlockPrice;
    for (int i = 1; i <= 6; ++i, price *= 3) config->tierUpShardCosts.emplace_back("shards", BigDouble(price));
    for (const auto& upgrade : own) config->levelUpgradeIds.push_back(upgrade->Config().id);
    const prestige::PrestigeBuildingConfig table{
        config->id, {{}, {BigDouble(1), BigDouble(1)}, {BigDouble(2), BigDouble(1.5)}, {BigDouble(4), BigDouble(2)}}};
    auto ship = std::make_shared<Ship>(config, table, inventory, own, tier, prestige);
    Bind(*ship, own);
    ships.TryAdd(config->id, ship);
    return ship;
}

}  // namespace px::presentation::ship_detail
