#pragma once

#include <span>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/color.h"
#include "engine/render/draw_list.h"

namespace px::world {

// One point of a strip, in screen pixels: its place, its full width and its colour.
struct StripPoint {
    Vec2 position;
    float width = 1;
    Color32 color;
};

// Adds an untextured strip through the points, mitred at the joins (a sharp turn is capped at twice the width).
// Points closer than a hundredth of a pixel to the previous are skipped; fewer than two distinct points draw
// nothing. `scratch` keeps its capacity for the next call.
void AddStrip(render::DrawList& list, render::BlendMode blend, std::span<const StripPoint> points,
              std::vector<render::Vertex>& scratch, std::vector<uint32_t>& indices);

}  // namespace px::world
