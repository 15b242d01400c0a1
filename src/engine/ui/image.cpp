/*
 * Draws a rectangle as a single textured quad or as a nine-slice. Draw settles the colour first,
 * then takes one of three paths: plain colour from the white texture, a nine-slice, or a whole
 * sprite. Both sprite paths get their frame from FrameFor, which keeps the last result until the
 * sprite name, pixel size or atlas generation changes.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/render/sprite_cache.h"
#include "engine/ui/ui_mesh.h"
#include "engine/ui/ui_system.h"

namespace px::ui {

Image::Image(Settings settings) : Graphic(settings.color, settings.raycastTarget), settings_(std::move(settings)) {}

// Setting the request to -1, which no drawn size equals, forces a lookup on the next draw even at
// the same size.
void Image::SetSprite(std::string sprite) {
    if (sprite == settings_.sprite) return;
    settings_.sprite = std::move(sprite);
    frame_.reset();
    frameRequest_ = -1;
}

std::optional<render::SpriteFrame> Image::FrameFor(UiSystem& system, float pixelSize) {
    render::SpriteCache* sprites = system.Sprites();
    if (!sprites) return std::nullopt;
    const render::TextureAtlas* atlas = system.Atlas();
    // Without the atlas there is no telling when frames go stale: ask every time.
    if (!atlas) return sprites->Find(settings_.sprite, pixelSize);
    // An empty result is kept too, so a sprite that was not found is not searched for again until
    // the size or generation changes.
    if (pixelSize != frameRequest_ || atlas->Generation() != frameGeneration_) {
        frame_ = sprites->Find(settings_.sprite, pixelSize);
        frameRequest_ = pixelSize;
        frameGeneration_ = atlas->Generation();
    }
    return frame_;
}

void Image::Draw(const DrawContext& context) {
    const Color tint = FinalColor(context.alpha);
    // Leaving before FrameFor keeps a fully faded image from looking up its sprite.
    if (tint.a <= 0) return;
    CornerColors colors = CornerColors::Plain(tint);
    if (const auto& gradient = settings_.gradient) {
        colors = (gradient->horizontal ? CornerColors::Horizontal(gradient->from, gradient->to)
                                       : CornerColors::Vertical(gradient->from, gradient->to)) *
                 tint;
    }
    Rect rect = context.rect;
    if (settings_.sprite.empty()) {
        Rect uv;
        const render::TextureId texture = context.system.WhiteTexture(uv);
        AddLocalQuad(context.list, texture, settings_.blend, context.matrix, rect, uv, colors);
        return;
    }
    if (rect.Empty()) return;
    const float ppu = context.pixelsPerUnit;
    if (settings_.sliceArtSize > 0) {
        const auto frame = FrameFor(context.system, settings_.sliceArtSize * ppu);
        if (!frame) return;
        const float largest = std::max(frame->size.x, frame->size.y);
        if (largest <= 0) return;
        // Scales by the art's larger side, not by the rectangle: with sliceArtSize 60 and a 120x80
        // frame, a 20 pixel border is 10 units wide at any rectangle size.
        const float unitsPerPixel = settings_.sliceArtSize / largest;
        const render::Insets& border = frame->border;
        const Rect& uv = frame->region.uv;
        // Borders are in frame pixels, so they need a second conversion into texture coordinates;
        // the zero checks avoid a division by zero.
        const float uPerPixel = frame->size.x > 0 ? uv.width / frame->size.x : 0;
        const float vPerPixel = frame->size.y > 0 ? uv.height / frame->size.y : 0;
        AddLocalNineSlice(
            context.list, frame->region.texture, settings_.blend, context.matrix, rect, uv,
            {border.left * unitsPerPixel, border.bottom * unitsPerPixel, border.right * unitsPerPixel,
             border.top * unitsPerPixel},
            {border.left * uPerPixel, border.bottom * vPerPixel, border.right * uPerPixel, border.top * vPerPixel},
            colors, settings_.fillCentre);
        return;
    }
    const auto frame = FrameFor(context.system, std::max(rect.width, rect.height) * ppu);
    if (!frame) return;
    if (settings_.preserveAspect && frame->size.x > 0 && frame->size.y > 0) {
        // The smaller ratio fits both sides: a 50x50 frame in a 200x100 rectangle gets scale 2,
        // becomes 100x100 and moves 50 units right to stay centred.
        const float scale = std::min(rect.width / frame->size.x, rect.height / frame->size.y);
        const Vec2 size = frame->size * scale;
        rect = {rect.x + (rect.width - size.x) * 0.5f, rect.y + (rect.height - size.y) * 0.5f, size.x, size.y};
    }
    AddLocalQuad(context.list, frame->region.texture, settings_.blend, context.matrix, rect, frame->region.uv, colors);
}

}  // namespace px::ui
