#include "engine/ui/tree_walk.h"

#include <algorithm>
#include <cmath>

namespace px::ui::detail {

size_t ClipStack::Push(size_t begin, size_t end, const Rect& mask, bool inverse) {
    for (size_t i = begin; i < end; ++i) {
        const Rect region = rects_[i];
        if (!inverse) {
            const Rect kept = region.Intersect(mask);
            if (!kept.Empty()) rects_.push_back(kept);
            continue;
        }
        // On whole pixels: a device clips to whole pixels, rounding each band outwards, so bands meeting within a
        // pixel would both draw its row.
        const Rect hole = region.Intersect(Rect::FromMinMax({std::round(mask.x), std::round(mask.y)},
                                                            {std::round(mask.Max().x), std::round(mask.Max().y)}));
        if (hole.Empty()) {
            rects_.push_back(region);
            continue;
        }
        // The bands above and below the hole span the region; those beside it span the hole's height.
        const Rect bands[4] = {
            Rect::FromMinMax(region.Min(), {region.Max().x, hole.y}),
            Rect::FromMinMax({region.x, hole.Max().y}, region.Max()),
            Rect::FromMinMax({region.x, hole.y}, {hole.x, hole.Max().y}),
            Rect::FromMinMax({hole.Max().x, hole.y}, {region.Max().x, hole.Max().y}),
        };
        for (const Rect& band : bands)
            if (!band.Empty()) rects_.push_back(band);
    }
    return rects_.size();
}

Rect PixelBounds(const glm::mat3& matrix, const Rect& local) {
    const Vec2 corners[4] = {
        Vec2(matrix * glm::vec3(local.x, local.y, 1)),
        Vec2(matrix * glm::vec3(local.x + local.width, local.y, 1)),
        Vec2(matrix * glm::vec3(local.x, local.y + local.height, 1)),
        Vec2(matrix * glm::vec3(local.x + local.width, local.y + local.height, 1)),
    };
    Vec2 low = corners[0];
    Vec2 high = corners[0];
    for (const Vec2& corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    return Rect::FromMinMax(low, high);
}

}  // namespace px::ui::detail
