#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "common/rate_app/rate_app_pop_up_controller.h"
#include "core/rx/subscription.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"

namespace px::rate_app {

// The rating pop-up's buttons: each calls the controller the asset holds at the moment of the click.
class RateAppPopUpPresenter final : public scene::Component {
public:
    struct Settings {
        std::shared_ptr<const RateAppPopUpControllerReactiveAsset> controller;
        std::vector<scene::Ref<ui::Button>> rateButtons;
        std::vector<scene::Ref<ui::Button>> closeButtons;
        std::vector<scene::Ref<ui::Button>> dontShowAgainButtons;
    };
    explicit RateAppPopUpPresenter(Settings settings) : settings_(std::move(settings)) {}

protected:
    void OnEnabled() override;
    void OnDisabled() override { clicks_.Clear(); }

private:
    Settings settings_;
    rx::SubscriptionBag clicks_;
};

}  // namespace px::rate_app
