/*
 * Makes one controller for each configured mission, binds it under the mission id and joins the
 * missions into a chain that resumes at the saved index. The concrete class of a config decides
 * which controller is made and what it depends on. The ships by id and the detail pop-up
 * controller are bound by InstallBuildings, so that has to run first. The save data controller is
 * bound last, over the finished chain.
 */
#include <memory>
#include <stdexcept>
#include <utility>

#include "common/inventory/inventory_item_collection.h"
#include "common/onboarding/all_flows_completed.h"
#include "common/onboarding/onboarding_flow_controller.h"
#include "game/bootstrapping/bootstrap_project.h"
#include "game/domain/claimable_missions/claimable_mission_collection_controller.h"
#include "game/domain/claimable_missions/claimable_mission_config.h"
#include "game/domain/claimable_missions/claimable_mission_kinds.h"
#include "game/domain/claimable_missions/claimable_mission_save_data_controller.h"
#include "game/domain/level_upgrades/level_upgrade.h"
#include "game/domain/ships/building.h"
#include "game/domain/ships/building_detail_pop_up_presentation_controller.h"

namespace px::game {

// The chain waits for every tutorial flow: the tutorial's step binds the flows later, and until it does the chain
// stays without an active mission.
void BootstrapProjectInternal::InstallClaimableMissions() {
    using namespace claimable_missions;
    const auto collection = Get<ClaimableMissionCollectionConfig>();
    const auto buildings = Get<ships::BuildingsById>();
    const auto upgrades = Get<level_upgrades::UpgradesById>();
    const auto detailPopUp = Get<ships::IBuildingDetailPopUpPresentationController>();
    const auto inventory = Get<inventory::IInventoryItemCollection>();

    auto missions = std::make_shared<ClaimableMissionsById>();
    for (const ClaimableMissionConfig* config : collection->Configs()) {
        std::shared_ptr<IClaimableMissionController> mission;
        if (const auto* upgrade = dynamic_cast<const ReachLevelUpgradeMissionConfig*>(config)) {
            // The config pointer shares ownership with the whole collection while pointing at one
            // element. A mission thus keeps the collection alive, and the element is never deleted
            // on its own. The other two kinds do the same.
            mission = Bind<IClaimableMissionController>(
                std::make_shared<ReachLevelUpgradeMissionController>(
                    std::shared_ptr<const ReachLevelUpgradeMissionConfig>(collection, upgrade), upgrades, buildings,
                    detailPopUp, inventory),
                BindingKey(config->id));
        } else if (const auto* tier = dynamic_cast<const ReachBuildingTierMissionConfig*>(config)) {
            mission = Bind<IClaimableMissionController>(
                std::make_shared<ReachBuildingTierMissionController>(
                    std::shared_ptr<const ReachBuildingTierMissionConfig>(collection, tier), buildings, detailPopUp,
                    inventory),
                BindingKey(config->id));
        } else if (const auto* prestige = dynamic_cast<const ReachBuildingPrestigeLevelMissionConfig*>(config)) {
            mission = Bind<IClaimableMissionController>(
                std::make_shared<ReachBuildingPrestigeLevelMissionController>(
                    std::shared_ptr<const ReachBuildingPrestigeLevelMissionConfig>(collection, prestige), buildings,
                    detailPopUp, inventory),
                BindingKey(config->id));
        } else {
            // A new config class needs its own branch above, otherwise start-up stops here.
            // Missions aren't skipped, since the chain's position is saved as an index.
            throw std::out_of_range("Unknown claimable mission config " + config->id);
        }
        // Two configs sharing an id would leave one mission out of the map, so a duplicate is an
        // error.
        if (!missions->TryAdd(config->id, mission)) {
            throw std::invalid_argument("An item with the same key has already been added. Key: " + config->id);
        }
    }
    Bind<ClaimableMissionsById>(missions);

    const auto tutorialCompleted = std::make_shared<onboarding::AllFlowsCompleted>(
        GetAsReadOnlyReactiveProperty<onboarding::OnboardingFlowsById>());
    // The completion flag is passed as a pointer to the value inside tutorialCompleted that shares
    // its ownership, so the object computing the flag lives as long as the chain holds it.
    const auto chain =
        Bind<IClaimableMissionCollectionController>(std::make_shared<ClaimableMissionCollectionController>(
            *missions,
            std::shared_ptr<const rx::ReadOnlyProperty<bool>>(tutorialCompleted, &tutorialCompleted->Value()),
            saveData_->claimableMissionSaveData->activeMissionIndex));
    // Gets the same save object the active index was read from, together with the chain.
    Bind<ClaimableMissionSaveDataController>(
        std::make_shared<ClaimableMissionSaveDataController>(saveData_->claimableMissionSaveData, chain));
}

}  // namespace px::game
