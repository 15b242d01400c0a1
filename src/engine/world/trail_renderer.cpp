/*
 * Records where a node has been and draws it as a fading ribbon. LateUpdate sets now_, drops old
 * points and adds new ones at the back, so points_ stays in time order and expiry need only look
 * at the front. Draw measures ages against that same now_ and hands the strip to AddStrip.
 */
#include "engine/world/trail_renderer.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/scene/node.h"

namespace px::world {

TrailRenderer::TrailRenderer(Settings settings)
    : WorldRenderer(settings.sortingLayer, settings.order), settings_(settings) {}

void TrailRenderer::Clear() {
    points_.clear();
}

void TrailRenderer::OnEnabled() {
    // A trail shown again starts where its node is, not where it was hidden.
    points_.clear();
    now_ = Time().time;
}

void TrailRenderer::DropExpired(double now) {
    while (!points_.empty() && now - points_.front().time >= settings_.lifetime) points_.pop_front();
}

void TrailRenderer::LateUpdate() {
    now_ = Time().time;
    // Runs even when not emitting, so a stopped trail still dies out.
    DropExpired(now_);
    if (!settings_.emitting) return;
    const Vec2 here = GetNode().WorldPosition();
    if (points_.empty() || glm::length(here - points_.back().position) >= settings_.minVertexDistance)
        points_.push_back({here, now_});
}

void TrailRenderer::Draw(const WorldDrawContext& context) {
    if (points_.empty() || !(settings_.lifetime > 0)) return;
    strip_.clear();
    auto add = [&](Vec2 world, double time) {
        // With a lifetime of 0.5, a point 0.125 seconds old has t = 0.25, so widths 0.2 to 0 give
        // 0.15.
        const float t = std::clamp(static_cast<float>((now_ - time) / settings_.lifetime), 0.0f, 1.0f);
        const float width = settings_.startWidth + (settings_.endWidth - settings_.startWidth) * t;
        strip_.push_back({Vec2(context.toScreen * glm::vec3(world, 1)), width * context.pixelsPerUnit,
                          Color::Lerp(settings_.startColor, settings_.endColor, t).ToColor32()});
    };
    // Bridges the gap between the node and the last recorded point, which may be almost
    // minVertexDistance.
    if (settings_.emitting) add(GetNode().WorldPosition(), now_);
    for (auto point = points_.rbegin(); point != points_.rend(); ++point) add(point->position, point->time);
    AddStrip(context.list, settings_.blend, strip_, vertices_, indices_);
}

}  // namespace px::world
