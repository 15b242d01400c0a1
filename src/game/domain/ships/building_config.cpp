/*
 * Fills ship configuration records from a sheet. Import finds the row group matching the record's
 * id, reads the columns common to all ships, then calls the virtual ImportOwn for the columns of
 * that kind. The id must therefore be set before Import runs. Small helpers handle optional text,
 * attack type names and lists of ids separated by bars.
 */
#include "game/domain/ships/building_config.h"

#include <array>
#include <utility>

#include "common/sheets/common_cells.h"
#include "common/sheets/sheet_error.h"

namespace px::ships {

namespace {

constexpr std::string_view kShards = "shards";

// A sheet may leave the artwork columns out.
std::string OptionalText(const sheets::TableItem& item, std::string_view column) {
    // Only a missing column gives empty text; a present one is read like any other cell.
    return item.ContainsKey(column) ? item.Get<std::string>(column) : std::string();
}

// The attack type named in the cell, by its member name.
attacks::AttackType ReadAttackType(const sheets::TableItem& item, std::string_view column) {
    static constexpr std::array<std::pair<std::string_view, attacks::AttackType>, 5> names = {{
        {"None", attacks::AttackType::None},
        {"Pebble", attacks::AttackType::Pebble},
        {"Anomaly", attacks::AttackType::Anomaly},
        {"Explosion", attacks::AttackType::Explosion},
        {"Laser", attacks::AttackType::Laser},
    }};
    // The match is exact, including case: "Laser" is found, "laser" throws.
    const std::string cell = item.Get<std::string>(column);
    for (const auto& [name, type] : names) {
        if (name == cell) return type;
    }
    // The error points at the first row of the ship's group.
    throw sheets::SheetError(sheets::SheetErrorKind::Format, "\"" + cell + "\" names no member",
                             sheets::Lowered(column), item.Origin().firstRow, item.Origin().file);
}

}  // namespace

// Cuts one id off the front per pass: "x|y" adds "x", leaves "y", adds that and returns. With no
// bar left, substr takes the whole rest, so a trailing bar yields a final empty id.
std::vector<std::string> SplitIds(std::string_view text) {
    std::vector<std::string> ids;
    for (;;) {
        const size_t bar = text.find('|');
        ids.emplace_back(text.substr(0, bar));
        if (bar == std::string_view::npos) return ids;
        text.remove_prefix(bar + 1);
    }
}

// Fields are overwritten as they are read, so an error partway leaves the earlier ones already
// replaced.
void BuildingConfig::Import(const sheets::Table& table) {
    const sheets::ItemMap& groups = table.GetTableItems("Id");
    const sheets::TableItem* group = groups.Find(id);
    if (group == nullptr) return;

    displayName = group->Get<std::string>("DisplayName");
    silhouetteSprite = OptionalText(*group, "SilhouetteSprite");
    buildingSprite = OptionalText(*group, "BuildingSprite");
    shardUnlockCost = {std::string(kShards), group->Get<BigDouble>("ShardUnlockCost")};
    selectionLayer = group->Get<int32_t>("SelectionLayer");
    levelUpgradeIds = SplitIds(group->Get<std::string>("LevelUpgradeIds"));

    tierUpShardCosts.clear();
    // The padding entry makes the index equal the tier. Sheet costs 10, 20, 30 become 0, 10, 20,
    // 30, so MaxTier is 3 and going from tier 1 to 2 costs 20.
    tierUpShardCosts.emplace_back(std::string(kShards), BigDouble::Zero());
    for (BigDouble& cost : group->GetCollection<BigDouble>("TierUpShardCosts")) {
        tierUpShardCosts.emplace_back(std::string(kShards), cost);
    }

    // Comes last, so a kind's own import can rely on the common fields being filled.
    ImportOwn(*group);
}

void AsteroidDrillBuildingConfig::ImportOwn(const sheets::TableItem& item) {
    damagePerTick = item.Get<BigDouble>("AsteroidDrill.DamagePerTick");
    ticksPerAttackDuration = item.Get<int32_t>("AsteroidDrill.TicksPerAttackDuration");
    attackDurationSeconds = item.Get<float>("AsteroidDrill.AttackDurationSeconds");
    cooldownDurationSeconds = item.Get<float>("AsteroidDrill.CooldownDurationSeconds");
    attackTravelSpeed = item.Get<float>("AsteroidDrill.AttackTravelSpeed");
    // A whole number of extra shots per driller, where the striker's and rocket hub's worker
    // bonuses are for damage.
    drillerTicksPerAttackDurationBonus = item.Get<int32_t>("AsteroidDrill.DrillerTicksPerAttackDurationBonus");
}

void AttackBuildingConfig::ImportOwn(const sheets::TableItem& item) {
    attackDuration = item.Get<float>("AttackBuilding.AttackDuration");
    cooldownDuration = item.Get<float>("AttackBuilding.CooldownDuration");
    attacksPerAttackDuration = item.Get<int32_t>("AttackBuilding.AttacksPerAttackDuration");
    // The total for a whole burst; DamagePerAttack divides it by the attack count read above.
    damagePerAttackDuration = item.Get<BigDouble>("AttackBuilding.DamagePerAttackDuration");
    attackType = ReadAttackType(item, "AttackBuilding.AttackType");
    attackTravelSpeed = item.Get<float>("AttackBuilding.AttackTravelSpeed");
    unitInventoryItemId = item.Get<std::string>("AttackBuilding.UnitInventoryItemId");
    unitAdditiveBonus = item.Get<BigDouble>("AttackBuilding.UnitAdditiveBonus");
    // Read as text first, so a blank cell means None and never reaches the enum conversion.
    const std::string bonusType = item.Get<std::string>("AttackBuilding.UnitAdditiveBonusType");
    unitAdditiveBonusType =
        bonusType.empty() ? UnitBonusType::None : item.Get<UnitBonusType>("AttackBuilding.UnitAdditiveBonusType");
}

// Searches the same name table that describes the enum to the sheet code, so a new member needs an
// entry there or it prints as "Unknown".
std::string_view ToString(AttackBuildingConfig::UnitBonusType type) {
    for (const auto& [name, value] : sheets::EnumNames<AttackBuildingConfig::UnitBonusType>::values) {
        if (value == type) return name;
    }
    return "Unknown";
}

void KineticStrikerBuildingConfig::ImportOwn(const sheets::TableItem& item) {
    damagePerRod = item.Get<BigDouble>("KineticStriker.DamagePerRod");
    attackDurationSeconds = item.Get<float>("KineticStriker.AttackDurationSeconds");
    attackTravelSpeed = item.Get<float>("KineticStriker.AttackTravelSpeed");
    reloadTimeSeconds = item.Get<float>("KineticStriker.ReloadTimeSeconds");
    reloaderDamageAdditiveBonus = item.Get<float>("KineticStriker.ReloaderDamageAdditiveBonus");
}

void RocketHubBuildingConfig::ImportOwn(const sheets::TableItem& item) {
    damagePerTick = item.Get<BigDouble>("RocketHubBuilding.DamagePerTick");
    ticksPerSecond = item.Get<float>("RocketHubBuilding.TicksPerSecond");
    attackTravelSpeed = item.Get<float>("RocketHubBuilding.AttackTravelSpeed");
    engineerDamageAdditiveBonus = item.Get<float>("RocketHubBuilding.EngineerDamageAdditiveBonus");
}

void SanctuaryBuildingConfig::ImportOwn(const sheets::TableItem& item) {
    // An empty cell still gives one empty id, not an empty list.
    sanctuaryUpgradeIds = SplitIds(item.Get<std::string>("SanctuaryUpgradeIds"));
}

void ResourceProductionBuildingConfig::ImportOwn(const sheets::TableItem& item) {
    // These columns carry no kind prefix, unlike those of the attacking ships.
    workerItemId = item.Get<std::string>("WorkerItemId");
    resourceId = item.Get<std::string>("ResourceId");
    productionPipelineId = item.Get<std::string>("ProductionPipelineId");
    baseProductionPerSecond = item.Get<BigDouble>("BaseProductionPerSecond");
    productionPerWorkerPerSecond = item.Get<BigDouble>("ProductionPerWorkerPerSecond");
}

}  // namespace px::ships
