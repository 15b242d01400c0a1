/*
 * Turns a polyline into a triangle strip and appends it to a draw list. AddStrip first picks the
 * usable points, then gives each a pair of vertices either side of the line and joins neighbouring
 * pairs with two triangles. Both buffers are emptied on entry, so callers can hand in the same
 * ones each time.
 */
#include "engine/world/polyline_mesh.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace px::world {
namespace {

constexpr float MinStep = 0.01f;

Vec2 Perpendicular(Vec2 direction) {
    return {-direction.y, direction.x};
}

}  // namespace

void AddStrip(render::DrawList& list, render::BlendMode blend, std::span<const StripPoint> points,
              std::vector<render::Vertex>& scratch, std::vector<uint32_t>& indices) {
    scratch.clear();
    indices.clear();
    // The distinct points, by index into `points`.
    std::vector<size_t> kept;
    kept.reserve(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 p = points[i].position;
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(points[i].width)) continue;
        // Measured from the last kept point, not the last one seen, so many tiny steps still add
        // up to a kept point. It also keeps zero-length segments away from normalize.
        if (!kept.empty() && glm::length(p - points[kept.back()].position) < MinStep) continue;
        kept.push_back(i);
    }
    if (kept.size() < 2) return;

    for (size_t k = 0; k < kept.size(); ++k) {
        const StripPoint& point = points[kept[k]];
        const Vec2 before = k > 0 ? glm::normalize(point.position - points[kept[k - 1]].position) : Vec2(0, 0);
        const Vec2 after =
            k + 1 < kept.size() ? glm::normalize(points[kept[k + 1]].position - point.position) : Vec2(0, 0);
        Vec2 normal = Perpendicular(k == 0 ? after : before);
        float half = point.width / 2;
        if (k > 0 && k + 1 < kept.size()) {
            // Around a right-angle turn the cosine is about 0.707, so a half width of 5 becomes
            // about 7.07 along the mitre. On a full reversal the tangent vanishes and cannot be
            // normalised, so the incoming segment's normal stays.
            const Vec2 tangent = before + after;
            if (glm::length(tangent) > 1e-4f) {
                const Vec2 miter = Perpendicular(glm::normalize(tangent));
                const float cosine = std::max(glm::dot(miter, Perpendicular(before)), 0.5f);
                normal = miter;
                half /= cosine;
            }
        }
        const Vec2 offset = normal * half;
        scratch.push_back({point.position + offset, point.color, {0.5f, 0.5f}});
        scratch.push_back({point.position - offset, point.color, {0.5f, 0.5f}});
        if (k > 0) {
            // For k = 1 this gives triangles 0, 1, 3 and 0, 3, 2.
            const auto a = static_cast<uint32_t>(2 * (k - 1));
            for (uint32_t index : {a, a + 1, a + 3, a, a + 3, a + 2}) indices.push_back(index);
        }
    }
    list.AddTriangles(render::WhiteTexture, blend, scratch, indices);
}

}  // namespace px::world
