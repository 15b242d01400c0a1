#pragma once

#include "engine/render/sprite_cache.h"

namespace px::kit {

// Gives every stretchable interface image its border, so that images drawn with a slice size keep their
// corners. Call once the sprite cache exists, before the first interface is drawn.
void RegisterNineSlices(render::SpriteCache& sprites);

}  // namespace px::kit
