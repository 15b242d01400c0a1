#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/processing_pipelines/modifier_handle.h"
#include "core/rx/property.h"
#include "core/rx/subscription.h"
#include "game/domain/space_exploration/rocket_stats.h"
#include "game/domain/space_exploration/space_exploration_mission_rocket_config.h"

namespace px::space_exploration {

// The rocket that flies the exploration missions. Nothing of it is saved: its tier follows the player's
// "rocket-xp" at every start.
class ISpaceExplorationMissionRocket {
public:
    virtual ~ISpaceExplorationMissionRocket() = default;

    virtual const SpaceExplorationMissionRocketConfig& Config() const = 0;
    // At least 1.
    virtual const rx::ReadOnlyProperty<int32_t>& Tier() const = 0;
};

// While initialised, puts the current tier's exploration speed onto the Add stage of the rocket speed stat and
// the tier's modifiers onto their stats; a tier change takes the old tier's contributions away first.
class SpaceExplorationMissionRocket final : public ISpaceExplorationMissionRocket,
                                            public initializables::IInitializable,
                                            public dependency_injection::IDisposable {
public:
    SpaceExplorationMissionRocket(std::shared_ptr<const SpaceExplorationMissionRocketConfig> config,
                                  std::shared_ptr<const StatsById> stats,
                                  std::shared_ptr<inventory::IInventoryItemCollection> inventory);
    SpaceExplorationMissionRocket(const SpaceExplorationMissionRocket&) = delete;
    SpaceExplorationMissionRocket& operator=(const SpaceExplorationMissionRocket&) = delete;

    const SpaceExplorationMissionRocketConfig& Config() const override { return *config_; }
    const rx::ReadOnlyProperty<int32_t>& Tier() const override { return tier_; }

    // Throws std::out_of_range when the configuration has no tier 1 or a modifier names no stat.
    void Initialize() override;
    void Dispose() override;

    // Tier 1, or the last tier of an unbroken run of met thresholds from tier 1 on: a missed tier hides every
    // later one.
    static int32_t TierFor(const SpaceExplorationMissionRocketConfig& config, int32_t rocketXp);

private:
    void OnTierChanged(int32_t tier);

    std::shared_ptr<const SpaceExplorationMissionRocketConfig> config_;
    std::shared_ptr<const StatsById> stats_;
    std::shared_ptr<inventory::IInventoryItemCollection> inventory_;
    rx::Property<int32_t> tier_;
    rx::SubscriptionBag subscriptions_;
    std::vector<processing_pipelines::ModifierHandle> tierContributions_;
};

}  // namespace px::space_exploration
