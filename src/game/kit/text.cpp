#include "game/kit/text.h"

#include <algorithm>

namespace px::kit {

ui::Label& Text(scene::Node& parent, TextSettings settings) {
    scene::Node& node = ui::AddChild(parent, std::move(settings.name), settings.rect);
    return node.Add<ui::Label>({.text = std::move(settings.text),
                                .weight = settings.type.weight,
                                .size = std::max(settings.type.size, theme::Caption.size),
                                .color = settings.color,
                                .horizontal = settings.horizontal,
                                .wrap = true});
}

}  // namespace px::kit
