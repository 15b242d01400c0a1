#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace px::presentation::ships {

// The idle bob of a ship whose position the game does not move: its node rises and falls by `height` over
// `period` seconds, from a random point of the cycle so that neighbours do not bob in step.
class ShipHover final : public scene::Component {
public:
    struct Settings {
        float height = 0.06f;
        float period = 3;
    };
    explicit ShipHover(Settings settings) : settings_(settings) {}

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Settings settings_;
    animation::Tween hover_;
};

}  // namespace px::presentation::ships
