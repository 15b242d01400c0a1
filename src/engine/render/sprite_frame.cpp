/*
 * Turns a sprite frame into textured geometry in a draw list: one rectangle, one turned quad, or
 * up to nine rectangles for a nine-slice. Positions are in screen pixels, while texture
 * coordinates are cut from the uv rectangle of the frame's atlas region.
 */
#include "engine/render/sprite_frame.h"

#include <algorithm>
#include <cmath>

namespace px::render {

void AddSprite(DrawList& list, const SpriteFrame& frame, const Rect& pixels, Color32 color, BlendMode blend) {
    list.AddRect(frame.region.texture, blend, pixels, frame.region.uv, color);
}

void AddSprite(DrawList& list, const SpriteFrame& frame, Vec2 centre, Vec2 size, float radians, Color32 color,
               BlendMode blend) {
    // Half the width along the turned x axis and half the height along the turned y axis; each
    // corner is the centre plus or minus both. As y runs down, a quarter turn points `along` down
    // the screen.
    const Vec2 along = Vec2(std::cos(radians), std::sin(radians)) * (size.x / 2);
    const Vec2 across = Vec2(-std::sin(radians), std::cos(radians)) * (size.y / 2);
    const Rect& uv = frame.region.uv;
    const Vertex corners[4] = {
        {centre - along - across, color, {uv.x, uv.y}},
        {centre + along - across, color, {uv.x + uv.width, uv.y}},
        {centre + along + across, color, {uv.x + uv.width, uv.y + uv.height}},
        {centre - along + across, color, {uv.x, uv.y + uv.height}},
    };
    list.AddQuad(frame.region.texture, blend, corners);
}

void AddNineSlice(DrawList& list, const SpriteFrame& frame, const Rect& pixels, Color32 color, float borderScale,
                  BlendMode blend) {
    const Insets& border = frame.border;
    // The texture cuts below divide by this size.
    if (frame.size.x <= 0 || frame.size.y <= 0) return;
    float left = border.left * borderScale;
    float right = border.right * borderScale;
    float top = border.top * borderScale;
    float bottom = border.bottom * borderScale;
    // Both borders shrink by one factor and so keep their ratio: 30 and 10 in a width of 20 become
    // 15 and 5, with nothing left for the middle. The second test keeps a zero sum out of the
    // division.
    if (left + right > pixels.width && left + right > 0) {
        const float fit = pixels.width / (left + right);
        left *= fit;
        right *= fit;
    }
    if (top + bottom > pixels.height && top + bottom > 0) {
        const float fit = pixels.height / (top + bottom);
        top *= fit;
        bottom *= fit;
    }
    const Rect& uv = frame.region.uv;
    const float xs[4] = {pixels.x, pixels.x + left, pixels.x + pixels.width - right, pixels.x + pixels.width};
    const float ys[4] = {pixels.y, pixels.y + top, pixels.y + pixels.height - bottom, pixels.y + pixels.height};
    // The cuts use the border before scaling and shrinking, which therefore change how large a
    // corner is drawn but not which part of the art it shows.
    const float us[4] = {uv.x, uv.x + uv.width * border.left / frame.size.x,
                         uv.x + uv.width * (1 - border.right / frame.size.x), uv.x + uv.width};
    const float vs[4] = {uv.y, uv.y + uv.height * border.top / frame.size.y,
                         uv.y + uv.height * (1 - border.bottom / frame.size.y), uv.y + uv.height};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            if (cell.Empty()) continue;
            const Rect cellUv{us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]};
            list.AddRect(frame.region.texture, blend, cell, cellUv, color);
        }
    }
}

}  // namespace px::render
