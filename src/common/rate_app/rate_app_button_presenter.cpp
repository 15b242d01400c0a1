/*
 * Keeps a button's interactable state in step with the current controller by polling it in Update,
 * and shows the prompt on a click.
 */
#include "common/rate_app/rate_app_button_presenter.h"

namespace px::rate_app {

void RateAppButtonPresenter::OnEnabled() {
    if (settings_.button) {
        clicks_ += settings_.button->OnClick().Subscribe([this] {
            // Asks again at the click, since the state set by the last Refresh may be out of date.
            if (const std::shared_ptr<IRateAppPopUpController> controller = Controller();
                controller && controller->CanShowPopUp()) {
                controller->ShowPopUp();
            }
            Refresh();
        });
    }
    Refresh();
}

void RateAppButtonPresenter::Update() {
    const std::shared_ptr<IRateAppPopUpController> controller = Controller();
    const bool loaded = controller && controller->IsPopUpLoaded();
    // Only a swapped controller or a loaded-to-unloaded change refreshes; going from unloaded to
    // loaded does not.
    if (controller != shown_ || (wasPopUpLoaded_ && !loaded)) Refresh();
    wasPopUpLoaded_ = loaded;
}

std::shared_ptr<IRateAppPopUpController> RateAppButtonPresenter::Controller() const {
    return settings_.controller ? settings_.controller->Value() : nullptr;
}

void RateAppButtonPresenter::Refresh() {
    shown_ = Controller();
    if (settings_.button) settings_.button->SetInteractable(shown_ && shown_->CanShowPopUp());
}

}  // namespace px::rate_app
