#pragma once

#include <memory>
#include <string>

#include "common/audio/audio_controller.h"
#include "common/haptics/haptics_enabled_controller.h"
#include "common/reactive_assets/reactive_asset.h"
#include "common/scene_management/pop_up_scene_controller.h"
#include "common/scene_management/scene_loader.h"

namespace px::presentation {

// The live values the settings pop-up and the button that opens it share with start-up: the container writes
// each service into the asset whose Id is its binding key.
struct SettingsAssets {
    std::shared_ptr<reactive_assets::ReactiveAsset<std::shared_ptr<scene_management::ISceneLoader>>> loader =
        std::make_shared<reactive_assets::ReactiveAsset<std::shared_ptr<scene_management::ISceneLoader>>>(
            reactive_assets::ReactiveAsset<std::shared_ptr<scene_management::ISceneLoader>>::Settings{
                .id = "s_SettingsPopUp"});
    std::shared_ptr<reactive_assets::ReactiveAsset<std::shared_ptr<scene_management::PopUpSceneController>>>
        popUpSceneController =
            std::make_shared<reactive_assets::ReactiveAsset<std::shared_ptr<scene_management::PopUpSceneController>>>();
    // The player's id as the ad and analytics services know it; empty until start-up binds it.
    std::shared_ptr<reactive_assets::ReactiveAsset<std::string>> userId =
        std::make_shared<reactive_assets::ReactiveAsset<std::string>>(
            reactive_assets::ReactiveAsset<std::string>::Settings{.id = "SDKUserId"});
    std::shared_ptr<reactive_assets::ReactiveAsset<std::shared_ptr<audio::IAudioController>>> audioController =
        std::make_shared<reactive_assets::ReactiveAsset<std::shared_ptr<audio::IAudioController>>>();
    std::shared_ptr<reactive_assets::ReactiveAsset<std::shared_ptr<haptics::IHapticsEnabledController>>>
        hapticsEnabledController =
            std::make_shared<reactive_assets::ReactiveAsset<std::shared_ptr<haptics::IHapticsEnabledController>>>();
};

}  // namespace px::presentation
