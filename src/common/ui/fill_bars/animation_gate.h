#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace px::ui_kit {

// Whether a bar's change is worth animating: not for the value delivered as a hidden or departing bar lets go
// of its model (no one would see it, and during teardown the frame's tweens may be gone already).
inline bool ShowsAnimation(const scene::Component& bar) {
    if (bar.Enabled()) return true;
    const scene::Node& node = bar.GetNode();
    return node.ActiveInHierarchy() && !bar.DestroyRequested() && !node.DestroyRequested();
}

}  // namespace px::ui_kit
