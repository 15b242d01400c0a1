/*
 * Connects the button's clicks to the pop-up controller when a loader arrives as the model.
 */
#include "common/scene_management/load_pop_up_button.h"

#include "common/scene_management/scene_management_extensions.h"

namespace px::scene_management {

LoadPopUpButton::LoadPopUpButton(Settings settings)
    : ReactiveAssetReferenceComponent(std::move(settings.model)),
      popUpSceneController_(std::move(settings.popUpSceneController)),
      loadPopUpMode_(settings.loadPopUpMode),
      button_(std::move(settings.button)) {}

void LoadPopUpButton::OnModelChanged(const std::shared_ptr<ISceneLoader>& loader) {
    ModelSubscriptions() += SubscribeWhereSceneIsInteractable(button_->OnClick(), *this, [this, loader] {
        // The controller is read from its asset at click time, not when subscribing, so a
        // controller replaced in between is the one used.
        popUpSceneController_->Value()->Load(loader->Scene(), loadPopUpMode_, std::nullopt);
    });
}

}  // namespace px::scene_management
