/*
 * Keeps the level number as the single source and derives the configuration from it. Completing a
 * level signals, pays and then moves the number through the same start step a new game uses.
 */
#include "game/domain/levels/level_controller.h"

#include <algorithm>
#include <utility>

#include "core/math/saturating_int.h"

namespace px::levels {

LevelController::LevelController(std::shared_ptr<const LevelConfigCollection> configCollection,
                                 std::shared_ptr<inventory::IInventoryItemCollection> inventory, int savedLevel)
    : configCollection_(std::move(configCollection)),
      inventory_(std::move(inventory)),
      savedLevel_(savedLevel),
      currentLevel_(savedLevel < 2 ? 1 : savedLevel),
      currentLevelConfig_(currentLevel_.Select([collection = configCollection_](int level) {
          // With ten levels, 12 reads entry 10 and -1 reads entry 1.
          const int maxLevel = collection->MaxLevel();
          if (level <= 0) return (*collection)[1];
          return (*collection)[static_cast<size_t>(std::min(level, maxLevel))];
      })) {}

void LevelController::LateInitialize() {
    if (savedLevel_ == 0) StartLevel(1);
}

void LevelController::StartLevel(int level) {
    // Set before the signal, so start listeners already read the new level.
    currentLevel_.Set(level);
    onLevelStarted_.OnNext();
}

void LevelController::CompleteLevel() {
    onLevelCompleted_.OnNext();
    // Must come before StartLevel, which switches the configuration the rewards are read from.
    inventory_->Add(currentLevelConfig_.Value().completionRewards.Items());
    // On level 10 of 10 this gives min(11, 10), so level 10 is signalled as started again.
    StartLevel(std::min(math::SaturatingAdd(currentLevel_.Value(), 1), configCollection_->MaxLevel()));
}

}  // namespace px::levels
