#include "game/domain/ships/building_config.h"

#include "game/domain/prestige/big_number_cells.h"

namespace px::ships {

namespace {

constexpr std::string_view kShards = "shards";

// A sheet may leave the artwork columns out.
std::string OptionalText(const sheets::TableItem& item, std::string_view column) {
    return item.ContainsKey(column) ? item.Get<std::string>(column) : std::string();
}

}  // namespace

std::vector<std::string> SplitIds(std::string_view text) {
    std::vector<std::string> ids;
    for (;;) {
        const size_t bar = text.find('|');
        ids.emplace_back(text.substr(0, bar));
        if (bar == std::string_view::npos) return ids;
        text.remove_prefix(bar + 1);
    }
}

void BuildingConfig::Import(const sheets::Table& table) {
    const sheets::ItemMap& groups = table.GetTableItems("Id");
    const sheets::TableItem* group = groups.Find(id);
    if (group == nullptr) return;

    displayName = group->Get<std::string>("DisplayName");
    silhouetteSprite = OptionalText(*group, "SilhouetteSprite");
    buildingSprite = OptionalText(*group, "BuildingSprite");
    shardUnlockCost = {std::string(kShards), prestige::ReadBigNumber(*group, "ShardUnlockCost")};
    selectionLayer = group->Get<int32_t>("SelectionLayer");
    levelUpgradeIds = SplitIds(group->Get<std::string>("LevelUpgradeIds"));

    tierUpShardCosts.clear();
    tierUpShardCosts.emplace_back(std::string(kShards), BigDouble::Zero());
    const sheets::Cells* cells = group->RawData().Find(sheets::Lowered("TierUpShardCosts"));
    if (cells == nullptr) {
        throw sheets::SheetError(sheets::SheetErrorKind::MissingKey, "no such column", "tierupshardcosts",
                                 group->Origin().firstRow, group->Origin().file);
    }
    for (size_t r = 0; r < cells->size(); ++r) {
        if ((*cells)[r].empty()) continue;
        tierUpShardCosts.emplace_back(std::string(kShards),
                                      prestige::ParseBigNumberCell((*cells)[r], group->Origin(), "TierUpShardCosts",
                                                                   group->Origin().firstRow + static_cast<int>(r)));
    }

    ImportOwn(*group);
}

void AsteroidDrillBuildingConfig::ImportOwn(const sheets::TableItem& item) {
    damagePerTick = prestige::ReadBigNumber(item, "AsteroidDrill.DamagePerTick");
    ticksPerAttackDuration = item.Get<int32_t>("AsteroidDrill.TicksPerAttackDuration");
    attackDurationSeconds = item.Get<float>("AsteroidDrill.AttackDurationSeconds");
    cooldownDurationSeconds = item.Get<float>("AsteroidDrill.CooldownDurationSeconds");
    attackTravelSpeed = item.Get<float>("AsteroidDrill.AttackTravelSpeed");
    drillerTicksPerAttackDurationBonus = item.Get<int32_t>("AsteroidDrill.DrillerTicksPerAttackDurationBonus");
}

void AttackBuildingConfig::ImportOwn(const sheets::TableItem& item) {
    attackDuration = item.Get<float>("AttackBuilding.AttackDuration");
    cooldownDuration = item.Get<float>("AttackBuilding.CooldownDuration");
    attacksPerAttackDuration = item.Get<int32_t>("AttackBuilding.AttacksPerAttackDuration");
    damagePerAttackDuration = prestige::ReadBigNumber(item, "AttackBuilding.DamagePerAttackDuration");
    attackTravelSpeed = item.Get<float>("AttackBuilding.AttackTravelSpeed");
    unitInventoryItemId = item.Get<std::string>("AttackBuilding.UnitInventoryItemId");
    unitAdditiveBonus = prestige::ReadBigNumber(item, "AttackBuilding.UnitAdditiveBonus");
    const std::string bonusType = item.Get<std::string>("AttackBuilding.UnitAdditiveBonusType");
    unitAdditiveBonusType =
        bonusType.empty() ? UnitBonusType::None : item.Get<UnitBonusType>("AttackBuilding.UnitAdditiveBonusType");
}

std::string_view ToString(AttackBuildingConfig::UnitBonusType type) {
    for (const auto& [name, value] : sheets::EnumNames<AttackBuildingConfig::UnitBonusType>::values) {
        if (value == type) return name;
    }
    return "Unknown";
}

void KineticStrikerBuildingConfig::ImportOwn(const sheets::TableItem& item) {
    damagePerRod = prestige::ReadBigNumber(item, "KineticStriker.DamagePerRod");
    attackDurationSeconds = item.Get<float>("KineticStriker.AttackDurationSeconds");
    attackTravelSpeed = item.Get<float>("KineticStriker.AttackTravelSpeed");
    reloadTimeSeconds = item.Get<float>("KineticStriker.ReloadTimeSeconds");
    reloaderDamageAdditiveBonus = item.Get<float>("KineticStriker.ReloaderDamageAdditiveBonus");
}

void RocketHubBuildingConfig::ImportOwn(const sheets::TableItem& item) {
    damagePerTick = prestige::ReadBigNumber(item, "RocketHubBuilding.DamagePerTick");
    ticksPerSecond = item.Get<float>("RocketHubBuilding.TicksPerSecond");
    attackTravelSpeed = item.Get<float>("RocketHubBuilding.AttackTravelSpeed");
    engineerDamageAdditiveBonus = item.Get<float>("RocketHubBuilding.EngineerDamageAdditiveBonus");
}

void SanctuaryBuildingConfig::ImportOwn(const sheets::TableItem& item) {
    sanctuaryUpgradeIds = SplitIds(item.Get<std::string>("SanctuaryUpgradeIds"));
}

void ResourceProductionBuildingConfig::ImportOwn(const sheets::TableItem& item) {
    workerItemId = item.Get<std::string>("WorkerItemId");
    resourceId = item.Get<std::string>("ResourceId");
    productionPipelineId = item.Get<std::string>("ProductionPipelineId");
    baseProductionPerSecond = prestige::ReadBigNumber(item, "BaseProductionPerSecond");
    productionPerWorkerPerSecond = prestige::ReadBigNumber(item, "ProductionPerWorkerPerSecond");
}

}  // namespace px::ships
