#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/processing_pipelines/modifier_handle.h"
#include "core/collections/insertion_ordered_map.h"
#include "core/rx/property.h"
#include "core/rx/subscription.h"
#include "game/domain/space_exploration/rocket_stats.h"
#include "game/domain/space_exploration/space_exploration_mission_rocket_config.h"

namespace px::space_exploration {

// One upgrade track of the rocket: levels bought with "soft-currency", each awarding "rocket-xp" and putting its
// row's modifiers in force. Only the level is saved.
class ISpaceExplorationMissionRocketUpgrade {
public:
    virtual ~ISpaceExplorationMissionRocketUpgrade() = default;

    virtual const SpaceExplorationMissionRocketUpgradeConfig& Config() const = 0;
    virtual const rx::ReadOnlyProperty<int32_t>& CurrentLevel() const = 0;
    // False at the top level; otherwise whether the player can pay the next level. Follows the level and the
    // player's "soft-currency" only.
    virtual const rx::ReadOnlyProperty<bool>& CanAffordLevelUp() const = 0;
    // Pays the next level, awards its "rocket-xp" (which may raise the rocket's tier at once), then raises the
    // level. False, changing nothing, when the player cannot pay. Throws std::logic_error "Cannot level up beyond
    // max level." at the top level.
    virtual bool TryLevelUp() = 0;
};

// Every track by id, in the order of their configurations.
using RocketUpgradesById = InsertionOrderedMap<std::string, std::shared_ptr<ISpaceExplorationMissionRocketUpgrade>>;

class SpaceExplorationMissionRocketUpgrade final : public ISpaceExplorationMissionRocketUpgrade,
                                                   public initializables::IInitializable,
                                                   public dependency_injection::IDisposable {
public:
    // A saved level beyond the track's rows (a save from content with more levels) is read as the top level.
    SpaceExplorationMissionRocketUpgrade(std::shared_ptr<const SpaceExplorationMissionRocketUpgradeConfig> config,
                                         std::shared_ptr<inventory::IInventoryItemCollection> inventory,
                                         std::shared_ptr<const StatsById> stats, int32_t savedLevel);
    SpaceExplorationMissionRocketUpgrade(const SpaceExplorationMissionRocketUpgrade&) = delete;
    SpaceExplorationMissionRocketUpgrade& operator=(const SpaceExplorationMissionRocketUpgrade&) = delete;

    const SpaceExplorationMissionRocketUpgradeConfig& Config() const override { return *config_; }
    const rx::ReadOnlyProperty<int32_t>& CurrentLevel() const override { return currentLevel_; }
    const rx::ReadOnlyProperty<bool>& CanAffordLevelUp() const override { return canAffordLevelUp_; }
    bool TryLevelUp() override;

    // Applies the current level's row. Throws std::out_of_range for a track without rows or a modifier that names
    // no stat.
    void Initialize() override;
    void Dispose() override;

private:
    bool ComputeCanAffordLevelUp() const;
    void OnLevelChanged(int32_t level);

    std::shared_ptr<const SpaceExplorationMissionRocketUpgradeConfig> config_;
    std::shared_ptr<inventory::IInventoryItemCollection> inventory_;
    std::shared_ptr<const StatsById> stats_;
    rx::Property<int32_t> currentLevel_;
    rx::Property<bool> canAffordLevelUp_;
    rx::SubscriptionBag subscriptions_;
    std::vector<processing_pipelines::ModifierHandle> levelContributions_;
};

}  // namespace px::space_exploration
