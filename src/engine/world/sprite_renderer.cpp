#include "engine/world/sprite_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "engine/scene/node.h"

namespace px::world {

namespace {

// The polygon round a round sprite's ellipse. Its corners sit on the circle through the midpoints of the sides of
// a regular polygon about the unit circle, turned so that four of its sides lie on the rectangle's: no corner
// leaves the rectangle, so none reaches past the art into its neighbours in the atlas.
constexpr int RoundSides = 16;

// The corners in fractions of the rectangle, from its lower left.
const std::array<Vec2, RoundSides>& RoundCorners() {
    static const std::array<Vec2, RoundSides> corners = [] {
        std::array<Vec2, RoundSides> points{};
        const float step = 2 * std::numbers::pi_v<float> / RoundSides;
        const float reach = 1 / std::cos(step / 2);
        for (int i = 0; i < RoundSides; ++i) {
            const float angle = step * (static_cast<float>(i) + 0.5f);
            points[i] = Vec2(0.5f) + 0.5f * reach * Vec2(std::cos(angle), std::sin(angle));
            points[i] = glm::clamp(points[i], Vec2(0), Vec2(1));
        }
        return points;
    }();
    return corners;
}

}  // namespace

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
    if (settings_.round) {
        std::array<render::Vertex, RoundSides> vertices;
        for (int i = 0; i < RoundSides; ++i) {
            const Vec2 at = RoundCorners()[i];
            // The rectangle's v runs down from its top.
            vertices[i] = {toScreen(low + at * settings_.size), color, {u0 + (u1 - u0) * at.x, v1 + (v0 - v1) * at.y}};
        }
        std::array<uint32_t, 3 * (RoundSides - 2)> fan;
        for (uint32_t i = 0; i + 2 < RoundSides; ++i) {
            fan[3 * i] = 0;
            fan[3 * i + 1] = i + 1;
            fan[3 * i + 2] = i + 2;
        }
        context.list.AddTriangles(image->region.texture, settings_.blend, vertices, fan);
        return;
    }
    const render::Vertex vertices[4] = {
        {corners[0], color, {u0, v0}},
        {corners[1], color, {u1, v0}},
        {corners[2], color, {u1, v1}},
        {corners[3], color, {u0, v1}},
    };
    context.list.AddQuad(image->region.texture, settings_.blend, vertices);
}

}  // namespace px::world
