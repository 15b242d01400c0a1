#pragma once

#include <memory>
#include <string>

#include "game/domain/claimable_missions/claimable_mission_controller.h"
#include "game/domain/level_upgrades/level_upgrade.h"
#include "game/domain/ships/building.h"
#include "game/domain/ships/building_detail_pop_up_presentation_controller.h"

namespace px::claimable_missions {

using DetailPopUpControllerPtr = std::shared_ptr<ships::IBuildingDetailPopUpPresentationController>;

// Bring one ship to a tier. A ship set back to tier 1 by a prestige makes the mission unclaimable again.
class ReachBuildingTierMissionController final : public ClaimableMissionController {
public:
    ReachBuildingTierMissionController(std::shared_ptr<const ReachBuildingTierMissionConfig> config,
                                       std::shared_ptr<const ships::BuildingsById> buildings,
                                       DetailPopUpControllerPtr detailPopUp,
                                       std::shared_ptr<inventory::IInventoryItemCollection> inventory);

    void NavigateToMissionTarget() override;

private:
    void OnSetActiveMissionInternal(rx::SubscriptionBag& subscriptions) override;

    std::shared_ptr<const ReachBuildingTierMissionConfig> config_;
    std::shared_ptr<const ships::BuildingsById> buildings_;
    DetailPopUpControllerPtr detailPopUp_;
};

// Bring one ship to a prestige level.
class ReachBuildingPrestigeLevelMissionController final : public ClaimableMissionController {
public:
    ReachBuildingPrestigeLevelMissionController(std::shared_ptr<const ReachBuildingPrestigeLevelMissionConfig> config,
                                                std::shared_ptr<const ships::BuildingsById> buildings,
                                                DetailPopUpControllerPtr detailPopUp,
                                                std::shared_ptr<inventory::IInventoryItemCollection> inventory);

    void NavigateToMissionTarget() override;

private:
    void OnSetActiveMissionInternal(rx::SubscriptionBag& subscriptions) override;

    std::shared_ptr<const ReachBuildingPrestigeLevelMissionConfig> config_;
    std::shared_ptr<const ships::BuildingsById> buildings_;
    DetailPopUpControllerPtr detailPopUp_;
};

// Bring one level upgrade to a level; the go-to shows the ship that owns it, with the upgrade selected.
class ReachLevelUpgradeMissionController final : public ClaimableMissionController {
public:
    // The owner is the first ship, in the dictionary's order, whose configuration lists the upgrade. Throws
    // std::runtime_error "<mission id> No building found with level upgrade id: <upgrade id>" when none does.
    ReachLevelUpgradeMissionController(std::shared_ptr<const ReachLevelUpgradeMissionConfig> config,
                                       std::shared_ptr<const level_upgrades::UpgradesById> levelUpgrades,
                                       const std::shared_ptr<const ships::BuildingsById>& buildings,
                                       DetailPopUpControllerPtr detailPopUp,
                                       std::shared_ptr<inventory::IInventoryItemCollection> inventory);

    void NavigateToMissionTarget() override;
    const std::string& OwningBuildingId() const { return owningBuildingId_; }

private:
    void OnSetActiveMissionInternal(rx::SubscriptionBag& subscriptions) override;

    std::shared_ptr<const ReachLevelUpgradeMissionConfig> config_;
    std::shared_ptr<const level_upgrades::UpgradesById> levelUpgrades_;
    DetailPopUpControllerPtr detailPopUp_;
    std::string owningBuildingId_;
};

}  // namespace px::claimable_missions
