/*
 * Builds the quads of UI rectangles and appends them to a draw list. Corners are laid out in local
 * units with y up, carried through the matrix into window pixels, and given uv coordinates whose v
 * runs down. The nine-slice version makes a 4 by 4 grid of shared vertices and indexes its cells
 * as triangles. When the four corner colours are equal, one converted colour serves all the
 * vertices.
 */
#include "engine/ui/ui_mesh.h"

#include <algorithm>
#include <array>
#include <span>

namespace px::ui {

Color CornerColors::At(Vec2 f) const {
    // Blends along the top and bottom edges by x, then between them by y, where 1 is the top:
    // {0.25, 1} gives the colour a quarter of the way from topLeft to topRight.
    const Color top = Color::Lerp(topLeft, topRight, f.x);
    const Color bottom = Color::Lerp(bottomLeft, bottomRight, f.x);
    return Color::Lerp(bottom, top, f.y);
}

CornerColors CornerColors::operator*(const Color& tint) const {
    return {topLeft * tint, topRight * tint, bottomRight * tint, bottomLeft * tint};
}

namespace {

render::Vertex MakeVertex(const glm::mat3& matrix, Vec2 local, Vec2 uv, Color32 color) {
    return {Vec2(matrix * glm::vec3(local, 1)), color, uv};
}

bool IsPlain(const CornerColors& colors) {
    return colors.topLeft == colors.topRight && colors.topLeft == colors.bottomRight &&
           colors.topLeft == colors.bottomLeft;
}

}  // namespace

void AddLocalQuad(render::DrawList& list, render::TextureId texture, render::BlendMode blend, const glm::mat3& matrix,
                  const Rect& local, const Rect& uv, const CornerColors& colors) {
    const float left = local.x;
    const float right = local.x + local.width;
    const float bottom = local.y;
    const float top = local.y + local.height;
    const Color32 topLeft = colors.topLeft.ToColor32();
    const bool plain = IsPlain(colors);
    // Clockwise from the top left; the top corners take uv.y, as v grows downwards.
    const render::Vertex corners[4] = {
        MakeVertex(matrix, {left, top}, {uv.x, uv.y}, topLeft),
        MakeVertex(matrix, {right, top}, {uv.x + uv.width, uv.y}, plain ? topLeft : colors.topRight.ToColor32()),
        MakeVertex(matrix, {right, bottom}, {uv.x + uv.width, uv.y + uv.height},
                   plain ? topLeft : colors.bottomRight.ToColor32()),
        MakeVertex(matrix, {left, bottom}, {uv.x, uv.y + uv.height}, plain ? topLeft : colors.bottomLeft.ToColor32()),
    };
    list.AddQuad(texture, blend, corners);
}

void AddLocalNineSlice(render::DrawList& list, render::TextureId texture, render::BlendMode blend,
                       const glm::mat3& matrix, const Rect& local, const Rect& uv, Edges border, Edges uvBorder,
                       const CornerColors& colors, bool centre) {
    // Borders wider than the rectangle shrink together, keeping their proportion.
    const float across = border.left + border.right;
    // Borders of 30 and 10 in a width of 20 scale by 20 / 40 to 15 and 5. uvBorder stays as it is,
    // so the same part of the texture is squeezed.
    if (across > local.width && across > 0) {
        border.left *= local.width / across;
        border.right *= local.width / across;
    }
    const float up = border.bottom + border.top;
    if (up > local.height && up > 0) {
        border.bottom *= local.height / up;
        border.top *= local.height / up;
    }
    const std::array<float, 4> xs{local.x, local.x + border.left, local.x + local.width - border.right,
                                  local.x + local.width};
    // Listed from the top down, against y, so that row 0 pairs with the top of the texture in vs.
    const std::array<float, 4> ys{local.y + local.height, local.y + local.height - border.top, local.y + border.bottom,
                                  local.y};
    const std::array<float, 4> us{uv.x, uv.x + uvBorder.left, uv.x + uv.width - uvBorder.right, uv.x + uv.width};
    const std::array<float, 4> vs{uv.y, uv.y + uvBorder.top, uv.y + uv.height - uvBorder.bottom, uv.y + uv.height};

    std::array<render::Vertex, 16> vertices;
    const bool plain = IsPlain(colors);
    const Color32 single = colors.topLeft.ToColor32();
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            const Vec2 position{xs[column], ys[row]};
            // A rectangle without width or height takes fraction 0 rather than dividing by zero.
            const Vec2 fraction{local.width > 0 ? (position.x - local.x) / local.width : 0,
                                local.height > 0 ? (position.y - local.y) / local.height : 0};
            vertices[row * 4 + column] =
                MakeVertex(matrix, position, {us[column], vs[row]}, plain ? single : colors.At(fraction).ToColor32());
        }
    }
    std::array<uint32_t, 54> indices;
    size_t at = 0;
    for (uint32_t row = 0; row < 3; ++row) {
        for (uint32_t column = 0; column < 3; ++column) {
            if (!centre && row == 1 && column == 1) continue;
            // The cell at row 1, column 2 starts at vertex 6 and yields the triangles 6, 7, 11 and
            // 6, 11, 10.
            const uint32_t topLeft = row * 4 + column;
            for (uint32_t index : {topLeft, topLeft + 1, topLeft + 5, topLeft, topLeft + 5, topLeft + 4})
                indices[at++] = index;
        }
    }
    // Passes just the filled part: 54 indices, or 48 without the centre; the rest of the array is
    // uninitialised.
    list.AddTriangles(texture, blend, vertices, std::span(indices).first(at));
}

}  // namespace px::ui
