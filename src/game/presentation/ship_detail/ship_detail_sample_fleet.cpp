/*
 * Builds an in-memory fleet with real domain objects and publishes it through the asset slots the
 * pop-up reads. The constructor works bottom up: stats and inventory first, then upgrades, which
 * enter themselves in the shared upgrade and prestige tables, then ships that bind those upgrades,
 * and last the controllers, text provider and slots. That order matters, because each stage is
 * handed what the earlier ones filled in. The destructor disposes what was initialized here.
 */
#include "game/presentation/ship_detail/ship_detail_sample_fleet.h"

#include <utility>

#include "common/inventory/inventory_item_presentation_provider.h"
#include "common/processing_pipelines/processing_pipeline_stat.h"
#include "common/processing_pipelines/processing_pipeline_stat_property.h"
#include "common/scene_management/scene.h"
#include "game/domain/ids/building_ids.h"
#include "game/domain/level_upgrades/level_upgrade_level_controller.h"
#include "game/domain/level_upgrades/level_upgrade_unlockable_provider.h"
#include "game/domain/ships/passive_buildings.h"

namespace px::presentation::ship_detail {

namespace {

using level_upgrades::LevelUpgradePtr;
using processing_pipelines::Mode;
using Ids = ids::BuildingIds;

// The sample's pop-up is always shown: its loader has nothing to do.
class ShownScene final : public scene_management::IScene {
public:
    // The getters return references, so the name, the flag and even the empty transition pointer
    // have to be members rather than temporaries. LoadedScene gives null although ShouldBeLoaded
    // is true, as no scene object stands behind this one.
    const std::string& SceneName() const override { return name_; }
    const rx::ReadOnlyProperty<bool>& ShouldBeLoaded() const override { return shown_; }
    const std::shared_ptr<scene_management::IScreenTransition>& HideTransition() const override { return none_; }
    const std::shared_ptr<scene_management::IScreenTransition>& ShowTransition() const override { return none_; }
    bool NeverFullyUnload() const override { return false; }
    bool HasOwnBackground() const override { return true; }
    scene::Scene* LoadedScene() const override { return nullptr; }

private:
    std::string name_{ShipDetailPopUpName};
    rx::Property<bool> shown_{true};
    std::shared_ptr<scene_management::IScreenTransition> none_;
};

class ShownSceneLoader final : public scene_management::ISceneLoader {
public:
    void Load(std::optional<std::string>) override {}
    void Unload() override {}
    const std::shared_ptr<scene_management::IScene>& Scene() const override { return scene_; }

private:
    std::shared_ptr<scene_management::IScene> scene_ = std::make_shared<ShownScene>();
};

// Builds a price table indexed by level: entry 0 is an empty placeholder, and entry n costs first
// * 2.4^(n-1) shards. Prices(3, 250000) gives nothing, 250000, 600000 and 1440000. The result has
// levels + 1 entries, the same length as the level tables built beside it.
std::vector<inventory::SerializableInventoryItemCollection> Prices(int levels, double first) {
    std::vector<inventory::SerializableInventoryItemCollection> prices(1);
    double price = first;
    for (int level = 1; level <= levels; ++level, price *= 2.4) {
        prices.emplace_back(std::vector<inventory::SimpleInventoryItem>{},
                            std::vector<inventory::StackableInventoryItem<int32_t>>{},
                            std::vector<inventory::StackableInventoryItem<float>>{},
                            std::vector<inventory::StackableInventoryItem<BigDouble>>{{"shards", BigDouble(price)}});
    }
    return prices;
}

}  // namespace

// Enters one stat under the same id in both tables; the property wraps the very stat object the
// upgrades work on and adds the base value. The id is copied rather than moved because it is
// needed three times. The template is defined here, so its uses have to stay in this file.
template <typename T>
void ShipDetailSampleFleet::Stat(std::string id, T base) {
    auto stat = std::make_shared<processing_pipelines::ProcessingPipelineStat<T>>();
    stats.emplace(id, stat);
    properties.emplace(id, std::make_shared<processing_pipelines::ProcessingPipelineStatProperty<T>>(id, stat, base));
}

// Fills the fields that both kinds of upgrade config share, and appends the upgrade's row to
// upgradePrestige, which the stat text provider receives at the end of the constructor. The row
// reads the id from the config, since the parameter has been moved from by then.
void ShipDetailSampleFleet::Describe(level_upgrades::LevelUpgradeConfig& config, std::string id, std::string name,
                                     std::string description, std::string icon, int sortOrder, int unlockTier) {
    config.id = std::move(id);
    config.displayName = std::move(name);
    config.description = std::move(description);
    config.icon = std::move(icon);
    config.sortOrder = sortOrder;
    config.ascensionTiers = {unlockTier};
    config.upgradeButtonFormat = "Upgrade {0}";
    upgradePrestige.push_back({config.id, {{}, {BigDouble(1), BigDouble(1)}, {BigDouble(1.5), BigDouble(2)}}});
}

// Makes an upgrade that raises one stat by a fixed step per level, and enters it in the upgrades
// table under its id. The stat id should be one registered through Stat beforehand.
LevelUpgradePtr ShipDetailSampleFleet::StatUpgrade(std::string id, std::string name, std::string description,
                                                   std::string icon, std::string stat, double step, int levels,
                                                   int level, int sortOrder, int unlockTier, bool keptOnPrestige) {
    auto config = std::make_shared<level_upgrades::ProcessingPipelineLevelUpgradeConfig>();
    config->isExcludedFromPrestige = keptOnPrestige;
    Describe(*config, std::move(id), std::move(name), std::move(description), std::move(icon), sortOrder, unlockTier);
    config->levelUpCosts = Prices(levels, 1500);
    // Level 0 has no effect, but needs its entry so that the index equals the level, as in the
    // price table.
    config->levels.emplace_back();
    // Each entry holds the whole bonus of its level, not the gain over the level before: with a
    // step of 400, level 3 adds 1200.
    for (int i = 1; i <= levels; ++i) config->levels.push_back({{{stat, BigDouble(step * i), Mode::Add}}});
    auto upgrade = std::make_shared<level_upgrades::ProcessingPipelineLevelUpgrade>(
        config, &upgradePrestige.back(), inventory, stats,
        std::make_shared<processing_pipelines::ProcessingPipelineStat<BigDouble>>(), level);
    upgrades.emplace(config->id, upgrade);
    return upgrade;
}

// Makes an upgrade whose levels award an inventory item. Unlike the running totals in StatUpgrade,
// each level's entry holds just the one item that level brings.
LevelUpgradePtr ShipDetailSampleFleet::ItemUpgrade(std::string id, std::string name, std::string description,
                                                   std::string icon, std::string item, int levels, int level,
                                                   int sortOrder, int unlockTier, double firstPrice) {
    auto config = std::make_shared<level_upgrades::AwardItemLevelUpgradeConfig>();
    Describe(*config, std::move(id), std::move(name), std::move(description), std::move(icon), sortOrder, unlockTier);
    config->levelUpCosts = Prices(levels, firstPrice);
    config->levels.emplace_back();
    for (int i = 1; i <= levels; ++i) {
        config->levels.push_back({inventory::SerializableInventoryItemCollection({}, {{item, 1}}, {}, {})});
    }
    auto upgrade =
        std::make_shared<level_upgrades::AwardItemLevelUpgrade>(config, &upgradePrestige.back(), inventory, level);
    upgrades.emplace(config->id, upgrade);
    return upgrade;
}

// Ties the upgrades to their ship's prestige level before initializing them, so that Initialize
// already finds the level bound. The cast result is used unchecked, so every pointer passed in
// must be a LevelUpgrade. Each one is remembered for disposal in the destructor.
void ShipDetailSampleFleet::Bind(const px::ships::IBuilding& ship, const std::vector<LevelUpgradePtr>& own) {
    for (const auto& upgrade : own) {
        auto base = std::dynamic_pointer_cast<level_upgrades::LevelUpgrade>(upgrade);
        base->BindShipPrestigeLevel(ship.PrestigeLevel());
        base->Initialize();
        initialized_.push_back(base);
    }
}

ShipDetailSampleFleet::ShipDetailSampleFleet()
    : inventory(std::make_shared<inventory::InventoryItemCollection>()),
      overlayText(std::make_shared<overlay_text::OverlayTextController>()),
      signalBus(std::make_shared<signal_bus::SignalBus>()) {
    // The template argument sets the stat's value type: damage uses BigDouble, while rates,
    // durations and spawn counts use float. The ids must match the stat names given to StatUpgrade
    // below.
    Stat<BigDouble>("OrbitingAttackerDamage", BigDouble(1200.0));
    Stat<float>("OrbitingAttackerTicksPerSecond", 2.0f);
    Stat<BigDouble>("TapDamage", BigDouble(400.0));
    Stat<BigDouble>("WeakspotDamage", BigDouble(900.0));
    Stat<float>("AttackerDroneAnomalySpawnsPerAttackDuration", 3.0f);
    Stat<float>("AttackerDroneAttackDurationSeconds", 4.0f);
    Stat<float>("AttackerDroneAttackCooldownSeconds", 2.0f);
    Stat<BigDouble>("RocketHubDamage", BigDouble(5000.0));
    Stat<float>("RocketHubTicksPerSecond", 1.5f);
    inventory->Add("shards", BigDouble(2.46e7));
    // These counts equal the starting levels of Extractors1 (4), Drones1 (3) and Researchers1 (2),
    // whose levels bring one item each. Keep them in step when a starting level changes.
    inventory->Add("orbiting-attackers", int32_t{4});
    inventory->Add("attacker-drones", int32_t{3});
    inventory->Add("researchers", int32_t{2});

    // The trailing numbers of a StatUpgrade are step, level count, starting level, sort order and
    // unlock tier, so ExtractorDamage1 has ten levels of 400 and starts at 3. ItemUpgrade has no
    // step and begins with the level count.
    const std::vector<LevelUpgradePtr> mothership{
        StatUpgrade("ExtractorDamage1", "Sharper Pebbles", "Every extractor's pebbles hit harder.", "icon-aim",
                    "OrbitingAttackerDamage", 400, 10, 3, 1, 1),
        ItemUpgrade("Extractors1", "Extractors",
                    "Adds an extractor that circles the Morvantis and fires pebbles at it.", "extractor",
                    "orbiting-attackers", 8, 4, 2, 1),
        StatUpgrade("ExtractorSpeed1", "Quick Loaders", "Extractors fire more often.", "icon-speed",
                    "OrbitingAttackerTicksPerSecond", 0.25, 6, 1, 3, 2),
        StatUpgrade("TapDamage1", "Heavy Hands", "Each of your taps strikes harder.", "icon-burst", "TapDamage", 50, 5,
                    2, 4, 3),
        StatUpgrade("ExtractorOverdrive1", "Overdrive", "Extractors fire in long bursts.", "icon-clock",
                    "OrbitingAttackerDamage", 900, 5, 0, 5, 6, /*keptOnPrestige=*/true),
    };
    // The last number replaces the default first price of 1500. Researchers1 starts at level 2,
    // and entry 3 of its price table is 40000 * 2.4 * 2.4 = 230400 shards.
    const std::vector<LevelUpgradePtr> research{
        ItemUpgrade("Researchers1", "Researchers", "Adds a researcher to the lab.", "icon-heroes", "researchers", 6, 2,
                    1, 1, 40000),
        ItemUpgrade("Labs1", "Labs", "Opens another lab bench.", "icon-explore", "labs", 4, 1, 2, 1, 9000),
        ItemUpgrade("Probes1", "Probes", "Sends a probe to map the crystal.", "icon-star", "probes", 3, 0, 3, 1,
                    250000),
    };
    const std::vector<LevelUpgradePtr> drones{
        ItemUpgrade("Drones1", "Drones", "Adds a drone that seeds anomalies on the crystal.", "drone",
                    "attacker-drones", 8, 3, 1, 1),
        StatUpgrade("AnomalyDamage1", "Deep Anomalies", "Anomalies burst for more damage.", "anomaly", "WeakspotDamage",
                    300, 8, 1, 2, 1),
    };
    // These have a single level and start on it. Their sort orders 1, 2 and 5 interleave with 0, 3
    // and 4 in sanctuaryOwn, so the two groups can be merged into one list without ties.
    const std::vector<LevelUpgradePtr> blessings{
        StatUpgrade("SanctuaryBoostExtractors", "Blessed Extractors", "Extractors deal more damage.", "extractor",
                    "OrbitingAttackerDamage", 200, 1, 1, 1, 1),
        StatUpgrade("SanctuaryBoostDrones", "Blessed Drones", "Anomalies burst harder.", "anomaly", "WeakspotDamage",
                    150, 1, 1, 2, 1),
        StatUpgrade("SanctuaryBoostRockets", "Blessed Rockets", "Rockets hit harder.", "ship-rocket-hub",
                    "RocketHubDamage", 500, 1, 1, 5, 1),
    };
    // SanctuaryKnowledge unlocks at tier 2, one above the tier the sanctuary is created with,
    // which gives the sample a locked upgrade here too.
    const std::vector<LevelUpgradePtr> sanctuaryOwn{
        ItemUpgrade("SanctuaryPreachers", "Preachers", "A preacher strengthens the blessing.", "ship-sanctuary",
                    "sanctuary-preacher", 5, 1, 0, 1),
        StatUpgrade("SanctuaryEnergy", "Radiance", "Taps strike harder while the sanctuary glows.", "icon-burst",
                    "TapDamage", 20, 5, 0, 3, 1),
        StatUpgrade("SanctuaryKnowledge", "Lore", "Every tap teaches the crew a little more.", "icon-explore",
                    "TapDamage", 10, 5, 0, 4, 2),
    };

    const std::vector<LevelUpgradePtr> rockets{
        StatUpgrade("RocketDamage1", "Warheads", "Rockets hit harder.", "ship-rocket-hub", "RocketHubDamage", 500, 8, 0,
                    1, 1),
    };

    // The last two arguments are tier and prestige level. From an unlock price of 100, AddShip
    // derives tier costs of 0, 100, 300, 900, 2700, 8100 and 24300.
    AddShip<px::ships::MissionControlBuilding>(std::make_shared<px::ships::MissionControlConfig>(),
                                               Ids::MissionControlBuilding, "Mothership", "ship-mothership", 100,
                                               mothership, 4, 2);
    // Uses the same ship class as the drone hub, with its own config type and id. Tier 0 leaves it
    // locked, and its price of 18M is within the 24.6M shards held, so unlocking can be tried.
    AddShip<px::ships::DroneHubBuilding>(std::make_shared<px::ships::RocketHubBuildingConfig>(), Ids::RocketHubBuilding,
                                         "Rocket Hub", "ship-rocket-hub", 1.8e7, rockets, 0, 0);
    AddShip<px::ships::ResearchBuilding>(std::make_shared<px::ships::ResearchBuildingConfig>(), Ids::ResearchBuilding,
                                         "Research Ship", "ship-research", 5000, research, 2, 1);
    AddShip<px::ships::DroneHubBuilding>(std::make_shared<px::ships::DroneHubBuildingConfig>(), Ids::DroneHubBuilding,
                                         "Drone Hub", "ship-drone-hub", 2000, drones, 1, 1);

    // The sanctuary is put together by hand because its constructor also takes the selectable
    // upgrades and the stats, which AddShip does not pass.
    auto sanctuaryConfig = std::make_shared<px::ships::SanctuaryBuildingConfig>();
    sanctuaryConfig->id = std::string(Ids::SanctuaryBuilding);
    sanctuaryConfig->displayName = "Sanctuary";
    sanctuaryConfig->buildingSprite = "ship-sanctuary";
    sanctuaryConfig->shardUnlockCost = {"shards", BigDouble(1e6)};
    // Follows AddShip's pattern with two tiers: entry 0 is free, then the unlock price, then three
    // times that.
    sanctuaryConfig->tierUpShardCosts = {
        {"shards", BigDouble::Zero()}, {"shards", BigDouble(1e6)}, {"shards", BigDouble(3e6)}};
    // The selectable upgrades and the sanctuary's own go into separate id lists, matching the two
    // upgrade lists passed to its constructor below.
    for (const auto& blessing : blessings) sanctuaryConfig->sanctuaryUpgradeIds.push_back(blessing->Config().id);
    for (const auto& own : sanctuaryOwn) sanctuaryConfig->levelUpgradeIds.push_back(own->Config().id);
    auto sanctuary = std::make_shared<px::ships::SanctuaryBuilding>(
        sanctuaryConfig, prestige::PrestigeBuildingConfig{sanctuaryConfig->id, {{}, {BigDouble(1), BigDouble(1)}}},
        inventory, sanctuaryOwn, blessings, stats, 1, 1, "");
    // The own upgrades are bound and initialized before the sanctuary itself; the destructor
    // undoes this in reverse.
    Bind(*sanctuary, sanctuaryOwn);
    sanctuary->Initialize();
    sanctuaries_.push_back(sanctuary);
    ships.TryAdd(sanctuaryConfig->id, sanctuary);

    // Created once the ship and upgrade tables are complete. The same level controller later goes
    // to both its slot and the stat text provider, so the two work with one instance.
    auto levelController = std::make_shared<level_upgrades::LevelUpgradeLevelController>(inventory, ships, upgrades);
    controller = std::make_shared<px::ships::BuildingDetailPopUpPresentationController>(
        ships, upgrades, std::make_shared<ShownSceneLoader>());
    // One builder serves both items. The second chain sets the same five fields again, so nothing
    // of the shard's look carries over.
    inventory::InventoryItemPresentationConfig::Builder builder;
    std::vector<inventory::InventoryItemPresentationConfig> looks;
    looks.push_back(builder.SetTypeId("shards")
                        .SetSingular("Shard")
                        .SetPlural("Shards")
                        .SetSprite("currency-shards")
                        .SetTextSpriteTag("<sprite name=currency-shards>")
                        .Build());
    looks.push_back(builder.SetTypeId("hard-currency")
                        .SetSingular("Gem")
                        .SetPlural("Gems")
                        .SetSprite("currency-hard")
                        .SetTextSpriteTag("<sprite name=currency-hard>")
                        .Build());

    // The slot's table is constructed from the ships as they stand here, so the whole fleet has to
    // be added first.
    assets.ships->SetValue(std::make_shared<px::ships::BuildingsById>(ships));
    assets.inventory->SetValue(inventory);
    assets.presentationProvider->SetValue(std::make_shared<inventory::InventoryItemPresentationProvider>(looks));
    assets.unlockableProvider->SetValue(
        std::make_shared<level_upgrades::LevelUpgradeUnlockableProvider>(ships, upgrades));
    assets.levelController->SetValue(levelController);
    assets.statTextProvider->SetValue(std::make_shared<level_upgrades::LevelUpgradeLevelStatTextProvider>(
        stats, upgrades, ships, properties, levelController, inventory, prestige::PrestigeConfig({}, upgradePrestige)));
    assets.overlayText->SetValue(overlayText);
    assets.signalBus->SetValue(signalBus);
    // A second loader beside the controller's own does no harm: Load and Unload do nothing, so the
    // two cannot drift apart.
    assets.popUpLoader->SetValue(std::make_shared<ShownSceneLoader>());
    // Selects before the controller is published, so a reader of the slot finds the mothership and
    // its upgrade already chosen.
    controller->SelectBuilding(Ids::MissionControlBuilding, "Extractors1");
    assets.detailController->SetValue(controller);
}

// Sanctuaries go first because they were initialized after their own upgrades and hold references
// to them.
ShipDetailSampleFleet::~ShipDetailSampleFleet() {
    for (const auto& sanctuary : sanctuaries_) sanctuary->Dispose();
    for (const auto& upgrade : initialized_) upgrade->Dispose();
}

}  // namespace px::presentation::ship_detail
