#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/big_numbers/big_double.h"
#include "common/inventory/inventory_item.h"
#include "common/sheets/cell_parser.h"
#include "common/sheets/table.h"
#include "game/domain/attacks/attack.h"

namespace px::ships {

// The idle bob's height at a point of its cycle, 0 to 1; set on the configuration, not read from the sheet.
using IdleCurve = std::function<float(float cycle)>;

// What every ship's configuration holds. Each kind of ship has its own record deriving from this one; the
// records are filled from the ship sheet ahead of play and never change while the game runs.
struct BuildingConfig {
    virtual ~BuildingConfig() = default;

    std::string id;
    // Names of the artwork the views look up.
    std::string silhouetteSprite;
    std::string buildingSprite;
    std::string displayName;
    // 0 or 1: the row of the ship selection the ship belongs to.
    int32_t selectionLayer = 0;
    // The unlock price and the base of the prestige price.
    inventory::SerializableBigNumberStackableInventoryItem shardUnlockCost{"shards", BigDouble::Zero()};
    std::vector<std::string> levelUpgradeIds;
    // Entry n is the price of reaching tier n. Entry 0 is 0 "shards" and entry 1 is never charged, since unlocking
    // gives tier 1.
    std::vector<inventory::SerializableBigNumberStackableInventoryItem> tierUpShardCosts;

    int32_t MaxTier() const { return static_cast<int32_t>(tierUpShardCosts.size()) - 1; }

    // Fills the record from the row group of the sheet's "Id" column that equals `id`; nothing happens when the
    // sheet has none. Lists are replaced, never appended to. Throws sheets::SheetError for an unreadable cell.
    void Import(const sheets::Table& table);

protected:
    BuildingConfig() = default;
    BuildingConfig(const BuildingConfig&) = default;
    BuildingConfig& operator=(const BuildingConfig&) = default;

    // The kind's own fields, from the first row of the ship's group.
    virtual void ImportOwn(const sheets::TableItem&) {}
};

struct AsteroidDrillBuildingConfig final : BuildingConfig {
    BigDouble damagePerTick;
    int32_t ticksPerAttackDuration = 0;
    float attackDurationSeconds = 0;
    float cooldownDurationSeconds = 0;
    // World units per second.
    float attackTravelSpeed = 0;
    int32_t drillerTicksPerAttackDurationBonus = 0;
    float idleAnimationDuration = 1;
    IdleCurve idleAnimationCurve;

protected:
    void ImportOwn(const sheets::TableItem& item) override;
};

struct AttackBuildingConfig final : BuildingConfig {
    // What a worker of the ship adds to.
    enum class UnitBonusType : int32_t {
        None = 0,
        BaseDamage = 1,
        CooldownReduction = 2,
        AttacksPerAttackDurationIncrease = 3
    };

    float attackDuration = 0;
    float cooldownDuration = 0;
    int32_t attacksPerAttackDuration = 0;
    BigDouble damagePerAttackDuration;
    attacks::AttackType attackType = attacks::AttackType::None;
    float attackTravelSpeed = 0;
    std::string unitInventoryItemId;
    BigDouble unitAdditiveBonus;
    UnitBonusType unitAdditiveBonusType = UnitBonusType::None;
    bool isIdleAnimationEnabled = false;
    IdleCurve idleAnimationCurve;
    float idleAnimationDuration = 1;

    BigDouble DamagePerAttack() const { return damagePerAttackDuration / BigDouble(attacksPerAttackDuration); }

protected:
    void ImportOwn(const sheets::TableItem& item) override;
};

std::string_view ToString(AttackBuildingConfig::UnitBonusType type);

struct KineticStrikerBuildingConfig final : BuildingConfig {
    BigDouble damagePerRod;
    float attackDurationSeconds = 0;
    float attackTravelSpeed = 0;
    float reloadTimeSeconds = 0;
    float reloaderDamageAdditiveBonus = 0;
    IdleCurve idleAnimationCurve;
    float idleAnimationDuration = 1;

protected:
    void ImportOwn(const sheets::TableItem& item) override;
};

struct RocketHubBuildingConfig final : BuildingConfig {
    BigDouble damagePerTick;
    float ticksPerSecond = 0;
    float attackTravelSpeed = 0;
    float engineerDamageAdditiveBonus = 0;

protected:
    void ImportOwn(const sheets::TableItem& item) override;
};

struct SanctuaryBuildingConfig final : BuildingConfig {
    std::vector<std::string> sanctuaryUpgradeIds;

protected:
    void ImportOwn(const sheets::TableItem& item) override;
};

struct ResourceProductionBuildingConfig final : BuildingConfig {
    std::string workerItemId;
    std::string resourceId;
    std::string productionPipelineId;
    BigDouble baseProductionPerSecond;
    BigDouble productionPerWorkerPerSecond;

protected:
    void ImportOwn(const sheets::TableItem& item) override;
};

struct MissionControlConfig final : BuildingConfig {};
struct DroneHubBuildingConfig final : BuildingConfig {};
struct ResearchBuildingConfig final : BuildingConfig {};

// "a|b||c" gives four ids, the third empty; an empty text gives one empty id.
std::vector<std::string> SplitIds(std::string_view text);

}  // namespace px::ships

template <>
struct px::sheets::EnumNames<px::ships::AttackBuildingConfig::UnitBonusType> {
    using Type = ships::AttackBuildingConfig::UnitBonusType;
    static constexpr std::array<std::pair<std::string_view, Type>, 4> values = {{
        {"None", Type::None},
        {"BaseDamage", Type::BaseDamage},
        {"CooldownReduction", Type::CooldownReduction},
        {"AttacksPerAttackDurationIncrease", Type::AttacksPerAttackDurationIncrease},
    }};
};
