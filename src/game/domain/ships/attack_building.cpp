/*
 * Turns a ship's configured numbers into stat modifiers and then, tick by tick, into attacks.
 * Initialize adds the modifiers and Dispose takes them back, so the two must be paired: a second
 * Initialize without a Dispose would add everything twice. Tick reads the finished stats rather
 * than the configuration, moves the ship, and lets phases_ decide when the firing callback runs.
 */
#include "game/domain/ships/attack_building.h"

#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>

#include "core/random/random.h"
#include "core/runtime.h"

namespace px::ships {

// The base takes a copy of config before attackConfig_ moves it away. The bob's random start
// therefore reads attackConfig_, which is declared ahead of bob_ and so already set.
AttackBuilding::AttackBuilding(std::shared_ptr<const AttackBuildingConfig> config,
                               prestige::PrestigeBuildingConfig prestigeConfig,
                               std::shared_ptr<inventory::IInventoryItemCollection> inventory,
                               std::vector<LevelUpgradePtr> upgrades,
                               std::shared_ptr<attacks::IAttacksController> attacks, Stats stats, Vec2 startingPosition,
                               Vec2 attackPositionOffset, int32_t savedTier, int32_t savedPrestigeLevel)
    : Building(config, std::move(prestigeConfig), std::move(inventory), std::move(upgrades), savedTier,
               savedPrestigeLevel),
      attackConfig_(std::move(config)),
      attacks_(std::move(attacks)),
      stats_(std::move(stats)),
      startingPosition_(startingPosition),
      attackPositionOffset_(attackPositionOffset),
      position_(startingPosition),
      bob_{CurrentRandom().Range(0.0f, attackConfig_->idleAnimationDuration)} {}

AttackBuilding::~AttackBuilding() = default;

void AttackBuilding::Initialize() {
    using UnitBonusType = AttackBuildingConfig::UnitBonusType;
    // Runs before the first modifier is added, so an unsupported kind throws with the stats
    // untouched.
    switch (attackConfig_->unitAdditiveBonusType) {
        case UnitBonusType::None: break;
        case UnitBonusType::BaseDamage:
            // Recomputed from worker count and prestige level: a bonus of 5, 3 workers and a row
            // multiplier of 2 give 30. Only this share is scaled by the prestige row; the base
            // damage below is not.
            workerBonus_.emplace(rx::Derive(
                [config = attackConfig_, rows = PrestigeConfig().levelConfigs](int32_t workers, int32_t prestigeLevel) {
                    return config->unitAdditiveBonus * BigDouble(workers) *
                           rows.at(static_cast<size_t>(prestigeLevel)).damageMultiplier;
                },
                Inventory().GetStackableItemAmount<int32_t>(attackConfig_->unitInventoryItemId), PrestigeLevel()));
            break;
        default:
            throw std::out_of_range("Unknown/NotImplemented UnitBonusType: " +
                                    std::string(ToString(attackConfig_->unitAdditiveBonusType)));
    }
    // Divides by the configured count, not the stat: 100 damage over 4 attacks adds 25 each, and a
    // stat raised to 5 attacks then deals 125 per burst.
    modifiers_.push_back(stats_.damagePerAttack->Pipeline().Add(attackConfig_->DamagePerAttack()));
    if (workerBonus_) {
        // Passes the property itself, not a reading of it.
        modifiers_.push_back(
            stats_.damagePerAttack->Pipeline().Add(static_cast<const rx::ReadOnlyProperty<BigDouble>&>(*workerBonus_)));
    }
    modifiers_.push_back(stats_.attacksPerAttackDuration->Pipeline().Add(attackConfig_->attacksPerAttackDuration));
    modifiers_.push_back(stats_.attackDuration->Pipeline().Add(attackConfig_->attackDuration));
    modifiers_.push_back(stats_.cooldownDuration->Pipeline().Add(attackConfig_->cooldownDuration));
}

void AttackBuilding::Dispose() {
    for (processing_pipelines::ModifierHandle& modifier : modifiers_) modifier.Dispose();
    modifiers_.clear();
}

void AttackBuilding::Tick(float deltaTimeInSeconds) {
    // The phases stand still too, so a locked ship's first cooldown starts only once it is
    // unlocked.
    if (!IsUnlocked().Value()) return;
    if (attackConfig_->isIdleAnimationEnabled) {
        const float y =
            bob_.Step(deltaTimeInSeconds, attackConfig_->idleAnimationDuration, attackConfig_->idleAnimationCurve);
        // Offsets the fixed starting position, not the last one, so the bob cannot drift.
        position_.Set(startingPosition_ + Vec2(0.0f, y));
    }
    const int32_t shots = stats_.attacksPerAttackDuration->Value();
    const float attackSeconds = stats_.attackDuration->Value();
    // Taken after the bob, so shots leave from where the ship is now.
    const Vec2 from = position_.Value();
    phases_.Tick(deltaTimeInSeconds,
                 {.reloadSeconds = stats_.cooldownDuration->Value(),
                  .attackSeconds = attackSeconds,
                  .shots = shots,
                  .shotInterval = attackSeconds / static_cast<float>(shots),
                  .reloadFlagFirst = false},
                 [&] {
                     // Flight time is the distance to the world origin over the speed: from (3, 4)
                     // at speed 10 it is 0.5 seconds. The offset shifts the launch point without
                     // changing that time.
                     attacks_->Add(attackConfig_->id, attackConfig_->attackType, stats_.damagePerAttack->Value(),
                                   glm::length(from) / attackConfig_->attackTravelSpeed, from + attackPositionOffset_);
                 });
}

}  // namespace px::ships
