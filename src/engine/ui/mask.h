#pragma once

#include "engine/scene/component.h"

namespace px::ui {

// Clips the node's descendants to its rectangle, for drawing and for hits. An inverse mask does the opposite:
// the descendants draw and catch hits everywhere except inside its rectangle, the hole through which the
// tutorial shows what to tap. The node's own graphic is not clipped by its mask. Clipping is by the axis-aligned
// window rectangle around the node.
class Mask final : public scene::Component {
public:
    struct Settings {
        bool inverse = false;
    };

    explicit Mask(Settings settings) : settings_(settings) {}

    bool Inverse() const { return settings_.inverse; }

private:
    Settings settings_;
};

}  // namespace px::ui
