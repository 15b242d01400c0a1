#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/draw_list.h"

namespace px::render {

// Cuts triangles to a rectangle on the CPU, interpolating colour and uv: for SDL's software renderer, which drops
// textured triangles that cross a clip rectangle away from the origin, and for measuring what a list covers.
// Appends to `vertices` and `indices`.
void ClipTriangles(std::span<const Vertex> source, std::span<const uint32_t> triangles, const Rect& clip,
                   std::vector<Vertex>& vertices, std::vector<uint32_t>& indices);

}  // namespace px::render
