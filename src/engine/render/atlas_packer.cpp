/*
 * Fills a page from the top down by keeping the edge between used and free space as a skyline:
 * segments ordered by x that together span the page between its side margins. Insert tries the
 * left ends of segments, takes the spot with the smallest y, then raises the skyline there. Gaps
 * left under a raised segment stay unused until Reset.
 */
#include "engine/render/atlas_packer.h"

#include <algorithm>
#include <limits>

namespace px::render {

AtlasPacker::AtlasPacker(int width, int height, int padding) : width_(width), height_(height), padding_(padding) {
    Reset();
}

void AtlasPacker::Reset() {
    skyline_.assign(1, Segment{padding_, padding_, width_ - 2 * padding_});
}

std::optional<PixelRect> AtlasPacker::Insert(int width, int height) {
    if (width <= 0 || height <= 0) return std::nullopt;
    const int paddedWidth = width + padding_;
    const int paddedHeight = height + padding_;
    const int right = width_ - padding_;
    const int bottom = height_ - padding_;

    size_t best = skyline_.size();
    int bestY = std::numeric_limits<int>::max();
    int bestX = 0;
    for (size_t i = 0; i < skyline_.size(); ++i) {
        const int x = skyline_[i].x;
        if (x + width > right) break;
        // The top of the tallest segment under the span.
        int y = 0;
        int covered = 0;
        for (size_t j = i; j < skyline_.size() && covered < paddedWidth; ++j) {
            y = std::max(y, skyline_[j].y);
            covered += skyline_[j].width;
        }
        // At the right edge the page's own margin serves as the padding: on a page 64 wide with
        // padding 2, a rectangle 20 wide at x 42 asks for 22, but the 20 up to the margin are
        // enough.
        if (covered < std::min(paddedWidth, right - x)) continue;
        // On equal heights the leftmost spot wins.
        if (y + height > bottom || y >= bestY) continue;
        best = i;
        bestY = y;
        bestX = x;
    }
    if (best == skyline_.size()) return std::nullopt;

    // Raise the skyline over the new rectangle, cutting the segments it covers.
    const int spanEnd = std::min(bestX + paddedWidth, right);
    const Segment raised{bestX, bestY + paddedHeight, spanEnd - bestX};
    size_t end = best;
    while (end < skyline_.size() && skyline_[end].x + skyline_[end].width <= spanEnd) ++end;
    // A segment that reaches past the span keeps its right part: x 2, width 60, cut at 24, becomes
    // x 24, width 38.
    if (end < skyline_.size() && skyline_[end].x < spanEnd) {
        skyline_[end].width -= spanEnd - skyline_[end].x;
        skyline_[end].x = spanEnd;
    }
    skyline_.erase(skyline_.begin() + static_cast<std::ptrdiff_t>(best),
                   skyline_.begin() + static_cast<std::ptrdiff_t>(end));
    skyline_.insert(skyline_.begin() + static_cast<std::ptrdiff_t>(best), raised);
    // Neighbours at one height become one segment, which keeps the search short.
    for (size_t i = 1; i < skyline_.size();) {
        if (skyline_[i - 1].y == skyline_[i].y) {
            skyline_[i - 1].width += skyline_[i].width;
            skyline_.erase(skyline_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    return PixelRect{bestX, bestY, width, height};
}

}  // namespace px::render
