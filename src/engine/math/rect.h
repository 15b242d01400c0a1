#pragma once

#include <algorithm>

#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace px {

using Vec2 = glm::vec2;

// An axis-aligned rectangle: its lowest corner and its size. Whether y grows up (the UI and the world) or down
// (pixels on the screen) is the caller's frame.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Empty() const { return width <= 0 || height <= 0; }

    // Edges at the minimum are inside, those at the maximum outside.
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool Overlaps(const Rect& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
    }
    // The common part; empty (zero size) when they do not overlap.
    Rect Intersect(const Rect& other) const {
        const Vec2 low = glm::max(Min(), other.Min());
        const Vec2 high = glm::max(low, glm::min(Max(), other.Max()));
        return FromMinMax(low, high);
    }
    Rect Inflated(float by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }

    bool operator==(const Rect&) const = default;
};

}  // namespace px
