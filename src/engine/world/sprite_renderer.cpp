#include "engine/world/sprite_renderer.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/scene/node.h"

namespace px::world {

SpriteRenderer::SpriteRenderer(Settings settings)
    : WorldRenderer(settings.sortingLayer, settings.order), settings_(std::move(settings)) {}

void SpriteRenderer::Draw(const WorldDrawContext& context) {
    const Color32 color = settings_.color.ToColor32();
    if (color.a == 0) return;
    const glm::mat3 world = GetNode().WorldMatrix();
    const glm::mat3 matrix = context.toScreen * world;
    const Vec2 low = -settings_.pivot * settings_.size;
    const Vec2 high = low + settings_.size;
    auto toScreen = [&](Vec2 local) { return Vec2(matrix * glm::vec3(local, 1)); };
    // Top left, top right, bottom right, bottom left as seen with y up in the world.
    const Vec2 corners[4] = {toScreen({low.x, high.y}), toScreen(high), toScreen({high.x, low.y}), toScreen(low)};

    if (context.visible) {
        Vec2 min(world * glm::vec3(low, 1));
        Vec2 max = min;
        for (Vec2 local : {Vec2(low.x, high.y), high, Vec2(high.x, low.y)}) {
            const Vec2 point(world * glm::vec3(local, 1));
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
        if (!context.visible->Overlaps(Rect::FromMinMax(min, max))) return;
    }

    const float pixelSize = std::max(glm::length(corners[1] - corners[0]), glm::length(corners[3] - corners[0]));
    const std::optional<render::SpriteFrame> image = context.FindSprite(settings_.sprite, pixelSize);
    if (!image) return;
    float u0 = image->region.uv.x;
    float u1 = image->region.uv.x + image->region.uv.width;
    float v0 = image->region.uv.y;
    float v1 = image->region.uv.y + image->region.uv.height;
    if (settings_.flipX) std::swap(u0, u1);
    if (settings_.flipY) std::swap(v0, v1);
    const render::Vertex vertices[4] = {
        {corners[0], color, {u0, v0}},
        {corners[1], color, {u1, v0}},
        {corners[2], color, {u1, v1}},
        {corners[3], color, {u0, v1}},
    };
    context.list.AddQuad(image->region.texture, settings_.blend, vertices);
}

}  // namespace px::world
