/*
 * Declares a button component that ties together the loader it gets as its model, the asset that
 * holds the pop-up controller and the mode to load with.
 */
#pragma once

#include <memory>
#include <utility>

#include "common/reactive_assets/reactive_asset.h"
#include "common/scene_management/pop_up_scene_controller.h"
#include "common/scene_management/scene_loader.h"
#include "common/views/reactive_asset_reference_component.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"

namespace px::scene_management {

// Stacks its model's pop-up in its own mode on each click the scene's interactable gate lets through.
class LoadPopUpButton final : public views::ReactiveAssetReferenceComponent<std::shared_ptr<ISceneLoader>> {
public:
    struct Settings {
        ModelSettings model;
        // The asset rather than the controller itself, so the controller can be set or replaced
        // after the button is made.
        std::shared_ptr<const reactive_assets::ReadOnlyReactiveAsset<std::shared_ptr<PopUpSceneController>>>
            popUpSceneController;
        // Used when the settings name no mode.
        LoadPopUpMode loadPopUpMode = LoadPopUpMode::Immediate;
        scene::Ref<ui::Button> button;
    };
    explicit LoadPopUpButton(Settings settings);

protected:
    // Subscribes for the given loader; the click handler holds its own copy of the pointer.
    void OnModelChanged(const std::shared_ptr<ISceneLoader>& loader) override;

private:
    std::shared_ptr<const reactive_assets::ReadOnlyReactiveAsset<std::shared_ptr<PopUpSceneController>>>
        popUpSceneController_;
    LoadPopUpMode loadPopUpMode_;
    scene::Ref<ui::Button> button_;
};

}  // namespace px::scene_management
