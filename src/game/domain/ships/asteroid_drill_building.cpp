/*
 * Feeds the drill's base values into shared stats and turns the resulting values into attacks.
 * Initialize adds the modifiers and must run before the stats reflect this building; Dispose takes
 * them out again. Tick moves the building along its idle animation, then lets phases_ run the
 * reload and attack cycle, which calls back for each shot. Tick reads the stats and not the
 * configuration, so modifiers from elsewhere also shape the attack.
 */
#include "game/domain/ships/asteroid_drill_building.h"

#include <stdexcept>

#include <glm/geometric.hpp>

#include "core/random/random.h"
#include "core/runtime.h"
#include "game/domain/ids/world_positions.h"

namespace px::ships {

AsteroidDrillBuilding::AsteroidDrillBuilding(std::shared_ptr<const AsteroidDrillBuildingConfig> config,
                                             prestige::PrestigeBuildingConfig prestigeConfig,
                                             std::shared_ptr<inventory::IInventoryItemCollection> inventory,
                                             std::shared_ptr<attacks::IAttacksController> attacks, Stats stats,
                                             std::vector<LevelUpgradePtr> upgrades, int32_t savedTier,
                                             int32_t savedPrestigeLevel)
    : Building(config, std::move(prestigeConfig), std::move(inventory), std::move(upgrades), savedTier,
               savedPrestigeLevel),
      drillConfig_(std::move(config)),
      attacks_(std::move(attacks)),
      stats_(std::move(stats)),
      position_(ids::WorldPositions::AsteroidDrillPosition),
      bob_{CurrentRandom().Range(0.0f, drillConfig_->idleAnimationDuration)} {}

AsteroidDrillBuilding::~AsteroidDrillBuilding() = default;

void AsteroidDrillBuilding::Initialize() {
    damage_.emplace(
        PrestigeLevel().Select([config = drillConfig_, rows = PrestigeConfig().levelConfigs](int32_t prestigeLevel) {
            // A damagePerTick of 10 and a multiplier of 1.5 give 15. A prestige level outside the
            // table makes at() throw std::out_of_range.
            return config->damagePerTick * rows.at(static_cast<size_t>(prestigeLevel)).damageMultiplier;
        }));
    shots_.emplace(
        Inventory().GetStackableItemAmount<int32_t>(DrillerItemId).Select([config = drillConfig_](int32_t drillers) {
            // With 5 base ticks, a bonus of 2 and 3 drillers, this is 5 + 3 * 2 = 11.
            return config->ticksPerAttackDuration + drillers * config->drillerTicksPerAttackDurationBonus;
        }));
    modifiers_.push_back(stats_.damage->Pipeline().Add(static_cast<const rx::ReadOnlyProperty<BigDouble>&>(*damage_)));
    modifiers_.push_back(
        stats_.ticksPerAttackDuration->Pipeline().Add(static_cast<const rx::ReadOnlyProperty<int32_t>&>(*shots_)));
    modifiers_.push_back(stats_.attackDuration->Pipeline().Add(drillConfig_->attackDurationSeconds));
    modifiers_.push_back(stats_.cooldownDuration->Pipeline().Add(drillConfig_->cooldownDurationSeconds));
}

void AsteroidDrillBuilding::Dispose() {
    for (processing_pipelines::ModifierHandle& modifier : modifiers_) modifier.Dispose();
    modifiers_.clear();
}

void AsteroidDrillBuilding::Tick(float deltaTimeInSeconds) {
    // A locked building neither moves nor advances its reload.
    if (!IsUnlocked().Value()) return;
    const float y =
        bob_.Step(deltaTimeInSeconds, drillConfig_->idleAnimationDuration, drillConfig_->idleAnimationCurve);
    position_.Set(ids::WorldPositions::AsteroidDrillPosition + Vec2(0.0f, y));
    const int32_t shots = stats_.ticksPerAttackDuration->Value();
    // Read after the Set above, so shots leave from this frame's position.
    const Vec2 from = position_.Value();
    phases_.Tick(deltaTimeInSeconds,
                 {.reloadSeconds = stats_.cooldownDuration->Value(),
                  .attackSeconds = stats_.attackDuration->Value(),
                  .shots = shots,
                  .shotInterval = 1.0f / static_cast<float>(shots),
                  .reloadFlagFirst = true},
                 [&] {
                     // The travel time is the distance from the building to the world origin
                     // divided by the speed: from (30, 40) at speed 100 it is 50 / 100 = 0.5.
                     // AttackOffset shifts the starting point but not this time.
                     attacks_->Add(drillConfig_->id, attacks::AttackType::None, stats_.damage->Value(),
                                   glm::length(from) / drillConfig_->attackTravelSpeed, from + AttackOffset);
                 });
}

}  // namespace px::ships
