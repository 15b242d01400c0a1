#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/dependency_injection/binding_observer.h"
#include "common/reactive_assets/reactive_asset.h"
#include "common/scene_management/scene_loader.h"
#include "game/domain/ids/building_ids.h"
#include "game/domain/ships/building.h"
#include "game/domain/ships/building_detail_pop_up_presentation_controller.h"

namespace px::presentation::ships {

using ShipReactiveAsset = reactive_assets::ReactiveAsset<std::shared_ptr<px::ships::IBuilding>>;
using SelectionReactiveAsset =
    reactive_assets::ReactiveAsset<std::shared_ptr<px::ships::IBuildingDetailPopUpPresentationController>>;

// The live values the ship views share with start-up: one slot per ship whose Id is the ship id (the container
// writes the ship bound under that key), the loader of the ship detail pop-up and the selection controller.
struct ShipAssets {
    ShipAssets() {
        for (std::string_view id : ids::BuildingIds::All)
            ships.push_back(std::make_shared<ShipReactiveAsset>(ShipReactiveAsset::Settings{.id = std::string(id)}));
    }

    // In the order of BuildingIds::All.
    std::vector<std::shared_ptr<ShipReactiveAsset>> ships;
    std::shared_ptr<scene_management::SceneLoaderReactiveAsset> detailPopUp =
        std::make_shared<scene_management::SceneLoaderReactiveAsset>(
            scene_management::SceneLoaderReactiveAsset::Settings{.id = "s_ShipDetailPopUp"});
    std::shared_ptr<SelectionReactiveAsset> detailPopUpPresentationController =
        std::make_shared<SelectionReactiveAsset>();

    // Throws std::out_of_range for an id that is no ship.
    const std::shared_ptr<ShipReactiveAsset>& Ship(std::string_view id) const {
        for (const auto& ship : ships)
            if (ship->Id() == id) return ship;
        throw std::out_of_range("No ship slot has the id " + std::string(id));
    }

    std::vector<std::shared_ptr<dependency_injection::IBindingObserver>> BindingObservers() const {
        std::vector<std::shared_ptr<dependency_injection::IBindingObserver>> all(ships.begin(), ships.end());
        all.push_back(detailPopUp);
        all.push_back(detailPopUpPresentationController);
        return all;
    }
};

}  // namespace px::presentation::ships
