#pragma once

#include "engine/ui/rect_transform.h"

namespace px::kit {

// Grows a control's rectangle to the smallest square a finger can hit, on each axis where it is smaller.
void EnsureTouchSize(ui::RectTransform& rect);

}  // namespace px::kit
