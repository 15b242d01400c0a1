/*
 * Binds the pipelines and stats through which the game's numbers are computed, each under a string
 * id. Every income source gets an income pipeline that ends in the shared global income, and a
 * separate frequency pipeline. Stats come from the level upgrade configurations, a fixed table,
 * the attack ships and the crafting rarities, and all of them go through BindStat. The map of stat
 * properties is gathered last, so that it can cover everything bound before it. The level upgrade
 * configurations must be bound before this runs.
 */
#include <array>
#include <string>
#include <string_view>

#include "common/processing_pipelines/processing_pipeline.h"
#include "common/processing_pipelines/processing_pipeline_stat.h"
#include "common/processing_pipelines/processing_pipeline_stat_property.h"
#include "game/bootstrapping/bootstrap_project.h"
#include "game/bootstrapping/dispose_hook.h"
#include "game/domain/ids/building_ids.h"
#include "game/domain/ids/processing_pipeline_ids.h"
#include "game/domain/ids/rarity_ids.h"
#include "game/domain/level_upgrades/level_upgrade_config.h"

namespace px::game {

namespace {

using ids::ProcessingPipelineIds;
using processing_pipelines::IProcessingPipeline;
using processing_pipelines::ProcessingPipeline;

// The global income runs after every other processor of an income pipeline.
constexpr int GlobalIncomePriority = 2147483647;

// The number type a stat is bound with: float, int32_t or BigDouble. The type is part of the
// binding, so a reader has to ask for the stat with the same one.
enum class StatKind { Float, Int, Big };

// One row of the table below. The id is only a view, so it must refer to text that lives as long
// as the program, as constants do.
struct FixedStat {
    std::string_view id;
    StatKind kind;
    // The base value of the stat's property: 1 for the factors and the chances read as the bonus over 1.
    int base = 0;
};

// The size must match the number of rows. A larger size would still compile and fill the rest with
// rows whose id is empty, which the install loop would then bind as stats; a smaller one does not
// compile. A row without a third value has base 0.
constexpr std::array<FixedStat, 46> FixedStats{{
    {ProcessingPipelineIds::GameSpeed, StatKind::Float, 1},
    {ProcessingPipelineIds::TapDamageDpsPercentage, StatKind::Big, 1},
    {ProcessingPipelineIds::SpaceExplorationMissionRocketSpeed, StatKind::Big},
    {ProcessingPipelineIds::ExtractorDamage, StatKind::Big},
    {ProcessingPipelineIds::ExtractorTicksPerSecond, StatKind::Float},
    {ProcessingPipelineIds::AttackerDroneAnomalySpawnsPerAttackDuration, StatKind::Float},
    {ProcessingPipelineIds::AttackerDroneAttackCooldownSeconds, StatKind::Float},
    {ProcessingPipelineIds::AttackerDroneAttackDurationSeconds, StatKind::Float},
    {ProcessingPipelineIds::KineticStrikerDamage, StatKind::Big},
    {ProcessingPipelineIds::KineticStrikerAttackDuration, StatKind::Float},
    {ProcessingPipelineIds::KineticStrikerReloadTime, StatKind::Float},
    {ProcessingPipelineIds::AsteroidDrillDamage, StatKind::Big},
    {ProcessingPipelineIds::AsteroidDrillTicksPerAttackDuration, StatKind::Int},
    {ProcessingPipelineIds::AsteroidDrillAttackDuration, StatKind::Float},
    {ProcessingPipelineIds::AsteroidDrillCooldownDuration, StatKind::Float},
    {ProcessingPipelineIds::RocketHubDamage, StatKind::Big},
    {ProcessingPipelineIds::RocketHubTicksPerSecond, StatKind::Float},
    {ProcessingPipelineIds::RocketDoubleExplosionChance, StatKind::Float, 1},
    {ProcessingPipelineIds::RocketDoubleExplosionDamage, StatKind::Big},
    {ProcessingPipelineIds::RocketOnHitPebbleCount, StatKind::Int},
    {ProcessingPipelineIds::RocketOnHitPebbleDamage, StatKind::Big},
    {ProcessingPipelineIds::EnergyProduction, StatKind::Big},
    {ProcessingPipelineIds::KnowledgeProduction, StatKind::Big},
    {ProcessingPipelineIds::DamageIncome, StatKind::Big},
    {ProcessingPipelineIds::MaxIdleTimeSeconds, StatKind::Int},
    {ProcessingPipelineIds::WeakspotDamage, StatKind::Big},
    {ProcessingPipelineIds::WeakspotKnowledgeProductionPercentage, StatKind::Big},
    {ProcessingPipelineIds::WeakspotEnergyProductionPercentage, StatKind::Big},
    {ProcessingPipelineIds::WeakspotDuration, StatKind::Float},
    {ProcessingPipelineIds::WeakspotDurationDamageFactor, StatKind::Big},
    {ProcessingPipelineIds::WeakspotFuseChance, StatKind::Float, 1},
    {ProcessingPipelineIds::WeakspotFuseExplosionDamage, StatKind::Big},
    {ProcessingPipelineIds::WeakspotFuseRadius, StatKind::Float},
    {ProcessingPipelineIds::ExplosionWeakspotDuplicationChance, StatKind::Float, 1},
    {ProcessingPipelineIds::ExplosionWeakspotDuplicationRadius, StatKind::Float},
    {ProcessingPipelineIds::ShardInterestRate, StatKind::Big},
    {ProcessingPipelineIds::ShardInterestRateBoost, StatKind::Big},
    {ProcessingPipelineIds::RocketKnowledgeGainPercentage, StatKind::Big},
    {ProcessingPipelineIds::ExtractorEnergyGainPercentage, StatKind::Big},
    {ProcessingPipelineIds::PebbleSplitChance, StatKind::Float, 1},
    {ProcessingPipelineIds::PebbleMaxSplitCount, StatKind::Int},
    {ProcessingPipelineIds::PebbleExplosionChance, StatKind::Float, 1},
    {ProcessingPipelineIds::PebbleExplosionDamage, StatKind::Big},
    {ProcessingPipelineIds::PebbleExplosionSplitAmountRequired, StatKind::Int},
    {ProcessingPipelineIds::AnomalyCountPebbleSplitChanceBonus, StatKind::Float},
    {ProcessingPipelineIds::PebbleSplitDamage, StatKind::Big},
}};

// The ships whose four attack stats are kept per ship.
constexpr std::array<std::string_view, 3> AttackShipIds = {ids::BuildingIds::SolarMirrorBuilding,
                                                           ids::BuildingIds::AntiMatterReactorBuilding,
                                                           ids::BuildingIds::LaserBuilding};

}  // namespace

// Creates one stat and its property, both under the same id, and returns the stat. T follows from
// the type of the base argument, so callers choose the number type by how they write the value:
// 0.0f binds a float stat, int32_t{0} an integer one.
template <processing_pipelines::StatNumber T>
std::shared_ptr<processing_pipelines::ProcessingPipelineStat<T>> BootstrapProjectInternal::BindStat(
    const std::string& id, T base) {
    using namespace processing_pipelines;
    const BindingKey key(id);
    auto stat = std::make_shared<ProcessingPipelineStat<T>>();
    // One object is bound under three types: the concrete stat, the read-only pipeline for code
    // that only needs the result, and the untyped interface for code that handles stats of all
    // number types together.
    Bind<ProcessingPipelineStat<T>>(stat, key);
    Bind<IReadOnlyProcessingPipeline<T>>(stat, key);
    Bind<IProcessingPipelineStat>(stat, key);
    auto property = std::make_shared<ProcessingPipelineStatProperty<T>>(id, stat, std::move(base));
    Bind<ProcessingPipelineStatProperty<T>>(property, key);
    // The untyped binding is the one that the map of stat properties at the end of
    // InstallProcessingPipelines collects; without it a stat would be absent from that map.
    Bind<IProcessingPipelineStatProperty>(property, key);
    return stat;
}

void BootstrapProjectInternal::InstallProcessingPipelines() {
    // Created before the loop because every income pipeline below links to it.
    const auto globalIncome = Bind<IProcessingPipeline<BigDouble>>(std::make_shared<ProcessingPipeline<BigDouble>>(),
                                                                   BindingKey(ProcessingPipelineIds::GlobalIncome));
    for (const std::string_view source : ids::IncomeGeneratorIds::All) {
        const auto income = Bind<IProcessingPipeline<BigDouble>>(
            std::make_shared<ProcessingPipeline<BigDouble>>(),
            BindingKey(ProcessingPipelineIds::GetIncomeFromIncomeSourceId(source)));
        // The global income runs as the last step of each source's income. Suppose a source adds 5
        // to 10 and the global income triples: the result is (10 + 5) * 3 = 45, whereas running
        // the global step first would give 10 * 3 + 5 = 35. The update signal of the global
        // pipeline is passed along, so that a change there also concerns this income.
        processing_pipelines::ModifierHandle link = income->AddProcessor(
            [global = std::weak_ptr(globalIncome)](BigDouble& value) {
                // The weak pointer keeps the link from owning the global pipeline. Once that
                // pipeline is gone, the value passes through unchanged.
                if (auto pipeline = global.lock()) pipeline->ProcessInPlace(value);
            },
            globalIncome->OnUpdated(), GlobalIncomePriority);
        // The hook holds a copy of the handle and is bound as a disposable, which ties the removal
        // of the link to disposal. The lambda is mutable because Dispose is called on its captured
        // copy.
        Bind<dependency_injection::IDisposable>(std::make_shared<DisposeHook>([link]() mutable { link.Dispose(); }));
        Bind<IProcessingPipeline<BigDouble>>(
            std::make_shared<ProcessingPipeline<BigDouble>>(),
            BindingKey(ProcessingPipelineIds::GetIncomeFrequencyFromIncomeSourceId(source)));
    }

    for (const auto& config : GetAllOfType<level_upgrades::LevelUpgradeConfig>().ToVector()) {
        // Upgrades that award an item get no effectivity stat, so code that looks one up by
        // upgrade id has to leave them out as well.
        if (dynamic_cast<const level_upgrades::AwardItemLevelUpgradeConfig*>(config.get()) != nullptr) continue;
        BindStat(ProcessingPipelineIds::GetLevelUpgradeEffectivityFromLevelUpgradeId(config->id), BigDouble::Zero());
    }

    for (const FixedStat& fixed : FixedStats) {
        const std::string id(fixed.id);
        // The base is stored as an int and converted here to the stat's own type: the row for
        // GameSpeed, Float with 1, becomes a float stat with base 1.0f. The cases cover all three
        // kinds, and a new kind needs its own case or its rows would bind nothing.
        switch (fixed.kind) {
            case StatKind::Float: BindStat(id, static_cast<float>(fixed.base)); break;
            case StatKind::Int: BindStat(id, static_cast<int32_t>(fixed.base)); break;
            case StatKind::Big: BindStat(id, BigDouble(static_cast<double>(fixed.base))); break;
        }
    }

    // Four stats for each of the three ships, twelve in all, each starting from zero.
    for (const std::string_view ship : AttackShipIds) {
        BindStat(ProcessingPipelineIds::GetAttackBuildingDamagePerAttackId(ship), BigDouble::Zero());
        BindStat(ProcessingPipelineIds::GetAttackBuildingAttackDurationId(ship), 0.0f);
        BindStat(ProcessingPipelineIds::GetAttackBuildingCooldownDurationId(ship), 0.0f);
        BindStat(ProcessingPipelineIds::GetAttackBuildingAttacksPerAttackDurationId(ship), int32_t{0});
    }

    for (const std::string_view rarity : ids::EquipmentCraftingItemRarityIds::All) {
        BindStat(ProcessingPipelineIds::GetEquipmentCraftingItemRarityWeightId(rarity), int32_t{0});
    }

    // Must stay after the last BindStat call, since it collects the properties bound so far by id.
    Bind<StatPropertiesById>(std::make_shared<StatPropertiesById>(
        GetAllWithId<std::string, processing_pipelines::IProcessingPipelineStatProperty>()));
}

}  // namespace px::game
