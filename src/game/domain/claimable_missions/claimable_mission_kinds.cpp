/*
 * Ties each kind of mission to the live value it watches: a building's tier, its prestige level,
 * or the current level of an upgrade. On activation OnSetActiveMissionInternal looks the target up
 * and subscribes a comparison with the configured threshold, storing the subscription in the bag
 * of the base class. Navigation passes the same target to the detail pop-up. The upgrade mission
 * also needs the building that owns its upgrade, which it finds during construction.
 */
#include "game/domain/claimable_missions/claimable_mission_kinds.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace px::claimable_missions {

namespace {

// An unknown id and a known id with a null pointer both throw, so the result refers to an existing
// object. It is the shared building itself and not a copy.
const ships::IBuilding& BuildingNamed(const ships::BuildingsById& buildings, const std::string& id) {
    const auto* building = buildings.Find(id);
    if (building == nullptr || *building == nullptr) throw std::out_of_range("No building with id " + id);
    return **building;
}

// Searches in the order of the map and returns the first building whose config lists the upgrade;
// if two list it, the earlier one wins. Null entries are skipped, and finding no owner throws.
std::string OwnerOf(const ships::BuildingsById& buildings, const ReachLevelUpgradeMissionConfig& config) {
    for (const auto& [id, building] : buildings) {
        if (!building) continue;
        const auto& listed = building->Config().levelUpgradeIds;
        if (std::ranges::find(listed, config.levelUpgradeId) != listed.end()) return id;
    }
    throw std::runtime_error(config.id + " No building found with level upgrade id: " + config.levelUpgradeId);
}

}  // namespace

// The base takes a copy of the config pointer before config_ takes the original, as bases are
// initialised before members. The separate member keeps the derived type, which the base's pointer
// does not show.
ReachBuildingTierMissionController::ReachBuildingTierMissionController(
    std::shared_ptr<const ReachBuildingTierMissionConfig> config, std::shared_ptr<const ships::BuildingsById> buildings,
    DetailPopUpControllerPtr detailPopUp, std::shared_ptr<inventory::IInventoryItemCollection> inventory)
    : ClaimableMissionController(config, std::move(inventory)),
      config_(std::move(config)),
      buildings_(std::move(buildings)),
      detailPopUp_(std::move(detailPopUp)) {}

void ReachBuildingTierMissionController::OnSetActiveMissionInternal(rx::SubscriptionBag& subscriptions) {
    const ships::IBuilding& building = BuildingNamed(*buildings_, config_->buildingId);
    // For a configured tier of 3, tier 2 gives false and tiers 3 and 4 give true; a fall back to 2
    // withdraws the claim again.
    subscriptions += building.Tier().Subscribe([this](int32_t tier) { SetIsClaimable(tier >= config_->tier); });
}

void ReachBuildingTierMissionController::NavigateToMissionTarget() {
    detailPopUp_->SelectBuilding(config_->buildingId);
}

ReachBuildingPrestigeLevelMissionController::ReachBuildingPrestigeLevelMissionController(
    std::shared_ptr<const ReachBuildingPrestigeLevelMissionConfig> config,
    std::shared_ptr<const ships::BuildingsById> buildings, DetailPopUpControllerPtr detailPopUp,
    std::shared_ptr<inventory::IInventoryItemCollection> inventory)
    : ClaimableMissionController(config, std::move(inventory)),
      config_(std::move(config)),
      buildings_(std::move(buildings)),
      detailPopUp_(std::move(detailPopUp)) {}

void ReachBuildingPrestigeLevelMissionController::OnSetActiveMissionInternal(rx::SubscriptionBag& subscriptions) {
    const ships::IBuilding& building = BuildingNamed(*buildings_, config_->buildingId);
    // The threshold itself counts as met, so a configured level of 0 is claimable at prestige
    // level 0.
    subscriptions += building.PrestigeLevel().Subscribe(
        [this](int32_t prestigeLevel) { SetIsClaimable(prestigeLevel >= config_->prestigeLevel); });
}

void ReachBuildingPrestigeLevelMissionController::NavigateToMissionTarget() {
    detailPopUp_->SelectBuilding(config_->buildingId);
}

// An upgrade that no building lists fails here with std::runtime_error, before the mission can
// become active. The buildings serve only this search and are not kept. OwnerOf reads config_, so
// that member must be declared before owningBuildingId_: members are initialised in the order of
// their declaration.
ReachLevelUpgradeMissionController::ReachLevelUpgradeMissionController(
    std::shared_ptr<const ReachLevelUpgradeMissionConfig> config,
    std::shared_ptr<const level_upgrades::UpgradesById> levelUpgrades,
    const std::shared_ptr<const ships::BuildingsById>& buildings, DetailPopUpControllerPtr detailPopUp,
    std::shared_ptr<inventory::IInventoryItemCollection> inventory)
    : ClaimableMissionController(config, std::move(inventory)),
      config_(std::move(config)),
      levelUpgrades_(std::move(levelUpgrades)),
      detailPopUp_(std::move(detailPopUp)),
      owningBuildingId_(OwnerOf(*buildings, *config_)) {}

void ReachLevelUpgradeMissionController::OnSetActiveMissionInternal(rx::SubscriptionBag& subscriptions) {
    const auto found = levelUpgrades_->find(config_->levelUpgradeId);
    // The upgrade itself is looked up only on activation, so an unknown or null one shows up here
    // and not in the constructor.
    if (found == levelUpgrades_->end() || !found->second) {
        throw std::out_of_range("No level upgrade with id " + config_->levelUpgradeId);
    }
    subscriptions +=
        found->second->CurrentLevel().Subscribe([this](int32_t level) { SetIsClaimable(level >= config_->level); });
}

void ReachLevelUpgradeMissionController::NavigateToMissionTarget() {
    // The config names only the upgrade; the building comes from the search made at construction.
    detailPopUp_->SelectBuilding(owningBuildingId_, config_->levelUpgradeId);
}

}  // namespace px::claimable_missions
