#pragma once

#include <functional>
#include <utility>

#include "core/rx/subscription.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"

namespace px::ui_kit {

// Runs an action on every click of a button while the component is enabled.
class ClickAction final : public scene::Component {
public:
    struct Settings {
        scene::Ref<ui::Button> button;
        std::function<void()> action;
    };
    explicit ClickAction(Settings settings) : settings_(std::move(settings)) {}

protected:
    void OnEnabled() override {
        clicks_ = settings_.button->OnClick().Subscribe([action = settings_.action](rx::Unit) { action(); });
    }
    void OnDisabled() override { clicks_.Dispose(); }

private:
    Settings settings_;
    rx::Subscription clicks_;
};

// Adds a ClickAction for the button on `node`.
inline void WhenClicked(scene::Node& node, std::function<void()> action) {
    node.Add<ClickAction>({.button = scene::Ref(*node.Get<ui::Button>()), .action = std::move(action)});
}

}  // namespace px::ui_kit
