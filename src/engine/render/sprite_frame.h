#pragma once

#include "engine/math/rect.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture_atlas.h"

namespace px::render {

struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    bool operator==(const Insets&) const = default;
};

// A sprite rasterised at one size: where it lies in the atlas, its size in pixels and, for a sprite that
// stretches, the nine-slice border (in the same pixels) that keeps its corners unscaled.
struct SpriteFrame {
    AtlasRegion region;
    Vec2 size;
    Insets border;
};

// The whole frame stretched over a rectangle of screen pixels.
void AddSprite(DrawList& list, const SpriteFrame& frame, const Rect& pixels, Color32 color,
               BlendMode blend = BlendMode::Alpha);

// The frame centred on a point, `size` pixels large and turned by `radians` (clockwise on the screen).
void AddSprite(DrawList& list, const SpriteFrame& frame, Vec2 centre, Vec2 size, float radians, Color32 color,
               BlendMode blend = BlendMode::Alpha);

// The frame's corners drawn at their border size times `borderScale`, its edges and centre stretched between
// them. When the rectangle is smaller than two borders the borders shrink to fit.
void AddNineSlice(DrawList& list, const SpriteFrame& frame, const Rect& pixels, Color32 color, float borderScale = 1,
                  BlendMode blend = BlendMode::Alpha);

}  // namespace px::render
