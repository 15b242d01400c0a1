#pragma once

#include "engine/animation/tween.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace px::kit {

// Slides its node's rectangle in from an offset each time the node is shown: 0.3 s, easing out. It moves the
// rectangle's position, so it is not for a node that a layout group places.
class SlideIn final : public scene::Component {
public:
    struct Settings {
        // Where it starts, from where it rests, in canvas units.
        Vec2 from{0, -160};
        float duration = 0.3f;
    };

    explicit SlideIn(Settings settings) : settings_(settings) {}

    bool IsSliding() const { return tween_.IsPlaying(); }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Settings settings_;
    Vec2 rest_{0, 0};
    animation::Tween tween_;
};

}  // namespace px::kit
