#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/dependency_injection/binding_observer.h"
#include "common/reactive_assets/reactive_asset.h"
#include "common/scene_management/scene_loader.h"
#include "game/domain/attacks/attacks_controller.h"
#include "game/domain/ids/building_ids.h"
#include "game/domain/ships/building.h"
#include "game/domain/ships/building_detail_pop_up_presentation_controller.h"
#include "game/presentation/ships/weapon_sound_presenter.h"
#include "game/presentation/sounds/game_sounds.h"

namespace px::presentation::ships {

using ShipReactiveAsset = reactive_assets::ReactiveAsset<std::shared_ptr<px::ships::IBuilding>>;
using AttacksReactiveAsset = reactive_assets::ReactiveAsset<std::shared_ptr<attacks::IAttacksController>>;
using SelectionReactiveAsset =
    reactive_assets::ReactiveAsset<std::shared_ptr<px::ships::IBuildingDetailPopUpPresentationController>>;

// The live values the ship views share with start-up: one slot per ship whose Id is the ship id (the container
// writes the ship bound under that key), the loader of the ship detail pop-up, the selection controller, the
// attacks in flight (share the battle's slot: one asset per service) and the attacking ships' launch sounds
// (see WithGameSounds; none stays silent).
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
    std::shared_ptr<AttacksReactiveAsset> attacks = std::make_shared<AttacksReactiveAsset>();
    std::vector<WeaponSoundPresenter::ShipSound> weaponSounds;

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
        all.push_back(attacks);
        return all;
    }
};

// Each attacking ship's launch sound, taken from the game's.
inline void WithGameSounds(ShipAssets& assets, const GameSounds& sounds) {
    using ids::BuildingIds;
    assets.weaponSounds = {
        {std::string(BuildingIds::KineticStrikerBuilding), sounds.Get(SoundIds::WeaponStriker)},
        {std::string(BuildingIds::AsteroidDrillBuilding), sounds.Get(SoundIds::WeaponDrill)},
        {std::string(BuildingIds::SolarMirrorBuilding), sounds.Get(SoundIds::WeaponSolarMirror)},
        {std::string(BuildingIds::AntiMatterReactorBuilding), sounds.Get(SoundIds::WeaponReactor)},
        {std::string(BuildingIds::LaserBuilding), sounds.Get(SoundIds::WeaponLaser)},
        {std::string(BuildingIds::RocketHubBuilding), sounds.Get(SoundIds::WeaponRocketLaunch)},
    };
}

}  // namespace px::presentation::ships
