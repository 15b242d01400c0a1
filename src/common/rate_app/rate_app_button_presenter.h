#pragma once

#include <memory>
#include <utility>

#include "common/rate_app/rate_app_pop_up_controller.h"
#include "core/rx/subscription.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"

namespace px::rate_app {

// A button that offers the rating prompt: interactable only while the controller the asset holds may show it, and
// showing the prompt on a click. It asks again when the controller changes and each time the prompt closes.
class RateAppButtonPresenter final : public scene::Component {
public:
    struct Settings {
        std::shared_ptr<const RateAppPopUpControllerReactiveAsset> controller;
        scene::Ref<ui::Button> button;
    };
    explicit RateAppButtonPresenter(Settings settings) : settings_(std::move(settings)) {}

protected:
    void OnEnabled() override;
    void Update() override;
    void OnDisabled() override { clicks_.Clear(); }

private:
    std::shared_ptr<IRateAppPopUpController> Controller() const;
    void Refresh();

    Settings settings_;
    rx::SubscriptionBag clicks_;
    std::shared_ptr<IRateAppPopUpController> shown_;
    bool wasPopUpLoaded_ = false;
};

}  // namespace px::rate_app
