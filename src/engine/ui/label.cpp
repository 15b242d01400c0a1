/*
 * Shows text as glyph quads that are laid out once and reused from frame to frame. Draw lays the
 * text out again when a setter has marked it dirty or the Key differs, then adds the quads at the
 * node's rounded position. Tint and group alpha are applied to the finished quads, so a fade needs
 * no new layout. The plain text has a dirty flag of its own, as size and weight do not affect it.
 */
#include "engine/ui/label.h"

#include <cmath>

#include "engine/render/texture_atlas.h"
#include "engine/ui/ui_system.h"

namespace px::ui {

// From here on the graphic's colour is the one that counts; settings_.color keeps just the
// starting value.
Label::Label(Settings settings) : Graphic(settings.color, settings.raycastTarget), settings_(std::move(settings)) {}

// Nothing is laid out here, so several changes before a draw cost one layout.
void Label::SetText(std::string_view text) {
    if (text == settings_.text) return;
    settings_.text.assign(text);
    dirty_ = true;
    plainDirty_ = true;
}

const std::string& Label::PlainText() const {
    if (plainDirty_) {
        // The colour is a filler, as just the plain text is used. This const method writes mutable
        // members, so calls from several threads need a lock.
        text::ParseMarkup(settings_.text, Color32{}, items_, plain_);
        plainDirty_ = false;
    }
    return plain_;
}

void Label::SetFontSize(float size) {
    if (size == settings_.size) return;
    settings_.size = size;
    dirty_ = true;
}

void Label::SetWeight(render::FontWeight weight) {
    if (weight == settings_.weight) return;
    settings_.weight = weight;
    dirty_ = true;
}

// Lengths go from canvas units to pixels: size 38 at 1.5 pixels per unit becomes 57. The colour is
// baked into the quads, which is why Key holds it.
text::TextSettings Label::TextSettings(Vec2 boxPixels, float pixelsPerUnit) const {
    return {.weight = settings_.weight,
            .size = settings_.size * pixelsPerUnit,
            .box = {0, 0, boxPixels.x, boxPixels.y},
            .horizontal = settings_.horizontal,
            .vertical = settings_.vertical,
            .wrap = settings_.wrap,
            .minSize = settings_.minSize * pixelsPerUnit,
            .lineSpacing = settings_.lineSpacing,
            .color = GetColor(),
            .outline = settings_.outline * pixelsPerUnit,
            .outlineColor = settings_.outlineColor};
}

void Label::Draw(const DrawContext& context) {
    text::TextLayout* layout = context.system.Text();
    if (!layout || settings_.text.empty()) return;
    const float ppu = context.pixelsPerUnit;
    // Whole pixels, so that a moving label keeps its layout and its glyphs stay on the pixel grid.
    const Vec2 box{std::round(context.rect.width * ppu), std::round(context.rect.height * ppu)};
    // Tested after rounding, so a box under half a pixel draws nothing.
    if (box.x <= 0 || box.y <= 0) return;
    const render::TextureAtlas* atlas = context.system.Atlas();
    // The atlas generation is part of the key because the quads hold texture coordinates that go
    // stale when the atlas is cleared.
    const Key key{box, ppu, GetColor(), atlas ? atlas->Generation() : 0};
    if (dirty_ || !(key == key_)) {
        layout->Layout(settings_.text, TextSettings(box, ppu), laidOut_);
        key_ = key;
        dirty_ = false;
    }
    // The node's y axis points up, so its top edge is y plus height, while the quads are placed
    // from the box's top left.
    const Vec2 topLeft(context.matrix * glm::vec3(context.rect.x, context.rect.y + context.rect.height, 1));
    const Vec2 offset{std::round(topLeft.x), std::round(topLeft.y)};
    Color modulate = Tint();
    modulate.a *= context.alpha;
    for (const text::TextQuad& quad : laidOut_.quads) {
        Color32 color = quad.color;
        if (!(modulate == Color::White())) {
            const auto times = [](uint8_t channel, float by) {
                // The clamp keeps the product within a byte: 200 times 0.5 gives 100, and a factor
                // of 1.3 leaves 200 as it is.
                return static_cast<uint8_t>(std::lround(static_cast<float>(channel) * std::clamp(by, 0.0f, 1.0f)));
            };
            color = {times(color.r, modulate.r), times(color.g, modulate.g), times(color.b, modulate.b),
                     times(color.a, modulate.a)};
        }
        context.list.AddRect(quad.region.texture, render::BlendMode::Alpha,
                             {quad.rect.x + offset.x, quad.rect.y + offset.y, quad.rect.width, quad.rect.height},
                             quad.region.uv, color);
    }
}

std::optional<Vec2> Label::PreferredSize(Vec2 size, UiSystem& system) {
    text::TextLayout* layout = system.Text();
    if (!layout) return std::nullopt;
    const float ppu = system.Fit().scale;
    if (ppu <= 0) return std::nullopt;
    // The height stays zero and the width is set just for wrapping text, since the result should
    // follow from the text and not from the present box.
    const Vec2 box{settings_.wrap ? std::max(0.0f, size.x * ppu) : 0, 0};
    text::TextSettings textSettings = TextSettings(box, ppu);
    // Shrinking is turned off to measure the text at its full size.
    textSettings.minSize = 0;
    const text::LaidOutText measured = layout->Layout(settings_.text, textSettings);
    return Vec2(measured.bounds.width, measured.bounds.height) / ppu;
}

}  // namespace px::ui
