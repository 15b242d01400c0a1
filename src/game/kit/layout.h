#pragma once

#include "engine/ui/rect_transform.h"

// Rectangles for scene builders, measured from the parent's top edge down.
namespace px::kit {

// A strip across the whole parent, its top `top` below the parent's top.
ui::RectTransform::Settings Row(float top, float height);

// A box by its upper left corner within the parent.
ui::RectTransform::Settings Box(float left, float top, float width, float height);

// A box by its upper right corner within the parent.
ui::RectTransform::Settings RightBox(float right, float top, float width, float height);

// A strip that keeps `left` and `right` from the parent's sides as the parent's width follows the canvas.
ui::RectTransform::Settings Span(float left, float right, float top, float height);

// A box by its centre's height above the parent's bottom, centred across.
ui::RectTransform::Settings Centred(float height, Vec2 size);

}  // namespace px::kit
