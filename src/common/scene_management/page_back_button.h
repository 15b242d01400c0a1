/*
 * Subscribes to the button while the component is enabled and passes each click to the page
 * controller as a request to go back.
 */
#pragma once

#include <memory>
#include <utility>

#include "common/reactive_assets/reactive_asset.h"
#include "common/scene_management/page_scene_controller.h"
#include "core/rx/subscription.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"

namespace px::scene_management {

// Goes back a page on every click while enabled; its clicks are not gated by the scene's interactable flag.
class PageBackButton final : public scene::Component {
public:
    struct Settings {
        scene::Ref<ui::Button> button;
        std::shared_ptr<const reactive_assets::ReadOnlyReactiveAsset<std::shared_ptr<IPageSceneController>>>
            pageSceneController;
    };
    explicit PageBackButton(Settings settings) : settings_(std::move(settings)) {}

protected:
    void OnEnabled() override {
        clicks_ = settings_.button->OnClick().Subscribe([this] {
            // Looked up on each click, so a controller set later is used and a click without one
            // does nothing.
            if (const auto& controller = settings_.pageSceneController->Value())
                controller->RequestGoBack(std::nullopt);
        });
    }
    // Drops the subscription, so clicks are ignored until the next OnEnabled subscribes again.
    void OnDisabled() override { clicks_.Dispose(); }

private:
    Settings settings_;
    rx::Subscription clicks_;
};

}  // namespace px::scene_management
