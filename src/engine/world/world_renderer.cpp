#include "engine/world/world_renderer.h"

namespace px::world {

std::optional<SpriteImage> WorldDrawContext::FindSprite(std::string_view name, float pixelSize) const {
    if (name.empty() || !sprites || !*sprites) return SpriteImage{};
    return (*sprites)(name, pixelSize);
}

}  // namespace px::world
