/*
 * Times how long an hour of simulated late-game combat takes to compute. LateGameBattleHour builds
 * a LateGameBattle for a given number of extractors and drones, calls Frame 216,000 times with a
 * fixed step, then reads three results off it before destroying it. The battle is made of real
 * controllers joined through shared objects: an inventory, one attacks controller, one target and
 * a scheduler installed for the battle's lifetime. Configs and stats are filled in by small
 * helpers, and construction runs in dependency order before anything is initialized. Setup and
 * teardown are kept off the clock, so the time reported is that of the frames.
 */
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "common/inventory/inventory_item_collection.h"
#include "common/processing_pipelines/processing_pipeline_stat.h"
#include "common/processing_pipelines/processing_pipeline_stat_property.h"
#include "core/random/random.h"
#include "core/runtime.h"
#include "core/rx/property.h"
#include "core/tasks/scheduler.h"
#include "game/domain/anomalies/weakspot_controller.h"
#include "game/domain/attack_types/explosion_attack_type_controller.h"
#include "game/domain/attack_types/pebble_attack_type_controller.h"
#include "game/domain/attacks/attacks_controller.h"
#include "game/domain/damage_statistics/damage_stat_provider.h"
#include "game/domain/drones/attacker_drone_collection_controller.h"
#include "game/domain/extractors/extractor_collection_controller.h"
#include "game/domain/ids/attacker_ids.h"
#include "game/domain/ids/building_ids.h"
#include "game/domain/ids/item_ids.h"
#include "game/domain/ids/world_positions.h"
#include "game/domain/level_upgrades/level_upgrade.h"
#include "game/domain/level_upgrades/level_upgrade_config.h"
#include "game/domain/levels/level_controller.h"
#include "game/domain/ships/asteroid_drill_building.h"
#include "game/domain/ships/attack_building.h"
#include "game/domain/ships/kinetic_striker_building.h"
#include "game/domain/ships/passive_buildings.h"
#include "game/domain/ships/rocket_hub_building.h"
#include "game/domain/ships/sanctuary_building.h"
#include "game/domain/target/morvantis_controller.h"
#include "sdk/crash_reports/crash_reporter.h"

namespace {

using namespace px;
using ids::AttackerIds;
using ids::BuildingIds;
using ids::ItemIds;

// Each call makes a new, separate stat, so two constructor arguments written as Stat<float>()
// never share modifiers. Where two objects must see the same stat, as the extractors and the
// sanctuary do, one pointer has to be kept and passed to both.
template <typename T>
std::shared_ptr<processing_pipelines::ProcessingPipelineStat<T>> Stat() {
    return std::make_shared<processing_pipelines::ProcessingPipelineStat<T>>();
}
// Wraps a base value around a stat of its own that nobody else can reach, which makes it right for
// inputs that no upgrade here should change. With no argument the base is T(), zero for the
// numeric types.
template <typename T>
std::shared_ptr<processing_pipelines::ProcessingPipelineStatProperty<T>> StatProperty(T base = T()) {
    return std::make_shared<processing_pipelines::ProcessingPipelineStatProperty<T>>("stat", Stat<T>(), base);
}

// Indexes into the tables built below: ShipConfig fills tiers 0 to 25, so this has to stay within
// that range.
constexpr int32_t Tier = 20;
// Picks row 8 of PrestigeTable, whose second number is 2^7 = 128. The two fixed multipliers in
// LateGameBattle hold the same 128 and have to be changed along with this.
constexpr int32_t PrestigeLevel = 8;
// Both the level the battle starts on and the pivot of the health curve, so moving it leaves the
// starting health the same. It has to lie within the levels 1 to 400 that the constructor builds.
constexpr int FirstLevel = 150;

// Tier n costs ever more; the price is never paid here, only the tier read.
template <class Config>
std::shared_ptr<Config> ShipConfig(std::string_view id) {
    auto config = std::make_shared<Config>();
    config->id = std::string(id);
    // Gives 26 rows, one for each tier from 0 to 25, with the exponent running from 6 to 31. Tier
    // 20 therefore has rows on both sides of it.
    for (int tier = 0; tier <= 25; ++tier) config->tierUpShardCosts.push_back({"shards", BigDouble(1.0, 6 + tier)});
    return config;
}

// Eleven prestige rows, each doubling the damage.
prestige::PrestigeBuildingConfig PrestigeTable(std::string_view id) {
    // Row 0 is a default row, put there so that a prestige level can be used directly as an index.
    prestige::PrestigeBuildingConfig table{std::string(id), {{}}};
    // Row 1 holds 3 and 1, row 2 holds 9 and 2, and row 8 holds 6561 and 128. The second number
    // starts from 1 at level 1, hence the level - 1 in its exponent.
    for (int level = 1; level <= 10; ++level)
        table.levelConfigs.push_back({BigDouble(std::pow(3.0, level)), BigDouble(std::pow(2.0, level - 1))});
    return table;
}

// std::weak_ptr has no operator==, so the property that holds the target needs this comparison
// supplied.
struct TargetEquals {
    bool operator()(const std::weak_ptr<target::IMorvantisController>& a,
                    const std::weak_ptr<target::IMorvantisController>& b) const {
        // Compares ownership instead of locking: two pointers are equal when neither orders before
        // the other. Two empty ones are equal, and a pointer to a destroyed target still differs
        // from an empty one, which comparing the results of lock() would miss.
        return !a.owner_before(b) && !b.owner_before(a);
    }
};

// The battle of a late game, as the composition root wires it but without views: the ten ships at tier 20 and
// prestige 8 (the sanctuary tripling the extractors' damage), `attackers` extractors and as many drones, their
// anomalies, pebbles and explosions, the damage statistics and a target whose levels last about half a minute each.
class LateGameBattle {
public:
    // Works in three stages: stock the inventory, construct the controllers so that each finds its
    // dependencies already made, then initialize them. The members start as null pointers, so
    // moving a construction above one it takes as an argument would pass null.
    explicit LateGameBattle(int attackers) {
        // Stocked before any controller exists, so the counts are in place whether a controller
        // reads them when constructed or when initialized.
        inventory_->Add<int32_t>(ItemIds::Match::Extractors, attackers);
        inventory_->Add<int32_t>(ItemIds::Match::AttackerDrones, attackers);
        // One crew type for each of the six ships that fire, 12 of each. The three guns in
        // BuildShips name theirs through unitInventoryItemId.
        for (const auto crew : {ItemIds::Match::LaserGunner, ItemIds::Match::SolarMirrorGlazier,
                                ItemIds::Match::AntiMatterReactorTechnician, ItemIds::Match::KineticStrikerReloader,
                                ItemIds::Match::AsteroidDrillDriller, ItemIds::Match::RocketHubEngineer})
            inventory_->Add<int32_t>(crew, 12);

        // The attacks controller needs a target and the target needs the attacks controller. The
        // circle is broken by passing late_, which is still empty here and is filled once target_
        // exists. The pointer made here shares ownership with late_ and exposes it as read-only.
        attacks_ = std::make_shared<attacks::AttacksController>(
            std::shared_ptr<const attacks::AttacksController::TargetProperty>(late_, late_.get()));
        // Lists every attacker id, so that no source of damage is left out of the statistics.
        damage_statistics::DamageStatConfig statConfig;
        for (const std::string_view id : AttackerIds::All) statConfig.damageStats.push_back({std::string(id), ""});
        stats_ = std::make_shared<damage_statistics::DamageStatProvider>(std::move(statConfig), attacks_);

        // Starts with one default entry for index 0, so that level n sits at index n. The loop
        // brings the size to 401.
        std::vector<levels::LevelConfig> levels(1);
        for (int level = 1; level <= 400; ++level) {
            levels::LevelConfig config;
            // Health grows by 8% a level around FirstLevel: level 150 has the base value itself,
            // level 160 about 2.16 times it and level 140 about 0.46 times it. The power goes
            // negative below level 150, which only makes the factor smaller than one.
            config.morvantisHealth = BigDouble(4.0, 19) * BigDouble(std::pow(1.08, level - FirstLevel));
            config.startScale = 1;
            config.targetScale = 0.6f;
            config.tapDamageModifierMode = processing_pipelines::Mode::Multiply;
            config.tapDamageModifierValue = BigDouble(0.1);
            levels.push_back(std::move(config));
        }
        // Takes over the table by move, so levels is not to be read after this. The target is
        // built from this controller and has to come after it.
        levels_ = std::make_shared<levels::LevelController>(
            std::make_shared<levels::LevelConfigCollection>(std::move(levels)), inventory_, FirstLevel);
        target_ =
            std::make_shared<target::MorvantisController>(inventory_, Stat<BigDouble>(), Stat<BigDouble>(), levels_,
                                                          attacks_, stats_, canDealDamage_, BigDouble::Zero());
        // Closes the circle opened at attacks_. It has to happen before the initialization below
        // and the first Frame, since until now the attacks controller could only see an empty
        // target.
        late_->Set(target_);

        // Receives the drone hub's multiplier, and is itself handed to the pebbles, explosions and
        // drones, so it is built ahead of all three.
        weakspots_ = std::make_shared<anomalies::WeakspotController>(
            anomalies::WeakspotConfig{.baseDamage = BigDouble(2.0, 15), .weakspotBaseLifetimeRange = {3, 6}}, target_,
            attacks_, StatProperty<BigDouble>(BigDouble::Zero()), Stat<float>(), Stat<BigDouble>(), Stat<BigDouble>(),
            StatProperty<float>(0.2f), Stat<BigDouble>(), StatProperty<float>(0.5f), droneHubMultiplier_);
        pebbles_ = std::make_shared<attack_types::PebbleAttackTypeController>(
            attacks_, weakspots_, target_,
            attack_types::PebbleStats{.splitChance = Stat<float>(),
                                      .explosionChance = Stat<float>(),
                                      .explosionDamage = Stat<BigDouble>(),
                                      .maxSplitCount = Stat<int32_t>(),
                                      .explosionSplitAmountRequired = Stat<int32_t>(),
                                      .anomalyCountSplitChanceBonus = Stat<float>(),
                                      .splitDamage = Stat<BigDouble>()});
        explosions_ = std::make_shared<attack_types::ExplosionAttackTypeController>(weakspots_, attacks_, Stat<float>(),
                                                                                    Stat<float>());

        // At 2 ticks a second each, 100 extractors are configured for 200 damage ticks a second.
        // This load grows directly with the benchmark's argument.
        auto extractorConfig = std::make_shared<extractors::ExtractorConfig>();
        extractorConfig->id = std::string(AttackerIds::OrbitingAttacker);
        extractorConfig->orbitRadiusRange = {3.5f, 6};
        extractorConfig->orbitSpeed = 0.4f;
        extractorConfig->damagePerTick = BigDouble(3.0, 14);
        extractorConfig->damageTicksPerSecond = 2;
        extractorConfig->attackTravelSpeed = 12;
        // The damage property is spelled out instead of made by StatProperty because it must wrap
        // extractorDamage_, the stat that the sanctuary is also given. A private stat here would
        // cut the extractors off from the tripling.
        extractors_ = std::make_shared<extractors::ExtractorCollectionController>(
            extractorConfig, attacks_, inventory_,
            extractors::ExtractorStats{
                std::make_shared<processing_pipelines::ProcessingPipelineStatProperty<BigDouble>>(
                    "ExtractorDamage", extractorDamage_, BigDouble::Zero()),
                StatProperty<float>(0)},
            missionControlMultiplier_, crashes_);

        // The drones take weakspots_ as well as the target because their attacks spawn anomalies,
        // one per attack by this config. More drones therefore also mean more work for the
        // weakspot controller.
        auto droneConfig = std::make_shared<drones::AttackerDroneConfig>();
        droneConfig->id = std::string(AttackerIds::AttackerDrone);
        droneConfig->movementSpeed = 0.08f;
        droneConfig->anomalySpawnsPerAttackDuration = 1;
        droneConfig->attackCooldownSeconds = 20;
        droneConfig->attackDurationSeconds = 2;
        droneConfig->attackTravelSpeed = 10;
        droneConfig->flyToOrbitMovementSpeed = 2;
        droneConfig->flyToOrbitCurveStrength = 0.3f;
        drones_ = std::make_shared<drones::AttackerDroneCollectionController>(
            droneConfig, inventory_, target_, weakspots_,
            drones::AttackerDroneStats{StatProperty<float>(0), StatProperty<float>(0), StatProperty<float>(0)},
            crashes_);

        // Needs attacks_ and, for the rocket hub, target_, so it cannot move above them. It
        // initializes the ships that fire and the sanctuary itself, which puts them ahead of the
        // controllers below.
        BuildShips();

        // The statistics and the target come up before the weakspots, and the weakspots before the
        // pebbles, explosions and drones that were constructed with them. The destructor runs this
        // list backwards.
        stats_->Initialize();
        target_->Initialize();
        levels_->LateInitialize();
        weakspots_->Initialize();
        pebbles_->Initialize();
        explosions_->Initialize();
        extractors_->Initialize();
        drones_->Initialize();
    }

    // Disposes in the body, before any member is destroyed, so the scheduler and the runtime scope
    // are still there for whatever the controllers cancel. Controllers go first in the reverse of
    // their initialization, and the ships, initialized earliest, go last.
    ~LateGameBattle() {
        drones_->Dispose();
        extractors_->Dispose();
        explosions_->Dispose();
        pebbles_->Dispose();
        weakspots_->Dispose();
        target_->Dispose();
        stats_->Dispose();
        sanctuary_->Dispose();
        rocketHub_->Dispose();
        striker_->Dispose();
        drill_->Dispose();
        for (auto& ship : attackShips_) ship->Dispose();
    }

    // One frame of dt seconds in the game's tick order, then the frame clock's waits (the anomalies' lifetimes).
    void Frame(float dt) {
        // Attacks advance before the ships, extractors and drones act, so an attack launched
        // during this call gets its first attacks_ tick in the next one.
        attacks_->Tick(dt);
        stats_->Tick(dt);
        target_->Tick(dt);
        rocketHub_->Tick(dt);
        striker_->Tick(dt);
        drill_->Tick(dt);
        for (auto& ship : attackShips_) ship->Tick(dt);
        extractors_->Tick(dt);
        drones_->Tick(dt);
        // The counter is raised before use, so the first frame is number 1. Scaled and unscaled
        // time are equal because the battle runs at normal speed throughout.
        scheduler_.BeginFrame({.frameCount = ++frames_, .deltaTime = dt, .unscaledDeltaTime = dt});
        // Resumes waiting tasks after all ticks are done. Leaving it out would keep the anomalies'
        // lifetimes from ever running down, and their number would no longer reflect a real
        // battle.
        scheduler_.RunPoint(tasks::FramePoint::Update);
    }

    int Level() const { return levels_->CurrentLevel().Value(); }
    size_t Anomalies() const { return weakspots_->ActiveWeakspots().Count(); }
    double DamagePerSecond() const { return damage_statistics::GetTotalDamagePerSecond(*stats_).Value().ToDouble(); }

private:
    // Each ship gets its config, prestige table and an empty list of level upgrades, so its
    // strength comes from tier, prestige, crew and the base stats given here.
    void BuildShips() {
        auto rocket = ShipConfig<ships::RocketHubBuildingConfig>(BuildingIds::RocketHubBuilding);
        rocket->damagePerTick = BigDouble(6.0, 15);
        // Half a tick a second is one tick every two seconds.
        rocket->ticksPerSecond = 0.5f;
        rocket->attackTravelSpeed = 8;
        rocket->engineerDamageAdditiveBonus = 2;
        rocketHub_ = std::make_shared<ships::RocketHubBuilding>(
            rocket, PrestigeTable(rocket->id), inventory_, attacks_, std::vector<ships::LevelUpgradePtr>{},
            ships::RocketHubBuilding::Stats{StatProperty<BigDouble>(BigDouble::Zero()), StatProperty<float>(0),
                                            StatProperty<float>(0.15f), StatProperty<BigDouble>(BigDouble(2.0, 15)),
                                            StatProperty<int32_t>(3), StatProperty<BigDouble>(BigDouble(1.0, 14))},
            target_, Tier, PrestigeLevel);
        rocketHub_->Initialize();

        auto striker = ShipConfig<ships::KineticStrikerBuildingConfig>(BuildingIds::KineticStrikerBuilding);
        striker->damagePerRod = BigDouble(2.0, 15);
        striker->attackDurationSeconds = 1;
        striker->attackTravelSpeed = 14;
        striker->reloadTimeSeconds = 2;
        striker->reloaderDamageAdditiveBonus = 1.5f;
        striker_ = std::make_shared<ships::KineticStrikerBuilding>(
            striker, PrestigeTable(striker->id), inventory_, attacks_,
            ships::KineticStrikerBuilding::Stats{StatProperty<BigDouble>(BigDouble::Zero()), StatProperty<float>(0),
                                                 StatProperty<float>(0)},
            std::vector<ships::LevelUpgradePtr>{}, Tier, PrestigeLevel);
        striker_->Initialize();

        auto drill = ShipConfig<ships::AsteroidDrillBuildingConfig>(BuildingIds::AsteroidDrillBuilding);
        drill->damagePerTick = BigDouble(8.0, 14);
        // Twelve ticks over a 3 second attack is a base rate of 4 a second, ahead of any driller
        // bonus.
        drill->ticksPerAttackDuration = 12;
        drill->attackDurationSeconds = 3;
        drill->cooldownDurationSeconds = 2;
        drill->attackTravelSpeed = 10;
        drill->drillerTicksPerAttackDurationBonus = 1;
        drill_ = std::make_shared<ships::AsteroidDrillBuilding>(
            drill, PrestigeTable(drill->id), inventory_, attacks_,
            ships::AsteroidDrillBuilding::Stats{StatProperty<BigDouble>(BigDouble::Zero()), StatProperty<int32_t>(0),
                                                StatProperty<float>(0), StatProperty<float>(0)},
            std::vector<ships::LevelUpgradePtr>{}, Tier, PrestigeLevel);
        drill_->Initialize();

        // One row for each ship that shares the AttackBuilding class. The rows below are filled by
        // position, so the order of these fields matters: duration and cooldown are both floats
        // and could be swapped without a compile error.
        struct Gun {
            std::string_view id;
            Vec2 position;
            attacks::AttackType type;
            float duration;
            float cooldown;
            int32_t shots;
            std::string_view crew;
        };
        // The rows differ in density of fire: the laser makes 30 shots in 1.5 s, or 20 a second
        // while firing, against 4 a second for the other two.
        const Gun guns[] = {
            {BuildingIds::LaserBuilding, ids::WorldPositions::LaserBuildingPosition, attacks::AttackType::Laser, 1.5f,
             1.0f, 30, ItemIds::Match::LaserGunner},
            {BuildingIds::SolarMirrorBuilding, ids::WorldPositions::SolarMirrorBuildingPosition,
             attacks::AttackType::None, 2.0f, 3.0f, 8, ItemIds::Match::SolarMirrorGlazier},
            {BuildingIds::AntiMatterReactorBuilding, ids::WorldPositions::AntiMatterReactorPosition,
             attacks::AttackType::Explosion, 0.5f, 4.0f, 2, ItemIds::Match::AntiMatterReactorTechnician},
        };
        for (const Gun& gun : guns) {
            auto config = ShipConfig<ships::AttackBuildingConfig>(gun.id);
            config->attackDuration = gun.duration;
            config->cooldownDuration = gun.cooldown;
            config->attacksPerAttackDuration = gun.shots;
            // The same for all three guns although their shot counts run from 2 to 30; only what
            // Gun holds sets them apart.
            config->damagePerAttackDuration = BigDouble(1.0, 16);
            config->attackType = gun.type;
            config->attackTravelSpeed = 16;
            config->unitInventoryItemId = std::string(gun.crew);
            config->unitAdditiveBonus = BigDouble(2.0);
            config->unitAdditiveBonusType = ships::AttackBuildingConfig::UnitBonusType::BaseDamage;
            auto ship = std::make_shared<ships::AttackBuilding>(
                config, PrestigeTable(gun.id), inventory_, std::vector<ships::LevelUpgradePtr>{}, attacks_,
                ships::AttackBuilding::Stats{StatProperty<BigDouble>(BigDouble::Zero()), StatProperty<int32_t>(0),
                                             StatProperty<float>(0), StatProperty<float>(0)},
                gun.position, Vec2(0, -1), Tier, PrestigeLevel);
            ship->Initialize();
            attackShips_.push_back(std::move(ship));
        }

        // The ships that do not fire. The mothership's and the drone hub's prestige multipliers are the battle's
        // fixed ones above; the sanctuary boosts the extractors.
        AddPlainShip<ships::MissionControlBuilding, ships::MissionControlConfig>(BuildingIds::MissionControlBuilding);
        AddPlainShip<ships::DroneHubBuilding, ships::DroneHubBuildingConfig>(BuildingIds::DroneHubBuilding);
        AddPlainShip<ships::ResearchBuilding, ships::ResearchBuildingConfig>(BuildingIds::ResearchBuilding);

        // An upgrade with two levels: the first is empty and the second multiplies the stat by 3.
        // The costs are sized to 2 to match.
        auto boost = std::make_shared<level_upgrades::ProcessingPipelineLevelUpgradeConfig>();
        boost->id = std::string(ships::SanctuaryBuilding::DefaultUpgradeId);
        boost->levelUpCosts.resize(2);
        boost->levels = {{}, {{{"ExtractorDamage", BigDouble(3.0), processing_pipelines::Mode::Multiply}}}};
        const ships::LevelUpgradePtr upgrade = std::make_shared<level_upgrades::ProcessingPipelineLevelUpgrade>(
            boost, nullptr, inventory_, level_upgrades::StatsById{}, Stat<BigDouble>(), 1);
        // Joins the upgrade to the extractors: the map ties the name "ExtractorDamage" to
        // extractorDamage_, the stat inside the extractors' damage property. The name has to match
        // the one in boost->levels exactly, as it is the only link between the modifier and the
        // stat.
        sanctuary_ = std::make_shared<ships::SanctuaryBuilding>(
            ShipConfig<ships::SanctuaryBuildingConfig>(BuildingIds::SanctuaryBuilding),
            PrestigeTable(BuildingIds::SanctuaryBuilding), inventory_, std::vector<ships::LevelUpgradePtr>{},
            std::vector<ships::LevelUpgradePtr>{upgrade},
            level_upgrades::StatsById{{"ExtractorDamage", extractorDamage_}}, Tier, PrestigeLevel,
            ships::SanctuaryBuilding::DefaultUpgradeId);
        sanctuary_->Initialize();
    }

    // Ship has to derive from ships::Building and take these six constructor arguments; Config has
    // to have the id and tierUpShardCosts that ShipConfig fills.
    template <class Ship, class Config>
    void AddPlainShip(std::string_view id) {
        passiveShips_.push_back(std::make_shared<Ship>(ShipConfig<Config>(id), PrestigeTable(id), inventory_,
                                                       std::vector<ships::LevelUpgradePtr>{}, Tier, PrestigeLevel));
    }

    // Installed first and torn down last: the ships and anomalies reach the scheduler while they live.
    Random random_{11};
    tasks::Scheduler scheduler_;
    // Holds the addresses of the two members above, so it has to be declared after them. It is
    // then destroyed before them, and the runtime never points at a dead scheduler. The random
    // source has a fixed seed, so runs with the same argument start from the same state.
    RuntimeScope runtime_{{.scheduler = &scheduler_, .random = &random_}};
    int64_t frames_ = 0;

    std::shared_ptr<inventory::InventoryItemCollection> inventory_ =
        std::make_shared<inventory::InventoryItemCollection>();
    // Holds the target weakly: target_ keeps attacks_, and attacks_ keeps this property, so a
    // strong pointer could close a cycle that never frees.
    std::shared_ptr<rx::Property<std::weak_ptr<target::IMorvantisController>, TargetEquals>> late_ =
        std::make_shared<rx::Property<std::weak_ptr<target::IMorvantisController>, TargetEquals>>();
    std::shared_ptr<crash_reports::ICrashReporter> crashes_ = std::make_shared<crash_reports::LocalCrashReporter>();
    rx::Property<bool> canDealDamage_{true};
    // Stands in for the drone hub's prestige result: 2^(8 - 1) = 128, the value in row 8 of
    // PrestigeTable.
    rx::Property<BigDouble> droneHubMultiplier_{BigDouble(128.0)};
    rx::Property<BigDouble> missionControlMultiplier_{BigDouble(128.0)};
    // Shared on purpose between the extractors, which read their damage through it, and the
    // sanctuary, which modifies it. It is made here so that it exists before either.
    std::shared_ptr<processing_pipelines::ProcessingPipelineStat<BigDouble>> extractorDamage_ = Stat<BigDouble>();
    std::shared_ptr<attacks::AttacksController> attacks_;
    std::shared_ptr<damage_statistics::DamageStatProvider> stats_;
    std::shared_ptr<levels::LevelController> levels_;
    std::shared_ptr<target::MorvantisController> target_;
    std::shared_ptr<anomalies::WeakspotController> weakspots_;
    std::shared_ptr<attack_types::PebbleAttackTypeController> pebbles_;
    std::shared_ptr<attack_types::ExplosionAttackTypeController> explosions_;
    std::shared_ptr<extractors::ExtractorCollectionController> extractors_;
    std::shared_ptr<drones::AttackerDroneCollectionController> drones_;
    std::shared_ptr<ships::RocketHubBuilding> rocketHub_;
    std::shared_ptr<ships::KineticStrikerBuilding> striker_;
    std::shared_ptr<ships::AsteroidDrillBuilding> drill_;
    std::vector<std::shared_ptr<ships::AttackBuilding>> attackShips_;
    std::vector<std::shared_ptr<ships::Building>> passiveShips_;
    std::shared_ptr<ships::SanctuaryBuilding> sanctuary_;
};

// The budget: an hour of the battle, at 60 frames a second of simulated time, in at most 10 s of wall time. The
// argument is the number of extractors and of drones, so that the cost's growth with them shows.
void LateGameBattleHour(benchmark::State& state) {
    constexpr float dt = 1.0f / 60;
    // 216,000 frames. The step is fixed instead of measured, so a slow machine simulates the same
    // hour and only takes longer over it.
    constexpr int frames = 60 * 3600;
    const int attackers = static_cast<int>(state.range(0));
    int levelsCleared = 0;
    double damagePerSecond = 0;
    size_t anomalies = 0;
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        // Kept on the heap so that it can be destroyed at a chosen moment. As a local object it
        // would be torn down at the end of the loop body, after the timer has resumed.
        auto battle = std::make_unique<LateGameBattle>(attackers);
        state.ResumeTiming();
        for (int frame = 0; frame < frames; ++frame) battle->Frame(dt);
        state.PauseTiming();
        // The results are copied out here because the battle is gone by the time the counters are
        // set.
        levelsCleared = battle->Level() - FirstLevel;
        damagePerSecond = battle->DamagePerSecond();
        anomalies = battle->Anomalies();
        battle.reset();
        // Pairs with the pause above, since the library expects the timer to be running when an
        // iteration ends.
        state.ResumeTiming();
    }
    // Shown beside the time as a check that the battle is really being fought: a fast run that
    // clears no levels or deals no damage would not be comparable.
    state.counters["levels"] = levelsCleared;
    state.counters["dps"] = damagePerSecond;
    state.counters["anomalies"] = static_cast<double>(anomalies);
}
// One iteration is already a full hour of battle, so the library is kept from repeating it to
// gather samples. Real time is used because the budget is stated in wall time.
BENCHMARK(LateGameBattleHour)->Arg(10)->Arg(50)->Arg(100)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
