/*
 * Makes labels in the theme's type, adds text views to them and wraps text in colour markup.
 */
#include "game/kit/text.h"

#include <algorithm>

#include <fmt/format.h>

namespace px::kit {

// The colour's alpha is dropped, and each channel is padded to two digits: theme::Gain gives
// <color=#5CF2B0>. The text goes in as it is, so markup inside it stays markup.
std::string Tinted(std::string_view text, Color color) {
    const Color32 rgb = color.ToColor32();
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", unsigned{rgb.r}, unsigned{rgb.g}, unsigned{rgb.b},
                       text);
}

ui::Label& Text(scene::Node& parent, TextSettings settings) {
    scene::Node& node = ui::AddChild(parent, std::move(settings.name), settings.rect);
    // The caption's size is a floor: a type of size 20 is written at 34, and Body keeps its 38.
    return node.Add<ui::Label>({.text = std::move(settings.text),
                                .weight = settings.type.weight,
                                .size = std::max(settings.type.size, theme::Caption.size),
                                .color = settings.color,
                                .horizontal = settings.horizontal,
                                .wrap = true,
                                .outline = settings.outline,
                                .outlineColor = theme::Ink});
}

ui_kit::TextView& ViewOn(ui::Label& label, std::string format, std::optional<int> count) {
    return label.GetNode().Add<ui_kit::TextView>(
        {.label = scene::Ref(label), .format = std::move(format), .formatArgumentCount = count});
}

}  // namespace px::kit
