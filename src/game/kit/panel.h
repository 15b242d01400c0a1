#pragma once

#include <optional>
#include <string>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/kit/theme.h"

namespace px::kit {

struct PanelSettings {
    std::string name = "Panel";
    ui::RectTransform::Settings rect = ui::RectTransform::At({0.5f, 0.5f}, {0, 0}, {900, 600});
    // Inside the body, on every side.
    float padding = theme::Margin;
    // Slides in whenever shown.
    bool slideIn = true;
};

struct PanelParts {
    // Place and show or hide the panel through this node; its soft shadow and face are below it.
    scene::Node& node;
    ui::Image& face;
    // Where the content goes: the face less the padding.
    scene::Node& body;
};

// A calm raised surface: gradient face with a lit rim over a soft shadow 12 below it.
PanelParts Panel(scene::Node& parent, PanelSettings settings);

struct SheetSettings {
    std::string name = "Sheet";
    float height = 1000;
    // From the canvas's bottom edge to the sheet's.
    float bottom = theme::Margin;
    float padding = theme::SheetPadding;
    bool slideIn = true;
};

// How far in from a panel's edges its face is opaque on every side: clear of the rounded corners (ui-panel's radius
// of 44 reaches 13 in along the diagonal), with a little to spare for their soft edge.
inline constexpr float OpaqueFaceInset = 16;

struct ShadeSettings {
    std::string name = "Shade";
    // A rectangle of the parent that something opaque drawn above covers.
    ui::RectTransform::Settings hole;
    Color color = theme::Backdrop;
    bool catchesTaps = true;
    // Where the shade lies, relative to the hole; none for far past every edge of the canvas.
    std::optional<ui::RectTransform::Settings> area;
};

// A shade over the whole canvas, or over its area, but for its hole, which moves with the parent. Returns the
// hole's node.
scene::Node& ShadeAround(scene::Node& parent, ShadeSettings settings);

// The large panel that holds a screen's content: centred, as wide as the canvas less 20 a side up to 1202.
PanelParts Sheet(scene::Node& parent, SheetSettings settings);

}  // namespace px::kit
