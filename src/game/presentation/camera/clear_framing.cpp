/*
 * Searches for a view by brute force: sizes grow from the smallest by one per cent a step, and at
 * each size the world's origin slides down the window two pixels at a time. Every position is
 * tested by projecting all framed rectangles to pixels and checking them against the covered ones.
 * The first size with a clear position wins, so larger sizes are tried only when the closer ones
 * fail.
 */
#include "game/presentation/camera/clear_framing.h"

#include <algorithm>
#include <cmath>

namespace px::presentation::camera {

namespace {

// Each step out is this much larger; the heights are tried this many pixels apart.
constexpr float SizeStep = 1.01f;
constexpr float PixelStep = 2;

}  // namespace

std::optional<ClearView> FrameClear(std::span<const Rect> framed, const FramingArea& area, Vec2 screen, float minSize,
                                    float maxSize) {
    if (framed.empty() || !(screen.x > 0 && screen.y > 0) || !(minSize > 0)) return std::nullopt;
    float low = framed.front().y;
    float high = framed.front().y + framed.front().height;
    for (const Rect& rect : framed) {
        low = std::min(low, rect.y);
        high = std::max(high, rect.y + rect.height);
    }
    std::vector<Rect> pixels(framed.size());
    // The bound lies one step past the maximum so that an overshooting step is clamped and the
    // maximum itself gets tried; the break below then ends the loop.
    for (float size = minSize; size <= maxSize * SizeStep; size *= SizeStep) {
        size = std::min(size, maxSize);
        const float scale = screen.y / (2 * size);
        // `origin` is the window row the world's origin shows on; the framed rectangles' top and bottom bound it.
        const float first = area.free.y + high * scale;
        // With free rows 100 to 1100 and a world span of -2 to 3, a scale of 100 gives origins 400
        // to 900. At a scale of 300 first is 1000 and last 500, so no height is tried.
        const float last = area.free.y + area.free.height + low * scale;
        std::optional<float> bestFrom;
        // Below zero, so that a run of a single position, whose length is 0, still counts.
        float bestLength = -1;
        std::optional<float> runFrom;
        float runTo = 0;
        const auto endRun = [&] {
            if (runFrom && runTo - *runFrom > bestLength) {
                bestFrom = runFrom;
                bestLength = runTo - *runFrom;
            }
            runFrom.reset();
        };
        for (float origin = first; origin <= last; origin += PixelStep) {
            for (size_t i = 0; i < framed.size(); ++i) {
                const Rect& rect = framed[i];
                pixels[i] = Rect{screen.x / 2 + rect.x * scale, origin - (rect.y + rect.height) * scale,
                                 rect.width * scale, rect.height * scale};
            }
            const bool clear = std::ranges::none_of(pixels, [&](const Rect& rect) {
                return std::ranges::any_of(area.covered, [&](const Rect& control) { return control.Overlaps(rect); });
            });
            if (!clear) {
                endRun();
                continue;
            }
            if (!runFrom) runFrom = origin;
            runTo = origin;
        }
        // A run that is still clear at the last position has not been closed inside the loop.
        endRun();
        if (bestFrom) {
            const float origin = *bestFrom + bestLength / 2;
            // Undoes the projection: in a window 2000 pixels high at scale 100, an origin on row
            // 1200 puts the view's centre at height 2.
            return ClearView{.centreY = (origin - screen.y / 2) / scale, .size = size};
        }
        if (size >= maxSize) break;
    }
    return std::nullopt;
}

}  // namespace px::presentation::camera
