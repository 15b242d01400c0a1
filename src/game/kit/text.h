#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/ui/text/text_view.h"
#include "engine/render/color.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/kit/theme.h"

namespace px::kit {

struct TextSettings {
    std::string name = "Text";
    std::string text;
    theme::Type type = theme::Body;
    Color color = theme::TextMain;
    text::HorizontalAlign horizontal = text::HorizontalAlign::Center;
    ui::RectTransform::Settings rect = ui::RectTransform::Stretch();
    // Above zero, an ink outline this wide: for text over the world (theme::WorldTextOutline).
    float outline = 0;
};

// Text in a colour of the palette, as label markup.
std::string Tinted(std::string_view text, Color color);

// A label in the theme's type. It wraps and never shrinks, and no size falls below the caption's.
ui::Label& Text(scene::Node& parent, TextSettings settings);

// A text view on the label's node that writes `format` into it; no count, as many arguments as it has placeholders.
ui_kit::TextView& ViewOn(ui::Label& label, std::string format = {}, std::optional<int> count = std::nullopt);

}  // namespace px::kit
