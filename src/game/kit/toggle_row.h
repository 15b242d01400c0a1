#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"

namespace px::kit {

struct ToggleRowSettings {
    std::string name = "Toggle";
    std::string label;
    bool isOn = false;
    // The row's height is at least the touch minimum; in a column its width follows the column.
    ui::RectTransform::Settings rect = ui::RectTransform::At({0.5f, 0.5f}, {0, 0}, {800, 130});
};

// A setting that is on or off: its label at the left, a switch at the right; a tap anywhere on the row flips it.
ui::Toggle& ToggleRow(scene::Node& parent, ToggleRowSettings settings);

}  // namespace px::kit
