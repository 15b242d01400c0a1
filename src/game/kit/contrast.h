#pragma once

#include "engine/render/color.h"

namespace px::kit {

// How far apart two opaque colours read, from 1 (the same) to 21 (black on white), as relative luminance
// ratios are usually stated; body text needs at least 4.5.
float ContrastRatio(Color a, Color b);

}  // namespace px::kit
