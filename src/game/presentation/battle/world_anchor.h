#pragma once

#include <memory>
#include <optional>

#include "common/cameras/camera_reactive_asset.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/camera_2d.h"

namespace px::presentation::battle {

// The point of a screen canvas (canvas units, y up, from its lower left) that lies over a world point as the
// camera shows it; none when the node is on no canvas of a live UI system or the result is not finite.
std::optional<Vec2> WorldToCanvas(const world::Camera2D& camera, const scene::Node& onCanvas, Vec2 world);
// The same for a point of the window (pixels from the top left).
std::optional<Vec2> PixelToCanvas(const scene::Node& onCanvas, Vec2 pixel);
// Canvas units per world unit as the camera shows it; 0 when unknown.
float CanvasUnitsPerWorldUnit(const world::Camera2D& camera, const scene::Node& onCanvas);

// Keeps a UI node over a place of the world: anchored at its canvas's lower left, placed every late update at the
// canvas point over its world point (the followed node's position plus the offset, or the offset alone), and, when
// worldSize is set, sized to cover that many world units. The node must sit straight under the canvas or under
// a node that fills it.
class WorldAnchor final : public scene::Component {
public:
    struct Settings {
        std::shared_ptr<cameras::CameraReactiveAsset> camera;
        scene::Ref<scene::Node> follow;
        Vec2 worldPoint{0, 0};
        std::optional<Vec2> worldSize;
    };

    explicit WorldAnchor(Settings settings) : settings_(std::move(settings)) {}

    void SetWorldPoint(Vec2 point) {
        settings_.worldPoint = point;
        Place();
    }
    Vec2 WorldPoint() const { return settings_.worldPoint; }
    void SetWorldSize(std::optional<Vec2> size) { settings_.worldSize = size; }
    // Places the node now.
    void Place();

protected:
    void OnEnabled() override { Place(); }
    void LateUpdate() override { Place(); }

private:
    Settings settings_;
};

}  // namespace px::presentation::battle
