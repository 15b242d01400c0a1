#include "game/kit/panel.h"

#include "engine/ui/mask.h"
#include "game/kit/art_sizes.h"
#include "game/kit/sheet_width.h"
#include "game/kit/slide_in.h"

namespace px::kit {

namespace {

// Wide enough to cover the canvas from wherever a hole is carried.
constexpr float ShadeSize = 4 * 2208;

// The shadow covers the surface grown by this much and lies this far below it.
constexpr float ShadowGrowth = 24;
constexpr float ShadowDrop = 12;

PanelParts Surface(scene::Node& parent, std::string name, const ui::RectTransform::Settings& rect, std::string sprite,
                   float artSize, float padding, bool slideIn) {
    scene::Node& node = ui::AddChild(parent, std::move(name), rect);
    // The shadow grows by 24 around the face and sinks 12: 36 below it, 12 above it. Its middle, at least 36 inside
    // the face's edges and clear of its rounded corners, would only be drawn over to be hidden.
    ui::AddChild(node, "Shadow",
                 ui::RectTransform::Stretch(-ShadowGrowth, -ShadowGrowth - ShadowDrop, -ShadowGrowth,
                                            -ShadowGrowth + ShadowDrop))
        .Add<ui::Image>({.sprite = "ui-panel-shadow",
                         .sliceArtSize = art::PanelShadow,
                         .fillCentre = false,
                         .raycastTarget = false});
    scene::Node& faceNode = ui::AddChild(node, "Face", ui::RectTransform::Stretch());
    // The face catches taps, so that nothing under a panel is tapped through it.
    ui::Image& face = faceNode.Add<ui::Image>({.sprite = std::move(sprite), .sliceArtSize = artSize});
    scene::Node& body = ui::AddChild(faceNode, "Body", ui::RectTransform::Stretch(padding, padding, padding, padding));
    if (slideIn) node.Add<SlideIn>({});
    return {node, face, body};
}

}  // namespace

PanelParts Panel(scene::Node& parent, PanelSettings settings) {
    return Surface(parent, std::move(settings.name), settings.rect, "ui-panel", art::Panel, settings.padding,
                   settings.slideIn);
}

scene::Node& ShadeAround(scene::Node& parent, ShadeSettings settings) {
    scene::Node& node = ui::AddChild(parent, std::move(settings.name), settings.hole);
    node.Add<ui::Mask>({.inverse = true});
    ui::AddChild(node, "Shade",
                 settings.area.value_or(ui::RectTransform::At({0.5f, 0.5f}, {0, 0}, {ShadeSize, ShadeSize})))
        .Add<ui::Image>({.color = settings.color, .raycastTarget = settings.catchesTaps});
    return node;
}

PanelParts Sheet(scene::Node& parent, SheetSettings settings) {
    PanelParts parts = Surface(parent, std::move(settings.name),
                               ui::RectTransform::At({0.5f, 0}, {0, settings.bottom}, {1202, settings.height}),
                               "ui-sheet", art::Sheet, settings.padding, settings.slideIn);
    parts.node.Add<SheetWidth>({});
    return parts;
}

}  // namespace px::kit
