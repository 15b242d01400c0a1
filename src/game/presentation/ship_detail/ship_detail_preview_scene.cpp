#include "game/presentation/ship_detail/ship_detail_preview_scene.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/inventory/inventory_item_presentation_provider.h"
#include "common/processing_pipelines/processing_pipeline_stat.h"
#include "common/processing_pipelines/processing_pipeline_stat_property.h"
#include "common/scene_management/scene.h"
#include "common/scene_management/scene_root.h"
#include "common/signal_bus/signal_bus.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/domain/ids/building_ids.h"
#include "game/domain/level_upgrades/level_upgrade_level_controller.h"
#include "game/domain/level_upgrades/level_upgrade_level_stat_text_provider.h"
#include "game/domain/level_upgrades/level_upgrade_unlockable_provider.h"
#include "game/domain/ships/building_detail_pop_up_presentation_controller.h"
#include "game/domain/ships/passive_buildings.h"
#include "game/domain/ships/sanctuary_building.h"
#include "game/presentation/ship_detail/ship_detail_pop_up_scene.h"

namespace px::presentation::ship_detail {

namespace {

using level_upgrades::LevelUpgradePtr;
using processing_pipelines::Mode;
using Ids = ids::BuildingIds;

// Over the game's own screens, so that the preview shows whatever start-up does below it.
constexpr int PreviewSortingOrder = 150;

// The pop-up of the preview is always shown: its loader has nothing to do.
class ShownScene final : public scene_management::IScene {
public:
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

class NoSceneLoader final : public scene_management::ISceneLoader {
public:
    void Load(std::optional<std::string>) override {}
    void Unload() override {}
    const std::shared_ptr<scene_management::IScene>& Scene() const override { return scene_; }

private:
    std::shared_ptr<scene_management::IScene> scene_ = std::make_shared<ShownScene>();
};

// The preview's domain: ships, upgrades, stats and the services the pop-up reads, for the scene's life.
struct Fleet {
    std::shared_ptr<inventory::InventoryItemCollection> inventory =
        std::make_shared<inventory::InventoryItemCollection>();
    level_upgrades::StatsById stats;
    level_upgrades::StatPropertiesById properties;
    level_upgrades::UpgradesById upgrades;
    std::vector<prestige::PrestigeLevelUpgradeConfig> upgradePrestige;
    ships::BuildingsById ships;
    ShipDetailAssets assets;
    std::vector<std::shared_ptr<level_upgrades::LevelUpgrade>> initialized;
    std::vector<std::shared_ptr<ships::SanctuaryBuilding>> sanctuaries;

    ~Fleet() {
        for (const auto& sanctuary : sanctuaries) sanctuary->Dispose();
        for (const auto& upgrade : initialized) upgrade->Dispose();
    }

    template <typename T>
    void Stat(std::string id, T base) {
        auto stat = std::make_shared<processing_pipelines::ProcessingPipelineStat<T>>();
        stats.emplace(id, stat);
        properties.emplace(id,
                           std::make_shared<processing_pipelines::ProcessingPipelineStatProperty<T>>(id, stat, base));
    }

    static std::vector<inventory::SerializableInventoryItemCollection> Prices(int levels, double first) {
        std::vector<inventory::SerializableInventoryItemCollection> prices(1);
        double price = first;
        for (int level = 1; level <= levels; ++level, price *= 2.4) {
            prices.emplace_back(
                std::vector<inventory::SimpleInventoryItem>{},
                std::vector<inventory::StackableInventoryItem<int32_t>>{},
                std::vector<inventory::StackableInventoryItem<float>>{},
                std::vector<inventory::StackableInventoryItem<BigDouble>>{{"shards", BigDouble(price)}});
        }
        return prices;
    }

    template <typename Config>
    void Describe(Config& config, std::string id, std::string name, std::string description, std::string icon,
                  int sortOrder, int unlockTier) {
        config.id = std::move(id);
        config.displayName = std::move(name);
        config.description = std::move(description);
        config.icon = std::move(icon);
        config.sortOrder = sortOrder;
        config.ascensionTiers = {unlockTier};
        config.upgradeButtonFormat = "Upgrade";
        upgradePrestige.push_back({config.id, {{}, {BigDouble(1), BigDouble(1)}, {BigDouble(1.5), BigDouble(2)}}});
    }

    LevelUpgradePtr StatUpgrade(std::string id, std::string name, std::string description, std::string icon,
                                std::string stat, double step, int levels, int level, int sortOrder, int unlockTier,
                                bool keptOnPrestige = false) {
        auto config = std::make_shared<level_upgrades::ProcessingPipelineLevelUpgradeConfig>();
        config->isExcludedFromPrestige = keptOnPrestige;
        Describe(*config, std::move(id), std::move(name), std::move(description), std::move(icon), sortOrder,
                 unlockTier);
        config->levelUpCosts = Prices(levels, 1500);
        config->levels.emplace_back();
        for (int i = 1; i <= levels; ++i) config->levels.push_back({{{stat, BigDouble(step * i), Mode::Add}}});
        auto upgrade = std::make_shared<level_upgrades::ProcessingPipelineLevelUpgrade>(
            config, &upgradePrestige.back(), inventory, stats,
            std::make_shared<processing_pipelines::ProcessingPipelineStat<BigDouble>>(), level);
        upgrades.emplace(config->id, upgrade);
        return upgrade;
    }

    LevelUpgradePtr ItemUpgrade(std::string id, std::string name, std::string description, std::string icon,
                                std::string item, int levels, int level, int sortOrder, int unlockTier,
                                double firstPrice = 1500) {
        auto config = std::make_shared<level_upgrades::AwardItemLevelUpgradeConfig>();
        Describe(*config, std::move(id), std::move(name), std::move(description), std::move(icon), sortOrder,
                 unlockTier);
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

    template <typename Ship, typename Config>
    std::shared_ptr<ships::IBuilding> AddShip(std::shared_ptr<Config> config, std::string_view id, std::string name,
                                              std::string sprite, double unlockPrice, std::vector<LevelUpgradePtr> own,
                                              int tier, int prestige) {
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
            config->id,
            {{}, {BigDouble(1), BigDouble(1)}, {BigDouble(2), BigDouble(1.5)}, {BigDouble(4), BigDouble(2)}}};
        auto ship = std::make_shared<Ship>(config, table, inventory, own, tier, prestige);
        Bind(*ship, own);
        ships.TryAdd(config->id, ship);
        return ship;
    }

    void Bind(const ships::IBuilding& ship, const std::vector<LevelUpgradePtr>& own) {
        for (const auto& upgrade : own) {
            auto base = std::dynamic_pointer_cast<level_upgrades::LevelUpgrade>(upgrade);
            base->BindShipPrestigeLevel(ship.PrestigeLevel());
            base->Initialize();
            initialized.push_back(base);
        }
    }

    Fleet() {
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
        inventory->Add("orbiting-attackers", int32_t{4});
        inventory->Add("attacker-drones", int32_t{3});
        inventory->Add("researchers", int32_t{2});

        const std::vector<LevelUpgradePtr> mothership{
            StatUpgrade("ExtractorDamage1", "Sharper Pebbles", "Every extractor's pebbles hit harder.", "icon-aim",
                        "OrbitingAttackerDamage", 400, 10, 3, 1, 1),
            ItemUpgrade("Extractors1", "Extractors",
                        "Adds an extractor that circles the Morvantis and fires pebbles at it.", "extractor",
                        "orbiting-attackers", 8, 4, 2, 1),
            StatUpgrade("ExtractorSpeed1", "Quick Loaders", "Extractors fire more often.", "icon-speed",
                        "OrbitingAttackerTicksPerSecond", 0.25, 6, 1, 3, 2),
            StatUpgrade("TapDamage1", "Heavy Hands", "Each of your taps strikes harder.", "icon-burst", "TapDamage", 50,
                        5, 2, 4, 3),
            StatUpgrade("ExtractorOverdrive1", "Overdrive", "Extractors fire in long bursts.", "icon-clock",
                        "OrbitingAttackerDamage", 900, 5, 0, 5, 6, /*keptOnPrestige=*/true),
        };
        const std::vector<LevelUpgradePtr> research{
            ItemUpgrade("Researchers1", "Researchers", "Adds a researcher to the lab.", "icon-heroes", "researchers", 6,
                        2, 1, 1, 40000),
            ItemUpgrade("Labs1", "Labs", "Opens another lab bench.", "icon-explore", "labs", 4, 1, 2, 1, 9000),
            ItemUpgrade("Probes1", "Probes", "Sends a probe to map the crystal.", "icon-star", "probes", 3, 0, 3, 1,
                        250000),
        };
        const std::vector<LevelUpgradePtr> drones{
            ItemUpgrade("Drones1", "Drones", "Adds a drone that seeds anomalies on the crystal.", "drone",
                        "attacker-drones", 8, 3, 1, 1),
            StatUpgrade("AnomalyDamage1", "Deep Anomalies", "Anomalies burst for more damage.", "anomaly",
                        "WeakspotDamage", 300, 8, 1, 2, 1),
        };
        const std::vector<LevelUpgradePtr> blessings{
            StatUpgrade("SanctuaryBoostExtractors", "Blessed Extractors", "Extractors deal more damage.", "extractor",
                        "OrbitingAttackerDamage", 200, 1, 1, 1, 1),
            StatUpgrade("SanctuaryBoostDrones", "Blessed Drones", "Anomalies burst harder.", "drone", "WeakspotDamage",
                        150, 1, 1, 2, 1),
        };

        AddShip<ships::MissionControlBuilding>(std::make_shared<ships::MissionControlConfig>(),
                                               Ids::MissionControlBuilding, "Mothership", "ship-mothership", 100,
                                               mothership, 4, 2);
        AddShip<ships::DroneHubBuilding>(std::make_shared<ships::RocketHubBuildingConfig>(), Ids::RocketHubBuilding,
                                         "Rocket Hub", "ship-rocket-hub", 1.8e7, {}, 0, 0);
        AddShip<ships::ResearchBuilding>(std::make_shared<ships::ResearchBuildingConfig>(), Ids::ResearchBuilding,
                                         "Research Ship", "ship-research", 5000, research, 2, 1);
        AddShip<ships::DroneHubBuilding>(std::make_shared<ships::DroneHubBuildingConfig>(), Ids::DroneHubBuilding,
                                         "Drone Hub", "ship-drone-hub", 2000, drones, 1, 1);

        auto sanctuaryConfig = std::make_shared<ships::SanctuaryBuildingConfig>();
        sanctuaryConfig->id = std::string(Ids::SanctuaryBuilding);
        sanctuaryConfig->displayName = "Sanctuary";
        sanctuaryConfig->buildingSprite = "ship-sanctuary";
        sanctuaryConfig->shardUnlockCost = {"shards", BigDouble(1e6)};
        sanctuaryConfig->tierUpShardCosts = {
            {"shards", BigDouble::Zero()}, {"shards", BigDouble(1e6)}, {"shards", BigDouble(3e6)}};
        for (const auto& blessing : blessings) sanctuaryConfig->sanctuaryUpgradeIds.push_back(blessing->Config().id);
        auto sanctuary = std::make_shared<ships::SanctuaryBuilding>(
            sanctuaryConfig, prestige::PrestigeBuildingConfig{sanctuaryConfig->id, {{}, {BigDouble(1), BigDouble(1)}}},
            inventory, std::vector<LevelUpgradePtr>{}, blessings, stats, 1, 1, "");
        sanctuary->Initialize();
        sanctuaries.push_back(sanctuary);
        ships.TryAdd(sanctuaryConfig->id, sanctuary);

        auto levelController =
            std::make_shared<level_upgrades::LevelUpgradeLevelController>(inventory, ships, upgrades);
        auto controller = std::make_shared<ships::BuildingDetailPopUpPresentationController>(
            ships, upgrades, std::make_shared<NoSceneLoader>());
        inventory::InventoryItemPresentationConfig::Builder builder;
        std::vector<inventory::InventoryItemPresentationConfig> looks;
        looks.push_back(builder.SetTypeId("shards")
                            .SetSingular("Shard")
                            .SetPlural("Shards")
                            .SetSprite("currency-shards")
                            .SetTextSpriteTag("<sprite name=currency-shards>")
                            .Build());

        assets.ships->SetValue(std::make_shared<const ships::BuildingsById>(ships));
        assets.inventory->SetValue(inventory);
        assets.presentationProvider->SetValue(std::make_shared<inventory::InventoryItemPresentationProvider>(looks));
        assets.unlockableProvider->SetValue(
            std::make_shared<level_upgrades::LevelUpgradeUnlockableProvider>(ships, upgrades));
        assets.levelController->SetValue(levelController);
        assets.statTextProvider->SetValue(std::make_shared<level_upgrades::LevelUpgradeLevelStatTextProvider>(
            stats, upgrades, ships, properties, levelController, inventory,
            prestige::PrestigeConfig({}, upgradePrestige)));
        assets.overlayText->SetValue(std::make_shared<overlay_text::OverlayTextController>());
        assets.signalBus->SetValue(std::make_shared<signal_bus::SignalBus>());
        assets.popUpLoader->SetValue(std::make_shared<NoSceneLoader>());
        controller->SelectBuilding(Ids::MissionControlBuilding, "Extractors1");
        assets.detailController->SetValue(controller);
    }
};

// Keeps the preview's fleet for as long as its scene lives.
class FleetHolder final : public scene::Component {
public:
    struct Settings {
        std::shared_ptr<Fleet> fleet;
    };
    explicit FleetHolder(Settings settings) : fleet_(std::move(settings.fleet)) {}

private:
    std::shared_ptr<Fleet> fleet_;
};

scene::Node& PreviewRoot(scene::Scene& scene, ui::UiSystem& ui, std::string name, std::shared_ptr<Fleet> fleet) {
    scene::Node& root = scene.CreateRoot(std::move(name));
    root.Add<scene_management::SceneRoot>();
    root.Add<ui::Canvas>({.system = ui, .sortingOrder = PreviewSortingOrder});
    root.Add<FleetHolder>({.fleet = std::move(fleet)});
    scene::Node& space = ui::AddChild(root, "Space", ui::RectTransform::Stretch());
    space.Add<ui::Image>({.sprite = "bg-space"});
    return root;
}

}  // namespace

void RegisterShipDetailPreviews(scene::SceneManager& scenes, ui::UiSystem& ui) {
    scenes.Register(std::string(ShipDetailPreviewName), [&ui](scene::Scene& scene) {
        auto fleet = std::make_shared<Fleet>();
        scene::Node& root = PreviewRoot(scene, ui, "ShipDetailPreview", fleet);
        BuildShipDetailPopUp(root, fleet->assets);
    });
    scenes.Register(std::string(BuildPanelPreviewName), [&ui](scene::Scene& scene) {
        auto fleet = std::make_shared<Fleet>();
        fleet->inventory->TryRemove("shards", BigDouble(2.46e7));
        fleet->inventory->Add("shards", BigDouble(64));
        scene::Node& root = PreviewRoot(scene, ui, "BuildPanelPreview", fleet);
        auto locked = std::make_shared<ships::MissionControlConfig>();
        auto mothership = fleet->AddShip<ships::MissionControlBuilding>(locked, "LockedMothership", "Mothership",
                                                                        "ship-mothership", 100, {}, 0, 0);
        MissionControlBuildPanelParts panel =
            BuildMissionControlBuildPanel(root, {.inventory = fleet->assets.inventory});
        panel.presenter.Model().Set(mothership);
    });
}

}  // namespace px::presentation::ship_detail
