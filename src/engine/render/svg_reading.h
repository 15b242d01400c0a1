#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/rect.h"

namespace px::render {

// A number attribute of one tag's text, such as ` width` in `<svg width="64" ...>`: the name with its leading
// blank, so that "x" does not match inside "cx". Empty when it is missing or not a number.
std::optional<float> SvgAttribute(std::string_view tag, std::string_view name);

// The size that the root element gives in its own units: width and height, or else the view box.
Vec2 SvgSize(std::string_view svg);

// The bounds of every <circle> in the art, in its units from the top left (y down). Transforms are not applied: for
// art that places its circles directly.
std::vector<Rect> SvgCircleBounds(std::string_view svg);

}  // namespace px::render
