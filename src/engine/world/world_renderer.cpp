/*
 * Resolves sprite names for drawing; an empty name is answered before `sprites` is looked at, so
 * plain shapes draw without a cache.
 */
#include "engine/world/world_renderer.h"

namespace px::world {

std::optional<render::SpriteFrame> WorldDrawContext::FindSprite(std::string_view name, float pixelSize) const {
    if (name.empty()) {
        return render::SpriteFrame{
            .region = {.texture = render::WhiteTexture, .uv = {0, 0, 1, 1}, .width = 1, .height = 1}, .size = {1, 1}};
    }
    if (!sprites) return std::nullopt;
    return sprites->Find(name, pixelSize);
}

}  // namespace px::world
