/*
 * Picks the sprite from the longer side of the image's rectangle as it is at the call; an image
 * without one counts as size 0.
 */
#include "common/ui/layout/mip_mapped_sprite_config.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

namespace px::ui_kit {

void MipMappedSpriteConfig::Present(ui::Image& image) const {
    const ui::RectTransform* rect = ui::RectOf(image.GetNode());
    const Vec2 size = rect ? rect->Size() : Vec2{0, 0};
    image.SetSprite(GetSprite(std::max(size.x, size.y)).value_or(std::string()));
}

}  // namespace px::ui_kit
