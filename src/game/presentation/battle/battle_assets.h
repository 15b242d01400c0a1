#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "common/audio/sound_fx.h"
#include "common/cameras/camera_reactive_asset.h"
#include "common/dependency_injection/binding_observer.h"
#include "common/flying_icons/flying_icons_controller.h"
#include "common/reactive_assets/reactive_asset.h"
#include "common/views/pooled_reactive_asset_reference_components_manager.h"
#include "game/domain/anomalies/weakspot_controller.h"
#include "game/domain/attack_types/pebble_attack_type_controller.h"
#include "game/domain/attacks/attacks_controller.h"
#include "game/domain/drones/attacker_drone_collection_controller.h"
#include "game/domain/extractors/extractor_collection_controller.h"
#include "game/domain/levels/level_controller.h"
#include "game/domain/ships/attack_building.h"
#include "game/domain/target/morvantis_controller.h"
#include "game/presentation/sounds/game_sounds.h"

namespace px::presentation::battle {

template <typename T>
using Slot = reactive_assets::ReactiveAsset<std::shared_ptr<T>>;

using SoundSlot = std::shared_ptr<const reactive_assets::ReadOnlyReactiveAsset<std::shared_ptr<audio::ISoundFX>>>;

// The id is moved; the check that calls it copied misreads the dependent Settings type.
template <typename T>
std::shared_ptr<Slot<T>> MakeSlot(std::string id = {}) {  // NOLINT(performance-unnecessary-value-param)
    return std::make_shared<Slot<T>>(typename Slot<T>::Settings{.id = std::move(id)});
}

// The live values the battle views show. The container writes each bound service into the slot of its type and
// key (the slot's id); a test or a preview scene sets them directly. The camera slot is filled by whoever places
// the game's camera: the views project world points through it.
struct BattleAssets {
    std::shared_ptr<Slot<target::IMorvantisController>> morvantis = MakeSlot<target::IMorvantisController>();
    std::shared_ptr<Slot<levels::ILevelController>> levels = MakeSlot<levels::ILevelController>();
    std::shared_ptr<Slot<flying_icons::IFlyingIconsController>> flyingIcons =
        MakeSlot<flying_icons::IFlyingIconsController>();
    std::shared_ptr<Slot<attacks::IAttacksController>> attacks = MakeSlot<attacks::IAttacksController>();
    std::shared_ptr<Slot<anomalies::IWeakspotController>> weakspots = MakeSlot<anomalies::IWeakspotController>();
    std::shared_ptr<Slot<attack_types::IPebbleAttackTypeController>> pebbles =
        MakeSlot<attack_types::IPebbleAttackTypeController>();
    std::shared_ptr<Slot<drones::IAttackerDroneCollectionController>> drones =
        MakeSlot<drones::IAttackerDroneCollectionController>();
    std::shared_ptr<Slot<extractors::IExtractorCollectionController>> extractors =
        MakeSlot<extractors::IExtractorCollectionController>();
    // The solar mirror ship, bound under its ship id: its spots start from its mirrors.
    std::shared_ptr<Slot<px::ships::IAttackBuilding>> solarMirror =
        MakeSlot<px::ships::IAttackBuilding>("SolarMirrorBuilding");
    std::shared_ptr<Slot<views::IPooledReactiveAssetReferenceComponentsManager>> pooledViews =
        MakeSlot<views::IPooledReactiveAssetReferenceComponentsManager>();
    // Not a binding: the scene that places the game camera fills it.
    std::shared_ptr<cameras::CameraReactiveAsset> camera = std::make_shared<cameras::CameraReactiveAsset>();

    // Sounds: the game's own slots (see WithGameSounds); none stays silent. A tap streak climbs through the tap
    // sounds one a tap.
    SoundSlot damageSound;
    SoundSlot levelCompleteSound;
    SoundSlot anomalySound;
    SoundSlot explosionSound;
    SoundSlot droneShotSound;
    std::array<SoundSlot, 8> tapSounds{};
};

// Every slot above but the camera and the sounds, for the start-up runner's reactive assets (the sounds are
// GameSounds' own).
std::vector<std::shared_ptr<dependency_injection::IBindingObserver>> BattleBindingObservers(const BattleAssets& assets);

// Takes the battle's sounds from the game's.
void WithGameSounds(BattleAssets& assets, const GameSounds& sounds);

// Plays through the slot's current effect; nothing without one.
void Play(const SoundSlot& sound);

}  // namespace px::presentation::battle
