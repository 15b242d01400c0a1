/*
 * Cuts triangles to an upright rectangle and appends what is left as new triangles. Each triangle
 * starts as a polygon that is cut by the four sides in turn, each pass working on the result of
 * the one before, and what remains is split into a fan. Two buffers swap roles between passes and
 * are reused for the next triangle.
 */
#include "engine/render/triangle_clipper.h"

#include <cmath>

namespace px::render {

namespace {

// Position, colour and uv move by the same t, so shading and texture stay in place along a cut
// edge.
Vertex Between(const Vertex& a, const Vertex& b, float t) {
    const auto channel = [t](uint8_t from, uint8_t to) {
        return static_cast<uint8_t>(std::lround(static_cast<float>(from) + (static_cast<float>(to) - from) * t));
    };
    return {a.position + (b.position - a.position) * t,
            {channel(a.color.r, b.color.r), channel(a.color.g, b.color.g), channel(a.color.b, b.color.b),
             channel(a.color.a, b.color.a)},
            a.uv + (b.uv - a.uv) * t};
}

// Keeps the part of the polygon where distance(vertex) >= 0.
template <typename Distance>
void ClipAgainst(std::vector<Vertex>& polygon, std::vector<Vertex>& scratch, Distance distance) {
    scratch.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& current = polygon[i];
        // The modulo joins the last corner back to the first.
        const Vertex& next = polygon[(i + 1) % polygon.size()];
        const float here = distance(current);
        const float there = distance(next);
        if (here >= 0) scratch.push_back(current);
        // One distance is at least zero and the other below it, so the divisor is not zero.
        // Distances of 3 and -1 cut the edge at t = 3 / 4.
        if ((here >= 0) != (there >= 0)) scratch.push_back(Between(current, next, here / (here - there)));
    }
    polygon.swap(scratch);
}

}  // namespace

void ClipTriangles(std::span<const Vertex> source, std::span<const uint32_t> triangles, const Rect& clip,
                   std::vector<Vertex>& vertices, std::vector<uint32_t>& indices) {
    std::vector<Vertex> polygon;
    std::vector<Vertex> scratch;
    const float left = clip.x;
    const float top = clip.y;
    const float right = clip.x + clip.width;
    const float bottom = clip.y + clip.height;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        polygon.assign({source[triangles[i]], source[triangles[i + 1]], source[triangles[i + 2]]});
        ClipAgainst(polygon, scratch, [left](const Vertex& v) { return v.position.x - left; });
        ClipAgainst(polygon, scratch, [right](const Vertex& v) { return right - v.position.x; });
        ClipAgainst(polygon, scratch, [top](const Vertex& v) { return v.position.y - top; });
        ClipAgainst(polygon, scratch, [bottom](const Vertex& v) { return bottom - v.position.y; });
        if (polygon.size() < 3) continue;
        // The output may already hold vertices, so the new indices count from its present end.
        const auto base = static_cast<uint32_t>(vertices.size());
        vertices.insert(vertices.end(), polygon.begin(), polygon.end());
        // Clipping leaves the polygon convex, so a fan from its first corner covers it: five
        // corners give (0, 1, 2), (0, 2, 3) and (0, 3, 4).
        for (uint32_t corner = 1; corner + 1 < polygon.size(); ++corner) {
            indices.insert(indices.end(), {base, base + corner, base + corner + 1});
        }
    }
}

}  // namespace px::render
