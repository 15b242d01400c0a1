#pragma once

#include <optional>
#include <vector>

namespace px::render {

// A rectangle of whole pixels from the top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PixelRect&) const = default;
};

// Places rectangles on one page, lowest first (a skyline), keeping `padding` clear pixels between them and the
// page's edges so that linear filtering never samples a neighbour.
class AtlasPacker {
public:
    AtlasPacker(int width, int height, int padding);

    // Empty when the rectangle no longer fits.
    std::optional<PixelRect> Insert(int width, int height);
    void Reset();

    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    struct Segment {
        int x;
        int y;
        int width;
    };

    int width_;
    int height_;
    int padding_;
    std::vector<Segment> skyline_;
};

}  // namespace px::render
