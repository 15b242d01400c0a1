/*
 * Runs reload and burst in turn on one timer and feeds the configured damage, durations and
 * reloader bonus into the stat pipelines. Initialize adds those contributions, which Tick then
 * reads through the stats, and Dispose withdraws them. Each tick of an unlocked ship moves the
 * bobbing position first and then advances the current phase, so rods start from this tick's
 * position.
 */
#include "game/domain/ships/kinetic_striker_building.h"

#include <algorithm>
#include <stdexcept>

#include <glm/geometric.hpp>

#include "core/random/random.h"
#include "core/runtime.h"
#include "game/domain/ids/world_positions.h"

namespace px::ships {

// The base gets a copy of the config pointer before strikerConfig_ takes it over. The bob reads
// its duration through strikerConfig_, which is declared earlier and is therefore already set.
KineticStrikerBuilding::KineticStrikerBuilding(std::shared_ptr<const KineticStrikerBuildingConfig> config,
                                               prestige::PrestigeBuildingConfig prestigeConfig,
                                               std::shared_ptr<inventory::IInventoryItemCollection> inventory,
                                               std::shared_ptr<attacks::IAttacksController> attacks, Stats stats,
                                               std::vector<LevelUpgradePtr> upgrades, int32_t savedTier,
                                               int32_t savedPrestigeLevel)
    : Building(config, std::move(prestigeConfig), std::move(inventory), std::move(upgrades), savedTier,
               savedPrestigeLevel),
      strikerConfig_(std::move(config)),
      attacks_(std::move(attacks)),
      stats_(std::move(stats)),
      position_(ids::WorldPositions::KineticStrikerPosition),
      bob_{CurrentRandom().Range(0.0f, strikerConfig_->idleAnimationDuration)} {}

KineticStrikerBuilding::~KineticStrikerBuilding() = default;

void KineticStrikerBuilding::Initialize() {
    // Derived from the reloader count and the prestige level: 3 reloaders at a bonus of 2 each,
    // with a row multiplier of 1.5, give 9. A prestige level outside the rows throws
    // std::out_of_range.
    reloaderBonus_.emplace(rx::Derive(
        [config = strikerConfig_, rows = PrestigeConfig().levelConfigs](int32_t reloaders, int32_t prestigeLevel) {
            return BigDouble(config->reloaderDamageAdditiveBonus * static_cast<float>(reloaders)) *
                   rows.at(static_cast<size_t>(prestigeLevel)).damageMultiplier;
        },
        Inventory().GetStackableItemAmount<int32_t>(ReloaderItemId), PrestigeLevel()));
    modifiers_.push_back(stats_.damage->Pipeline().Add(strikerConfig_->damagePerRod));
    modifiers_.push_back(
        stats_.damage->Pipeline().Add(static_cast<const rx::ReadOnlyProperty<BigDouble>&>(*reloaderBonus_)));
    modifiers_.push_back(stats_.attackDuration->Pipeline().Add(strikerConfig_->attackDurationSeconds));
    modifiers_.push_back(stats_.reloadTime->Pipeline().Add(strikerConfig_->reloadTimeSeconds));
}

void KineticStrikerBuilding::Dispose() {
    for (processing_pipelines::ModifierHandle& modifier : modifiers_) modifier.Dispose();
    modifiers_.clear();
}

void KineticStrikerBuilding::Tick(float deltaTimeInSeconds) {
    // Time spent locked does not count towards the first reload.
    if (!IsUnlocked().Value()) return;
    timerSeconds_ += deltaTimeInSeconds;
    const float y =
        bob_.Step(deltaTimeInSeconds, strikerConfig_->idleAnimationDuration, strikerConfig_->idleAnimationCurve);
    position_.Set(ids::WorldPositions::KineticStrikerPosition + Vec2(0.0f, y));

    if (isReloading_.Value()) {
        reloadProgress_.Set(std::clamp(timerSeconds_ / stats_.reloadTime->Value(), 0.0f, 1.0f));
        if (reloadProgress_.Value() >= 1) {
            // Time left over from the reload is dropped, and the return below holds the first rod
            // back until the next tick.
            isReloading_.Set(false);
            currentAttackCount_.Set(0);
            timerSeconds_ = 0;
        }
        return;
    }
    const float duration = stats_.attackDuration->Value();
    // Catches up after a long tick: with a duration of 1, one rod already fired and the timer at
    // 0.45, rods 1 and 2 both fire, being due at 0.2 and 0.4.
    while (currentAttackCount_.Value() < RodCount &&
           timerSeconds_ >= duration / RodCount * static_cast<float>(currentAttackCount_.Value())) {
        const int32_t rod = currentAttackCount_.Value();
        const Vec2 start = position_.Value() + ids::WorldPositions::GetKineticStrikerRodOffset(rod);
        // The travel time comes from the distance between the start and the origin: a start of (3,
        // 4) at speed 10 takes 0.5.
        attacks_->Add(strikerConfig_->id, attacks::AttackType::None, stats_.damage->Value(),
                      glm::length(start) / strikerConfig_->attackTravelSpeed, start);
        currentAttackCount_.Set(rod + 1);
    }
    // The fifth rod is due at four fifths of the duration, and the reload begins as soon as it is
    // out. Progress returns to 0 before the flag changes, so an observer of the flag does not read
    // the old full value.
    if (currentAttackCount_.Value() >= RodCount) {
        reloadProgress_.Set(0);
        isReloading_.Set(true);
        timerSeconds_ = 0;
    }
}

}  // namespace px::ships
