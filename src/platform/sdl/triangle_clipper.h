#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/draw_list.h"

namespace px::sdl {

// Cuts triangles to a rectangle on the CPU, interpolating colour and uv: SDL's software renderer drops textured
// triangles that cross a clip rectangle away from the origin. Appends to `vertices` and `indices`.
void ClipTriangles(std::span<const render::Vertex> source, std::span<const uint32_t> triangles, const Rect& clip,
                   std::vector<render::Vertex>& vertices, std::vector<uint32_t>& indices);

}  // namespace px::sdl
