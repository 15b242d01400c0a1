/*
 * Keeps the selected building and level upgrade in two observable properties and opens the detail
 * pop-up on a building selection. Stepping to a neighbour ends in SelectBuilding, so direct and
 * stepped selection share one lookup, update order and pop-up check. The lookups throw before
 * either property changes, so an unknown id leaves the old selection in place.
 */
#include "game/domain/ships/building_detail_pop_up_presentation_controller.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/domain/ids/building_ids.h"

namespace px::ships {

BuildingDetailPopUpPresentationController::BuildingDetailPopUpPresentationController(
    BuildingsById buildings, level_upgrades::UpgradesById levelUpgrades,
    std::shared_ptr<scene_management::ISceneLoader> buildingDetailPopUp)
    : buildings_(std::move(buildings)),
      levelUpgrades_(std::move(levelUpgrades)),
      buildingDetailPopUp_(std::move(buildingDetailPopUp)) {}

void BuildingDetailPopUpPresentationController::SelectBuilding(std::string_view buildingId,
                                                               std::optional<std::string_view> levelUpgradeId) {
    const std::shared_ptr<IBuilding>* building = buildings_.Find(std::string(buildingId));
    if (building == nullptr) throw std::logic_error("No building found with id: " + std::string(buildingId));
    LevelUpgradePtr upgrade;
    // A locked building ignores the upgrade id without looking it up. The pointer then stays null,
    // which clears any earlier upgrade selection below.
    if (levelUpgradeId && (*building)->IsUnlocked().Value()) {
        auto found = levelUpgrades_.find(*levelUpgradeId);
        if (found == levelUpgrades_.end()) {
            throw std::out_of_range("No level upgrade found with id: " + std::string(*levelUpgradeId));
        }
        upgrade = found->second;
    }
    // The upgrade goes first, so an observer of the building property already reads the matching
    // upgrade.
    selectedLevelUpgrade_.Set(std::move(upgrade));
    selectedBuilding_.Set(*building);
    if (!buildingDetailPopUp_->Scene()->ShouldBeLoaded().Value()) buildingDetailPopUp_->Load();
}

// Changes the upgrade alone; the selected building and the pop-up stay as they are.
void BuildingDetailPopUpPresentationController::SelectLevelUpgrade(std::string_view levelUpgradeId) {
    if (levelUpgradeId.empty()) {
        selectedLevelUpgrade_.Set(nullptr);
        return;
    }
    auto found = levelUpgrades_.find(levelUpgradeId);
    if (found == levelUpgrades_.end()) {
        throw std::logic_error("No level upgrade found with id: " + std::string(levelUpgradeId));
    }
    selectedLevelUpgrade_.Set(found->second);
}

void BuildingDetailPopUpPresentationController::Step(int direction) {
    const std::shared_ptr<IBuilding>& selected = selectedBuilding_.Value();
    if (!selected) throw std::logic_error("No building is selected");
    const int32_t layer = selected->Config().selectionLayer;
    std::vector<std::pair<int, std::string>> candidates;
    for (const auto& [id, building] : buildings_) {
        if (building->Config().selectionLayer == layer) {
            candidates.emplace_back(ids::BuildingIds::GetWorldPositionIndex(id, layer), id);
        }
    }
    // Pairs sort by position index and then by id, so buildings with equal indices still have a
    // fixed order.
    std::ranges::sort(candidates);
    // Relies on each map key being equal to its building's configured id.
    const auto here = std::ranges::find(candidates, selected->Config().id, &std::pair<int, std::string>::second);
    const int n = static_cast<int>(candidates.size());
    const int i = static_cast<int>(here - candidates.begin());
    // Adding n before the second modulo keeps the index from going negative: with n = 3, i = 0 and
    // direction -1, (-1 + 3) % 3 gives 2, the last candidate. No upgrade id is passed, so stepping
    // clears the selected upgrade.
    SelectBuilding(candidates[static_cast<size_t>(((i + direction) % n + n) % n)].second);
}

}  // namespace px::ships
