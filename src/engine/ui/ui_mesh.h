#pragma once

#include <glm/mat3x3.hpp>

#include "engine/math/rect.h"
#include "engine/render/color.h"
#include "engine/render/draw_list.h"

namespace px::ui {

// The colours at a rectangle's corners; what lies between is blended from them.
struct CornerColors {
    Color topLeft;
    Color topRight;
    Color bottomRight;
    Color bottomLeft;

    static CornerColors Plain(Color color) { return {color, color, color, color}; }
    static CornerColors Vertical(Color top, Color bottom) { return {top, top, bottom, bottom}; }
    static CornerColors Horizontal(Color left, Color right) { return {left, right, right, left}; }
    // At a fraction of the rectangle, x from the left and y from the bottom.
    Color At(Vec2 fraction) const;
    CornerColors operator*(const Color& tint) const;
};

// Edges in local units (or in uv for a texture).
struct Edges {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

// Adds a local rectangle (y up) drawn through `matrix` into window pixels. The uv rectangle is the texture's, v
// down, so its top row lands on the rectangle's top.
void AddLocalQuad(render::DrawList& list, render::TextureId texture, render::BlendMode blend, const glm::mat3& matrix,
                  const Rect& local, const Rect& uv, const CornerColors& colors);

// The same as nine quads: the corners keep their size (`border`, in local units; shrunk when the rectangle is
// smaller than two of them) and show `uvBorder` of the texture; edges and centre stretch. Without `centre`, only
// the eight quads of the border are drawn.
void AddLocalNineSlice(render::DrawList& list, render::TextureId texture, render::BlendMode blend,
                       const glm::mat3& matrix, const Rect& local, const Rect& uv, Edges border, Edges uvBorder,
                       const CornerColors& colors, bool centre = true);

}  // namespace px::ui
