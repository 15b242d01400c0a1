/*
 * Connects three groups of buttons to the controller's rate, close and refuse calls each time the
 * component is enabled; disabling clears the subscriptions, so enabling again does not double
 * them.
 */
#include "common/rate_app/rate_app_pop_up_presenter.h"

namespace px::rate_app {

void RateAppPopUpPresenter::OnEnabled() {
    const auto wire = [this](const std::vector<scene::Ref<ui::Button>>& buttons, auto call) {
        for (const scene::Ref<ui::Button>& button : buttons) {
            if (!button) continue;
            // Captures the asset rather than its controller, so a controller replaced later is
            // still the one called.
            clicks_ += button->OnClick().Subscribe([asset = settings_.controller, call] {
                if (!asset) return;
                if (const std::shared_ptr<IRateAppPopUpController>& controller = asset->Value()) call(*controller);
            });
        }
    };
    wire(settings_.rateButtons, [](IRateAppPopUpController& controller) { controller.TriggerRateApp(); });
    wire(settings_.closeButtons, [](IRateAppPopUpController& controller) { controller.ClosePopUp(); });
    wire(settings_.dontShowAgainButtons, [](IRateAppPopUpController& controller) { controller.DontShowPopUpAgain(); });
}

}  // namespace px::rate_app
