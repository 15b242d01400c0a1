/*
 * Maps world points through the camera to window pixels and from there to canvas units, and uses
 * this to place and size a UI node over the world. The canvas is found by walking up from the
 * node. When a point cannot be mapped, Place leaves the node as it was.
 */
#include "game/presentation/battle/world_anchor.h"

#include <cmath>

#include <glm/glm.hpp>

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"

namespace px::presentation::battle {

namespace {

const ui::UiSystem* SystemOf(const scene::Node& node) {
    // The nearest canvas decides, starting with the node itself.
    for (const scene::Node* at = &node; at; at = at->Parent()) {
        if (const auto* canvas = at->Get<ui::Canvas>()) return canvas->System();
    }
    return nullptr;
}

bool Finite(Vec2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

}  // namespace

std::optional<Vec2> WorldToCanvas(const world::Camera2D& camera, const scene::Node& onCanvas, Vec2 world) {
    return PixelToCanvas(onCanvas, camera.WorldToScreen(world));
}

std::optional<Vec2> PixelToCanvas(const scene::Node& onCanvas, Vec2 pixel) {
    const ui::UiSystem* system = SystemOf(onCanvas);
    if (!system) return std::nullopt;
    // The third coordinate of 1 makes the matrix's offset apply to the point.
    const glm::vec3 canvas = glm::inverse(system->Fit().CanvasToPixels()) * glm::vec3(pixel.x, pixel.y, 1.0f);
    const Vec2 point{canvas.x, canvas.y};
    if (!Finite(point)) return std::nullopt;
    return point;
}

float CanvasUnitsPerWorldUnit(const world::Camera2D& camera, const scene::Node& onCanvas) {
    const ui::UiSystem* system = SystemOf(onCanvas);
    // Written this way round, the test turns away NaN as well as 0 and negatives.
    if (!system || !(system->Fit().scale > 0)) return 0;
    // At 100 pixels per world unit and a fit scale of 2, one world unit covers 50 canvas units.
    return camera.View().PixelsPerUnit() / system->Fit().scale;
}

void WorldAnchor::Place() {
    if (!Enabled() || !settings_.camera) return;
    const world::Camera2D* camera = settings_.camera->Value().Get();
    auto* rect = GetNode().Get<ui::RectTransform>();
    if (!camera || !rect) return;
    const Vec2 world =
        settings_.follow ? settings_.follow->WorldPosition() + settings_.worldPoint : settings_.worldPoint;
    const std::optional<Vec2> point = WorldToCanvas(*camera, GetNode(), world);
    if (!point) return;
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition(*point);
    if (settings_.worldSize) {
        // A size of 2 by 1 over a node at scale 1.5 becomes 3 by 1.5 world units.
        const Vec2 worldSize =
            settings_.follow ? *settings_.worldSize * settings_.follow->LocalScale() : *settings_.worldSize;
        rect->SetSizeDelta(worldSize * CanvasUnitsPerWorldUnit(*camera, GetNode()));
    }
}

}  // namespace px::presentation::battle
