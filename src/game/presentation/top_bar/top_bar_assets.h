#pragma once

#include <memory>
#include <vector>

#include "common/audio/sound_fx.h"
#include "common/dependency_injection/binding_observer.h"
#include "common/flying_icons/flying_icons_controller.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/inventory/inventory_item_presentation_provider.h"
#include "common/reactive_assets/reactive_asset.h"
#include "common/reactive_assets/reactive_asset_reference.h"
#include "game/domain/game_save/game_save_data.h"

namespace px::presentation::top_bar {

using InventoryAsset = reactive_assets::ReactiveAsset<std::shared_ptr<inventory::IInventoryItemCollection>>;
using GameSaveDataAsset = reactive_assets::ReactiveAsset<std::shared_ptr<game_save::GameSaveData>>;

// The live values the top bar shares with start-up: the container writes each service into the asset whose Id
// is its binding key.
struct TopBarAssets {
    // The player's inventory.
    std::shared_ptr<InventoryAsset> inventory = std::make_shared<InventoryAsset>();
    std::shared_ptr<GameSaveDataAsset> saveData = std::make_shared<GameSaveDataAsset>();
    std::shared_ptr<inventory::InventoryItemPresentationProviderReactiveAsset> presentationProvider =
        std::make_shared<inventory::InventoryItemPresentationProviderReactiveAsset>();
    std::shared_ptr<flying_icons::FlyingIconsControllerReactiveAsset> flyingIcons =
        std::make_shared<flying_icons::FlyingIconsControllerReactiveAsset>();
    // The sound of an icon reaching its counter: the game's "Arrive" slot, which goes to start-up with the other
    // sounds. None plays no sound.
    reactive_assets::AssetOf<std::shared_ptr<audio::ISoundFX>> arriveSound;
};

// Every slot above but the sound, for the start-up runner.
inline std::vector<std::shared_ptr<dependency_injection::IBindingObserver>> ReactiveAssetsOf(
    const TopBarAssets& assets) {
    return {assets.inventory, assets.saveData, assets.presentationProvider, assets.flyingIcons};
}

}  // namespace px::presentation::top_bar
