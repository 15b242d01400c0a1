#pragma once

#include <memory>
#include <vector>

#include "common/inventory/inventory_item_collection.h"
#include "common/time_provider/time_provider.h"
#include "engine/app/clock.h"
#include "game/domain/space_exploration/space_exploration_mission_collection_controller.h"
#include "game/domain/space_exploration/space_exploration_mission_controller.h"
#include "game/domain/space_exploration/space_exploration_mission_rocket.h"
#include "game/domain/space_exploration/space_exploration_mission_rocket_upgrade.h"
#include "game/presentation/space_exploration/space_exploration_assets.h"

namespace px::presentation::explore {

// A small exploration of its own for the test scenes and the page's tests: five missions of a few minutes, a
// rocket of three tiers, the three upgrade tracks and the stats they move, an inventory and the item looks, all
// filled into `assets`. Fresh, nothing has flown; under way, the first mission has landed with its loot and hero xp
// waiting and the second is in flight; charted, every mission has landed and the chain is over. Needs the runtime's
// scheduler while it lives.
class SpaceExplorationSample {
public:
    enum class State { Fresh, UnderWay, Charted };

    // Fills the slots of `slots` (fresh ones by default).
    SpaceExplorationSample(const app::Clock& clock, State state, SpaceExplorationAssets slots = {});
    SpaceExplorationSample(const SpaceExplorationSample&) = delete;
    SpaceExplorationSample& operator=(const SpaceExplorationSample&) = delete;
    ~SpaceExplorationSample();

    SpaceExplorationAssets assets;
    std::shared_ptr<inventory::InventoryItemCollection> inventory;
    std::shared_ptr<time_provider::ITimeProvider> time;
    std::shared_ptr<px::space_exploration::SpaceExplorationMissionCollectionController> chain;
    std::vector<std::shared_ptr<px::space_exploration::SpaceExplorationMissionController>> missions;
    std::shared_ptr<px::space_exploration::SpaceExplorationMissionRocket> rocket;
    std::shared_ptr<px::space_exploration::RocketUpgradesById> upgrades;
    std::shared_ptr<StatPropertiesById> stats;

private:
    std::vector<std::shared_ptr<px::space_exploration::SpaceExplorationMissionRocketUpgrade>> tracks_;
};

}  // namespace px::presentation::explore
