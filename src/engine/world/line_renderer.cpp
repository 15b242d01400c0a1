/*
 * Turns the points into a strip in screen pixels, in two passes: the first measures the length up
 * to each point, the second uses its share of the total to blend width and colour.
 */
#include "engine/world/line_renderer.h"

#include <glm/geometric.hpp>

#include "engine/scene/node.h"

namespace px::world {

LineRenderer::LineRenderer(Settings settings)
    : WorldRenderer(settings.sortingLayer, settings.order), settings_(std::move(settings)) {}

void LineRenderer::Draw(const WorldDrawContext& context) {
    const auto& points = settings_.points;
    if (points.size() < 2) return;
    const glm::mat3 matrix = settings_.worldSpace ? context.toScreen : context.toScreen * GetNode().WorldMatrix();
    strip_.clear();
    float total = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 screen(matrix * glm::vec3(points[i], 1));
        if (i > 0) total += glm::length(screen - strip_.back().position);
        strip_.push_back({screen, total, {}});  // the width field holds the length so far until the end
    }
    for (StripPoint& point : strip_) {
        // The total is 0 when all points coincide; they then take the start width and colour.
        const float t = total > 0 ? point.width / total : 0;
        // At 30 of 40 pixels t is 0.75, so widths 1 to 3 give 2.5 units, then scaled to pixels.
        point.width = (settings_.startWidth + (settings_.endWidth - settings_.startWidth) * t) * context.pixelsPerUnit;
        point.color = Color::Lerp(settings_.startColor, settings_.endColor, t).ToColor32();
    }
    AddStrip(context.list, settings_.blend, strip_, vertices_, indices_);
}

}  // namespace px::world
