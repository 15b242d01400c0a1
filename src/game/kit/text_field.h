#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_input.h"

namespace px::kit {

struct TextFieldSettings {
    std::string name = "TextField";
    std::string text;
    std::string placeholder;
    ui::RectTransform::Settings rect = ui::RectTransform::At({0.5f, 0.5f}, {0, 0}, {420, 130});
};

// A one-line text input in a recessed well; tapping it gives it the keyboard.
ui::TextInput& TextField(scene::Node& parent, TextFieldSettings settings);

}  // namespace px::kit
