/*
 * Creates the ships from their configs, the save and the stat properties, and binds each one as an
 * IBuilding under its id. A few lambdas carry the repeated work of gathering shared arguments,
 * fetching typed stats and building ships whose constructors look alike; the remaining ships are
 * written out in blocks. Once the ships are bound they are collected into one map by id, which
 * then links the level upgrades to their owners and feeds the detail pop-up and the analytics
 * listener. The configs, upgrades, stats, inventory and attacks controller have to be in the
 * container beforehand.
 */
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/inventory/inventory_item_collection.h"
#include "common/processing_pipelines/processing_pipeline_stat_property.h"
#include "common/scene_management/scene_loader.h"
#include "game/bootstrapping/bootstrap_project.h"
#include "game/domain/attacks/attacks_controller.h"
#include "game/domain/ids/building_ids.h"
#include "game/domain/ids/processing_pipeline_ids.h"
#include "game/domain/ids/world_positions.h"
#include "game/domain/level_upgrades/level_upgrade.h"
#include "game/domain/prestige/prestige_config.h"
#include "game/domain/ships/asteroid_drill_building.h"
#include "game/domain/ships/attack_building.h"
#include "game/domain/ships/building.h"
#include "game/domain/ships/building_analytics_listener.h"
#include "game/domain/ships/building_config.h"
#include "game/domain/ships/building_detail_pop_up_presentation_controller.h"
#include "game/domain/ships/kinetic_striker_building.h"
#include "game/domain/ships/passive_buildings.h"
#include "game/domain/ships/rocket_hub_building.h"
#include "game/domain/ships/sanctuary_building.h"
#include "game/domain/target/morvantis_controller.h"
#include "sdk/analytics/analytics_service.h"

namespace px::game {

namespace {

using ids::BuildingIds;
using ids::ProcessingPipelineIds;
using ids::WorldPositions;
using level_upgrades::LevelUpgradePtr;

// The binding key of the scene loader that the detail pop-up is given.
constexpr std::string_view ShipDetailPopUpScene = "s_ShipDetailPopUp";

// A ship without an entry counts as 0, so a save that has never recorded a ship's tier yields tier
// 0. The id is copied into a std::string because the map's default comparison can't search by
// string_view.
int32_t SavedValue(const std::map<std::string, int32_t>& saved, std::string_view id) {
    const auto found = saved.find(std::string(id));
    return found == saved.end() ? 0 : found->second;
}

// The upgrades among `all` whose id is listed, in the order of `all`.
std::vector<LevelUpgradePtr> UpgradesListed(const InsertionOrderedMap<std::string, LevelUpgradePtr>& all,
                                            const std::vector<std::string>& listed) {
    // Ids in `listed` that match no upgrade are dropped silently, and an id listed twice still
    // gives one upgrade. With a, b, c in `all` and c, a, x listed, the result is a, c.
    std::vector<LevelUpgradePtr> upgrades;
    for (const auto& [id, upgrade] : all) {
        if (std::ranges::find(listed, id) != listed.end()) upgrades.push_back(upgrade);
    }
    return upgrades;
}

}  // namespace

// The order of the steps matters: the ships take their upgrades first, the map needs all ships
// bound, and the upgrades are linked back to the ships through that map.
void BootstrapProjectInternal::InstallBuildings() {
    using namespace ships;
    const auto prestige = Get<prestige::PrestigeConfig>();
    const auto inventory = Get<inventory::IInventoryItemCollection>();
    const auto attacks = Get<attacks::IAttacksController>();
    const levels::LevelSaveData& saved = *saveData_->levelSaveData;
    // Used twice: to pick the upgrades listed by each ship, and near the end to link them to the
    // ship that owns them.
    const auto upgrades = GetAllWithId<std::string, level_upgrades::ILevelUpgrade>();
    // The first argument only carries the value type, so that T can be deduced in a plain call:
    // property(Big, id) looks up a ProcessingPipelineStatProperty<BigDouble>. The type has to be
    // the one the stat was bound with, since it is part of the lookup.
    const auto property = [this]<typename T>(std::type_identity<T>, const std::string& id) {
        return Get<processing_pipelines::ProcessingPipelineStatProperty<T>>(BindingKey(id));
    };
    constexpr std::type_identity<float> Float;
    constexpr std::type_identity<int32_t> Int;
    constexpr std::type_identity<BigDouble> Big;

    // What every ship takes besides its own arguments.
    struct Common {
        // Held by value, so that each ship's constructor call can move the config and the upgrades
        // out of its own Common.
        prestige::PrestigeBuildingConfig prestige;
        std::vector<LevelUpgradePtr> upgrades;
        int32_t tier;
        int32_t prestigeLevel;
    };
    const auto common = [&](const BuildingConfig& config) {
        // Every ship needs a prestige config under its own id, because this lookup offers no
        // default, whereas a missing tier or prestige level falls back to 0.
        return Common{.prestige = prestige->BuildingPrestigeConfigs().at(config.id),
                      .upgrades = UpgradesListed(upgrades, config.levelUpgradeIds),
                      .tier = SavedValue(saved.buildingTiers, config.id),
                      .prestigeLevel = SavedValue(saved.buildingPrestigeLevels, config.id)};
    };
    const auto bind = [this]<typename Ship>(std::string_view id, std::shared_ptr<Ship> ship) {
        // The ships are registered under the interface, not their own class, so they have to be
        // fetched as IBuilding with the id.
        Bind<IBuilding>(std::move(ship), BindingKey(id));
    };
    // For ships that take nothing beyond the shared arguments. Ship appears in no parameter and so
    // can't be deduced, which is why the calls spell out operator()<Ship>; Config is deduced from
    // the type_identity.
    const auto passive = [&]<typename Ship, typename Config>(std::string_view id, std::type_identity<Config>) {
        const auto config = Get<Config>(BindingKey(id));
        Common with = common(*config);
        bind(id, std::make_shared<Ship>(config, std::move(with.prestige), inventory, std::move(with.upgrades),
                                        with.tier, with.prestigeLevel));
    };
    // Derives the ids of its four stats from the building id, so another ship of this kind needs a
    // config and stat properties under the matching ids, but no new code here.
    const auto attackShip = [&](std::string_view id, Vec2 position, Vec2 attackOffset) {
        const auto config = Get<AttackBuildingConfig>(BindingKey(id));
        Common with = common(*config);
        bind(
            id,
            std::make_shared<AttackBuilding>(
                config, std::move(with.prestige), inventory, std::move(with.upgrades), attacks,
                AttackBuilding::Stats{
                    .damagePerAttack = property(Big, ProcessingPipelineIds::GetAttackBuildingDamagePerAttackId(id)),
                    .attacksPerAttackDuration =
                        property(Int, ProcessingPipelineIds::GetAttackBuildingAttacksPerAttackDurationId(id)),
                    .attackDuration = property(Float, ProcessingPipelineIds::GetAttackBuildingAttackDurationId(id)),
                    .cooldownDuration = property(Float, ProcessingPipelineIds::GetAttackBuildingCooldownDurationId(id)),
                },
                position, attackOffset, with.tier, with.prestigeLevel));
    };

    passive.operator()<MissionControlBuilding>(BuildingIds::MissionControlBuilding,
                                               std::type_identity<MissionControlConfig>());
    passive.operator()<DroneHubBuilding>(BuildingIds::DroneHubBuilding, std::type_identity<DroneHubBuildingConfig>());
    {
        const auto config = Get<SanctuaryBuildingConfig>(BindingKey(BuildingIds::SanctuaryBuilding));
        Common with = common(*config);
        // A copy of the stats bound up to this point; a stat bound later would not be in it.
        level_upgrades::StatsById stats;
        for (const auto& [id, stat] : GetAllWithId<std::string, processing_pipelines::IProcessingPipelineStat>()) {
            stats.emplace(id, stat);
        }
        // Takes two selections from the same upgrades: those in levelUpgradeIds, as for the other
        // ships, and those in sanctuaryUpgradeIds. When the save holds no selected upgrade, an
        // empty id is passed.
        bind(BuildingIds::SanctuaryBuilding,
             std::make_shared<SanctuaryBuilding>(config, std::move(with.prestige), inventory, std::move(with.upgrades),
                                                 UpgradesListed(upgrades, config->sanctuaryUpgradeIds),
                                                 std::move(stats), with.tier, with.prestigeLevel,
                                                 saved.selectedSanctuaryUpgradeId.value_or("")));
    }
    passive.operator()<ResearchBuilding>(BuildingIds::ResearchBuilding, std::type_identity<ResearchBuildingConfig>());
    {
        // Besides its stats this ship needs the Morvantis controller, which must be bound before
        // this method runs. The constructor takes the upgrades ahead of the stats, while the next
        // two ships take them after.
        const auto config = Get<RocketHubBuildingConfig>(BindingKey(BuildingIds::RocketHubBuilding));
        Common with = common(*config);
        bind(BuildingIds::RocketHubBuilding,
             std::make_shared<RocketHubBuilding>(
                 config, std::move(with.prestige), inventory, attacks, std::move(with.upgrades),
                 RocketHubBuilding::Stats{
                     .damage = property(Big, std::string(ProcessingPipelineIds::RocketHubDamage)),
                     .ticksPerSecond = property(Float, std::string(ProcessingPipelineIds::RocketHubTicksPerSecond)),
                     .doubleExplosionChance =
                         property(Float, std::string(ProcessingPipelineIds::RocketDoubleExplosionChance)),
                     .doubleExplosionDamage =
                         property(Big, std::string(ProcessingPipelineIds::RocketDoubleExplosionDamage)),
                     .onHitPebbleCount = property(Int, std::string(ProcessingPipelineIds::RocketOnHitPebbleCount)),
                     .onHitPebbleDamage = property(Big, std::string(ProcessingPipelineIds::RocketOnHitPebbleDamage)),
                 },
                 Get<target::IMorvantisController>(), with.tier, with.prestigeLevel));
    }
    {
        // Has no position argument, unlike the ships built by attackShip, and its stat ids are
        // fixed constants instead of being derived from the building id.
        const auto config = Get<KineticStrikerBuildingConfig>(BindingKey(BuildingIds::KineticStrikerBuilding));
        Common with = common(*config);
        bind(
            BuildingIds::KineticStrikerBuilding,
            std::make_shared<KineticStrikerBuilding>(
                config, std::move(with.prestige), inventory, attacks,
                KineticStrikerBuilding::Stats{
                    .damage = property(Big, std::string(ProcessingPipelineIds::KineticStrikerDamage)),
                    .attackDuration = property(Float, std::string(ProcessingPipelineIds::KineticStrikerAttackDuration)),
                    .reloadTime = property(Float, std::string(ProcessingPipelineIds::KineticStrikerReloadTime)),
                },
                std::move(with.upgrades), with.tier, with.prestigeLevel));
    }
    {
        // The tick stat is a whole number per attack duration, read as Int; the rocket hub's ticks
        // per second are read as Float. Swapping the type would ask the container for a different
        // property.
        const auto config = Get<AsteroidDrillBuildingConfig>(BindingKey(BuildingIds::AsteroidDrillBuilding));
        Common with = common(*config);
        bind(BuildingIds::AsteroidDrillBuilding,
             std::make_shared<AsteroidDrillBuilding>(
                 config, std::move(with.prestige), inventory, attacks,
                 AsteroidDrillBuilding::Stats{
                     .damage = property(Big, std::string(ProcessingPipelineIds::AsteroidDrillDamage)),
                     .ticksPerAttackDuration =
                         property(Int, std::string(ProcessingPipelineIds::AsteroidDrillTicksPerAttackDuration)),
                     .attackDuration = property(Float, std::string(ProcessingPipelineIds::AsteroidDrillAttackDuration)),
                     .cooldownDuration =
                         property(Float, std::string(ProcessingPipelineIds::AsteroidDrillCooldownDuration)),
                 },
                 std::move(with.upgrades), with.tier, with.prestigeLevel));
    }
    // Position and attack offset are supplied here and not read from the config. The first two
    // ships use a zero offset.
    attackShip(BuildingIds::SolarMirrorBuilding, WorldPositions::SolarMirrorBuildingPosition, Vec2(0.0f, 0.0f));
    attackShip(BuildingIds::AntiMatterReactorBuilding, WorldPositions::AntiMatterReactorPosition, Vec2(0.0f, 0.0f));
    attackShip(BuildingIds::LaserBuilding, WorldPositions::LaserBuildingPosition,
               WorldPositions::LaserBuildingAttackOffset);

    // Has to follow the last ship, because it gathers the IBuilding bindings that exist at this
    // moment. A ship bound further down would be absent from the map and from everything built on
    // it.
    auto buildings = std::make_shared<BuildingsById>();
    for (const auto& [id, building] : GetAllWithId<std::string, IBuilding>()) buildings->TryAdd(id, building);
    Bind<BuildingsById>(buildings);

    const auto shipConfigs = GetAllOfType<BuildingConfig>().ToVector();
    for (const auto& [id, upgrade] : upgrades) {
        // Other implementations of ILevelUpgrade have no prestige link to set and are skipped.
        if (auto linked = std::dynamic_pointer_cast<level_upgrades::LevelUpgrade>(upgrade)) {
            // The upgrades had to exist before the ships that receive them, so the ship's prestige
            // level can only be connected now. The owner is found from the ship configs, and its
            // id must be a key of the map.
            linked->BindShipPrestigeLevel(buildings->At(UpgradeOwnerId(shipConfigs, id))->PrestigeLevel());
        }
    }

    Bind<IBuildingDetailPopUpPresentationController>(std::make_shared<BuildingDetailPopUpPresentationController>(
        *buildings, *Get<level_upgrades::UpgradesById>(),
        Get<scene_management::ISceneLoader>(BindingKey(ShipDetailPopUpScene))));
    // Nothing below uses the listener; binding it hands it to the container.
    Bind<BuildingAnalyticsListener>(
        std::make_shared<BuildingAnalyticsListener>(Get<analytics::IAnalyticsService>(), *buildings));
}

}  // namespace px::game
