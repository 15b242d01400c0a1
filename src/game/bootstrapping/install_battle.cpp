/*
 * Binds the fighting part of the composition root in four steps that share their results through
 * the container. InstallLevelAndAttacks provides the level, the attacks and the damage statistics;
 * InstallTarget looks those up to build the target; InstallBattleEffects needs the target and the
 * attacks for weakspots, pebbles, explosions, extractors and drones. InstallLevelUpgradeProviders
 * stands beside them and gathers buildings, upgrades and stats into maps by id. The inventory,
 * buildings and stats are looked up here and not bound, so they have to be there first.
 */
#include <memory>
#include <string>
#include <utility>

#include "common/big_numbers/saveable_big_double.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/processing_pipelines/processing_pipeline_stat.h"
#include "common/processing_pipelines/processing_pipeline_stat_property.h"
#include "common/scene_management/scene.h"
#include "core/rx/property.h"
#include "game/bootstrapping/bootstrap_project.h"
#include "game/domain/anomalies/weakspot_config.h"
#include "game/domain/anomalies/weakspot_controller.h"
#include "game/domain/attack_types/explosion_attack_type_controller.h"
#include "game/domain/attack_types/pebble_attack_type_controller.h"
#include "game/domain/attacks/attacks_controller.h"
#include "game/domain/damage_statistics/damage_stat_config.h"
#include "game/domain/damage_statistics/damage_stat_provider.h"
#include "game/domain/drones/attacker_drone_collection_controller.h"
#include "game/domain/drones/attacker_drone_config.h"
#include "game/domain/extractors/extractor_collection_controller.h"
#include "game/domain/extractors/extractor_config.h"
#include "game/domain/ids/attacker_ids.h"
#include "game/domain/ids/building_ids.h"
#include "game/domain/ids/processing_pipeline_ids.h"
#include "game/domain/level_upgrades/level_upgrade.h"
#include "game/domain/level_upgrades/level_upgrade_level_controller.h"
#include "game/domain/level_upgrades/level_upgrade_level_stat_text_provider.h"
#include "game/domain/level_upgrades/level_upgrade_unlockable_provider.h"
#include "game/domain/levels/level_config.h"
#include "game/domain/levels/level_controller.h"
#include "game/domain/prestige/prestige_config.h"
#include "game/domain/ships/building.h"
#include "game/domain/target/morvantis_controller.h"

namespace px::game {

namespace {

using ids::ProcessingPipelineIds;
using processing_pipelines::ProcessingPipelineStat;
using processing_pipelines::ProcessingPipelineStatProperty;

// The binding key of the scene that stops damage while it is wanted, see InstallTarget.
constexpr std::string_view TalentPageScene = "s_TalentPage";

// The damage multiplier of the ship's prestige row at its current prestige level, kept current.
rx::DerivedProperty<BigDouble> PrestigeDamageMultiplier(const ships::IBuilding& building) {
    // The selector keeps the prestige table it captured here, so only the level is followed
    // afterwards.
    return building.PrestigeLevel().Select([table = building.PrestigeConfig()](int32_t level) {
        // The level is the row index itself: level 0 reads the first row and level 2 the third. A
        // level past the last row makes at() throw std::out_of_range, and so does a negative one,
        // which the cast turns into a huge index.
        return table.levelConfigs.at(static_cast<size_t>(level)).damageMultiplier;
    });
}

}  // namespace

void BootstrapProjectInternal::InstallLevelAndAttacks() {
    const auto inventory = Get<inventory::IInventoryItemCollection>();
    Bind<levels::ILevelController>(std::make_shared<levels::LevelController>(
        Get<levels::LevelConfigCollection>(), inventory, saveData_->levelSaveData->level));
    // The target is bound later; the attacks reach it through the late-bound observable.
    const auto attacks = Bind<attacks::IAttacksController>(
        std::make_shared<attacks::AttacksController>(GetAsReadOnlyReactiveProperty<target::IMorvantisController>()));
    // Built on the attacks controller bound just above, so it has to follow it.
    Bind<damage_statistics::IDamageStatProvider>(
        std::make_shared<damage_statistics::DamageStatProvider>(*Get<damage_statistics::DamageStatConfig>(), attacks));
}

void BootstrapProjectInternal::InstallTarget() {
    const auto talentPage = Get<scene_management::IScene>(BindingKey(TalentPageScene));
    // The flag is the scene's wish turned round: true for ShouldBeLoaded gives false here, so the
    // target is told that no damage can be dealt while the talent page is wanted.
    const rx::DerivedProperty<bool> canDealDamage =
        talentPage->ShouldBeLoaded().Select([](bool wanted) { return !wanted; });
    // The target takes the attacks controller and the attacks controller needs the target. The
    // circle is broken by the late-bound property in InstallLevelAndAttacks, which this binding
    // fills; a direct lookup of the target there would come too early. The first two stats have
    // the same type, so swapping them would still compile.
    Bind<target::IMorvantisController>(std::make_shared<target::MorvantisController>(
        Get<inventory::IInventoryItemCollection>(),
        Get<ProcessingPipelineStat<BigDouble>>(BindingKey(ProcessingPipelineIds::TapDamageDpsPercentage)),
        Get<ProcessingPipelineStat<BigDouble>>(BindingKey(ProcessingPipelineIds::DamageIncome)),
        Get<levels::ILevelController>(), Get<attacks::IAttacksController>(),
        Get<damage_statistics::IDamageStatProvider>(), canDealDamage,
        ToBigNumber(saveData_->levelSaveData->morvantisHealth)));
}

void BootstrapProjectInternal::InstallLevelUpgradeProviders() {
    const auto inventory = Get<inventory::IInventoryItemCollection>();
    ships::BuildingsById buildings;
    // The maps are filled once from what is bound at this moment. A building or upgrade bound
    // after this method would be unknown to the providers below, so those installs have to run
    // earlier.
    for (const auto& [id, building] : GetAllWithId<std::string, ships::IBuilding>()) buildings.TryAdd(id, building);
    level_upgrades::UpgradesById upgrades;
    for (const auto& [id, upgrade] : GetAllWithId<std::string, level_upgrades::ILevelUpgrade>()) {
        upgrades.emplace(id, upgrade);
    }
    Bind<level_upgrades::ILevelUpgradeUnlockableProvider>(
        std::make_shared<level_upgrades::LevelUpgradeUnlockableProvider>(buildings, upgrades));
    // Kept in a local because the text provider at the end of the method needs it as well.
    const auto levelController = Bind<level_upgrades::ILevelUpgradeLevelController>(
        std::make_shared<level_upgrades::LevelUpgradeLevelController>(inventory, buildings, upgrades));

    // Keyed through the untyped stat interface, so that float, integer and BigDouble stats fit
    // into one map.
    level_upgrades::StatsById stats;
    for (const auto& [id, stat] : GetAllWithId<std::string, processing_pipelines::IProcessingPipelineStat>()) {
        stats.emplace(id, stat);
    }
    level_upgrades::StatPropertiesById properties;
    for (const auto& [id, property] :
         GetAllWithId<std::string, processing_pipelines::IProcessingPipelineStatProperty>()) {
        properties.emplace(id, property);
    }
    // The stats and properties are moved in, as this is their last use; the upgrades and buildings
    // served the two earlier providers too and are passed without a move.
    Bind<level_upgrades::ILevelUpgradeLevelStatTextProvider>(
        std::make_shared<level_upgrades::LevelUpgradeLevelStatTextProvider>(
            std::move(stats), upgrades, buildings, std::move(properties), levelController, inventory,
            *Get<prestige::PrestigeConfig>(), CrashReporter()));
}

void BootstrapProjectInternal::InstallBattleEffects() {
    using anomalies::WeakspotController;
    const auto inventory = Get<inventory::IInventoryItemCollection>();
    const auto target = Get<target::IMorvantisController>();
    const auto attacks = Get<attacks::IAttacksController>();
    // The tag argument lets the compiler deduce T, since a lambda's template argument cannot be
    // written as stat<float>(id). For example, stat(Float, id) becomes
    // Get<ProcessingPipelineStat<float>>(BindingKey(id)). The type is part of the lookup, so the
    // tag has to match the value type the stat was bound with.
    const auto stat = [this]<typename T>(std::type_identity<T>, std::string_view id) {
        return Get<ProcessingPipelineStat<T>>(BindingKey(id));
    };
    // Looks up the stat's property counterpart, a separate binding under the same kind of id;
    // which of the two a controller gets is fixed by its parameter types.
    const auto property = [this]<typename T>(std::type_identity<T>, std::string_view id) {
        return Get<ProcessingPipelineStatProperty<T>>(BindingKey(id));
    };
    // Empty values that carry nothing but a type for the two lambdas above.
    constexpr std::type_identity<float> Float;
    constexpr std::type_identity<int32_t> Int;
    constexpr std::type_identity<BigDouble> Big;

    const auto droneHub = Get<ships::IBuilding>(BindingKey(ids::BuildingIds::DroneHubBuilding));
    // Comes before the other effects because the pebbles, the explosions and the drones all take
    // this controller. Its damage multiplier follows the drone hub's prestige level. The arguments
    // go by position, and the duration damage factor and the damage income next to each other
    // share a type, so the compiler would not notice them swapped.
    const auto weakspots = Bind<anomalies::IWeakspotController>(std::make_shared<WeakspotController>(
        *Get<anomalies::WeakspotConfig>(), target, attacks, property(Big, ProcessingPipelineIds::WeakspotDamage),
        stat(Float, ProcessingPipelineIds::WeakspotDuration),
        stat(Big, ProcessingPipelineIds::WeakspotDurationDamageFactor), stat(Big, ProcessingPipelineIds::DamageIncome),
        property(Float, ProcessingPipelineIds::WeakspotFuseChance),
        stat(Big, ProcessingPipelineIds::WeakspotFuseExplosionDamage),
        property(Float, ProcessingPipelineIds::WeakspotFuseRadius), PrestigeDamageMultiplier(*droneHub)));

    // The stats are named one by one because several share a type; the names must keep the order
    // of the fields in PebbleStats, as C++ demands of designated initializers.
    Bind<attack_types::IPebbleAttackTypeController>(std::make_shared<attack_types::PebbleAttackTypeController>(
        attacks, weakspots, target,
        attack_types::PebbleStats{
            .splitChance = stat(Float, ProcessingPipelineIds::PebbleSplitChance),
            .explosionChance = stat(Float, ProcessingPipelineIds::PebbleExplosionChance),
            .explosionDamage = stat(Big, ProcessingPipelineIds::PebbleExplosionDamage),
            .maxSplitCount = stat(Int, ProcessingPipelineIds::PebbleMaxSplitCount),
            .explosionSplitAmountRequired = stat(Int, ProcessingPipelineIds::PebbleExplosionSplitAmountRequired),
            .anomalyCountSplitChanceBonus = stat(Float, ProcessingPipelineIds::AnomalyCountPebbleSplitChanceBonus),
            .splitDamage = stat(Big, ProcessingPipelineIds::PebbleSplitDamage),
        }));

    // Both stats are floats given by position, the chance first and the radius second.
    Bind<attack_types::ExplosionAttackTypeController>(std::make_shared<attack_types::ExplosionAttackTypeController>(
        weakspots, attacks, stat(Float, ProcessingPipelineIds::ExplosionWeakspotDuplicationChance),
        stat(Float, ProcessingPipelineIds::ExplosionWeakspotDuplicationRadius)));

    const auto mothership = Get<ships::IBuilding>(BindingKey(ids::BuildingIds::MissionControlBuilding));
    // The multiplier here follows the prestige level of the mission control building, not the
    // drone hub's as for the weakspots. The config is looked up under its attacker id, so it has
    // to be bound with that key.
    Bind<extractors::IExtractorCollectionController>(std::make_shared<extractors::ExtractorCollectionController>(
        Get<extractors::ExtractorConfig>(BindingKey(ids::AttackerIds::OrbitingAttacker)), attacks, inventory,
        extractors::ExtractorStats{.damage = property(Big, ProcessingPipelineIds::ExtractorDamage),
                                   .ticksPerSecond = property(Float, ProcessingPipelineIds::ExtractorTicksPerSecond)},
        PrestigeDamageMultiplier(*mothership), CrashReporter()));

    // The drones get the target and the weakspot controller but neither the attacks controller nor
    // a prestige multiplier of their own; the drone hub's multiplier is held by the weakspot
    // controller they are given.
    Bind<drones::IAttackerDroneCollectionController>(std::make_shared<drones::AttackerDroneCollectionController>(
        Get<drones::AttackerDroneConfig>(BindingKey(ids::AttackerIds::AttackerDrone)), inventory, target, weakspots,
        drones::AttackerDroneStats{
            .anomalySpawnsPerAttackDuration =
                property(Float, ProcessingPipelineIds::AttackerDroneAnomalySpawnsPerAttackDuration),
            .attackDurationSeconds = property(Float, ProcessingPipelineIds::AttackerDroneAttackDurationSeconds),
            .attackCooldownSeconds = property(Float, ProcessingPipelineIds::AttackerDroneAttackCooldownSeconds),
        },
        CrashReporter()));
}

}  // namespace px::game
