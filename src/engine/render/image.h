/*
 * A plain pixel buffer whose accessors turn a column and row into a byte index, four bytes a pixel
 * in the order r, g, b, a.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/color.h"

namespace px::render {

// RGBA8 pixels with straight alpha, rows from the top, no padding between rows.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    Image() = default;
    // Transparent black.
    Image(int width, int height)
        : width(width), height(height), pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {}

    bool Empty() const { return width <= 0 || height <= 0; }

    Color32 At(int x, int y) const {
        const uint8_t* p = &pixels[Offset(x, y)];
        return {p[0], p[1], p[2], p[3]};
    }
    void Set(int x, int y, Color32 color) {
        uint8_t* p = &pixels[Offset(x, y)];
        p[0] = color.r;
        p[1] = color.g;
        p[2] = color.b;
        p[3] = color.a;
    }

private:
    // Widens before multiplying so that the product does not overflow int. Nothing checks bounds,
    // so x and y must lie inside the image. At width 10, pixel (3, 2) starts at byte (2 * 10 + 3)
    // * 4 = 92.
    size_t Offset(int x, int y) const {
        return (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    }
};

}  // namespace px::render
