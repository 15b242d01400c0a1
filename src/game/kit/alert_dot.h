#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

namespace px::kit {

inline constexpr float AlertDotSize = 48;

// Swells and settles its node once a second while it is shown.
class Pulse final : public scene::Component {
public:
    struct Settings {
        float scale = 1.18f;
        // Swells a second.
        float frequency = 1;
    };

    explicit Pulse(Settings settings) : settings_(settings) {}

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Settings settings_;
    animation::Tween tween_;
};

struct AlertDotSettings {
    std::string name = "Alert";
    ui::RectTransform::Settings rect = ui::RectTransform::At({1, 1}, {0, 0}, {AlertDotSize, AlertDotSize});
};

// The red dot that says something here wants the player, pulsing at 1 Hz. It does not catch taps.
scene::Node& AlertDot(scene::Node& parent, AlertDotSettings settings = {});

}  // namespace px::kit
