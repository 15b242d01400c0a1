/*
 * Stacks a well, an edge and a smaller face on one node, with a label on top that the text input
 * on that node writes through.
 */
#include "game/kit/text_field.h"

#include "engine/ui/image.h"
#include "game/kit/text.h"
#include "game/kit/theme.h"
#include "game/kit/touch_size.h"

namespace px::kit {

ui::TextInput& TextField(scene::Node& parent, TextFieldSettings settings) {
    scene::Node& node = ui::AddChild(parent, settings.name, settings.rect);
    EnsureTouchSize(*ui::RectOf(node));
    node.Add<ui::Image>({.color = theme::Well});
    ui::AddChild(node, "Edge", ui::RectTransform::Stretch())
        .Add<ui::Image>({.color = theme::Line.WithAlpha(0.35f), .raycastTarget = false});
    // Being 6 smaller on each axis, the face leaves 3 of the edge showing all round as a border.
    ui::AddChild(node, "Face", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {-6, -6}})
        .Add<ui::Image>({.color = theme::Well, .raycastTarget = false});
    // The label is 48 narrower than the field, 24 a side. It copies the text, because the input
    // below still has to take it.
    ui::Label& label = Text(node, {.name = "Text",
                                   .text = settings.text,
                                   .horizontal = text::HorizontalAlign::Left,
                                   .rect = {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {-48, 0}}});
    return node.Add<ui::TextInput>(
        {.text = std::move(settings.text), .placeholder = std::move(settings.placeholder), .label = scene::Ref(label)});
}

}  // namespace px::kit
