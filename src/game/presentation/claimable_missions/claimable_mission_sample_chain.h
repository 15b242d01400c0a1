#pragma once

#include <memory>
#include <vector>

#include "common/inventory/inventory_item_collection.h"
#include "core/rx/property.h"
#include "game/domain/claimable_missions/claimable_mission_collection_controller.h"
#include "game/domain/claimable_missions/claimable_mission_controller.h"
#include "game/presentation/claimable_missions/claimable_mission_assets.h"

namespace px::presentation::claimable_missions {

// A mission whose goal is a flag set from outside; it counts the times it was asked to show its target.
class SampleMission final : public px::claimable_missions::ClaimableMissionController {
public:
    SampleMission(std::shared_ptr<const px::claimable_missions::ClaimableMissionConfig> config,
                  std::shared_ptr<inventory::IInventoryItemCollection> inventory)
        : ClaimableMissionController(std::move(config), std::move(inventory)) {}

    rx::Property<bool> goalMet{false};
    int navigations = 0;

    void NavigateToMissionTarget() override { ++navigations; }

private:
    void OnSetActiveMissionInternal(rx::SubscriptionBag& subscriptions) override {
        subscriptions += goalMet.Subscribe([this](bool met) { SetIsClaimable(met); });
    }
};

// Three missions in a chain that waits for `enabled`: "Reach tier 2" paying 50 stars, "Reach tier 3" paying 80 stars
// and 5 gems, "Reach tier 4" paying 120 stars; the second's goal is met from the start.
struct SampleMissionChain {
    SampleMissionChain();

    std::shared_ptr<inventory::InventoryItemCollection> inventory;
    std::shared_ptr<rx::Property<bool>> enabled = std::make_shared<rx::Property<bool>>(false);
    std::vector<std::shared_ptr<SampleMission>> missions;
    std::shared_ptr<px::claimable_missions::ClaimableMissionCollectionController> chain;
    ClaimableMissionAssets assets;
};

}  // namespace px::presentation::claimable_missions
