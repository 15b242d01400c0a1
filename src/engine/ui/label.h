#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/rasterizer.h"
#include "engine/text/markup.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace px::ui {

// Text in its rectangle, with the markup of TextLayout (colour tags, inline sprites). Sizes are in canvas units;
// the text is set again at the pixel size it is shown at whenever that, the text or the look changes, so it
// stays crisp at every window size. Its colour is the graphic's colour; tint and group alpha multiply it.
// Rotation is not applied to text.
class Label final : public Graphic {
public:
    struct Settings {
        std::string text;
        render::FontWeight weight = render::FontWeight::Medium;
        float size = 38;
        Color color = Color::White();
        text::HorizontalAlign horizontal = text::HorizontalAlign::Center;
        text::VerticalAlign vertical = text::VerticalAlign::Middle;
        bool wrap = true;
        // Above zero, text that does not fit shrinks down to this size.
        float minSize = 0;
        float lineSpacing = 1;
        // Above zero, an outline this wide (text over the world).
        float outline = 0;
        Color outlineColor{0, 0, 0, 1};
        bool raycastTarget = false;
    };

    explicit Label(Settings settings);

    const std::string& Text() const { return settings_.text; }
    // Cheap when the text is the same.
    void SetText(std::string_view text);
    // The text without markup or sprites, as the player reads it.
    const std::string& PlainText() const;
    float FontSize() const { return settings_.size; }
    void SetFontSize(float size);
    void SetWeight(render::FontWeight weight);

    void Draw(const DrawContext& context) override;
    // The text's size unwrapped, or wrapped at the rectangle's width when it wraps.
    std::optional<Vec2> PreferredSize(Vec2 size, UiSystem& system) override;

private:
    // What the laid out text was set for; a change sets it again.
    struct Key {
        Vec2 box{-1, -1};
        float pixelsPerUnit = 0;
        Color color;
        uint64_t atlasGeneration = 0;
        bool operator==(const Key&) const = default;
    };

    text::TextSettings TextSettings(Vec2 boxPixels, float pixelsPerUnit) const;

    Settings settings_;
    text::LaidOutText laidOut_;
    Key key_;
    bool dirty_ = true;
    mutable std::string plain_;
    mutable std::vector<text::MarkupItem> items_;
    mutable bool plainDirty_ = true;
};

}  // namespace px::ui
