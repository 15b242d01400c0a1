#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include <glm/mat3x3.hpp>

#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/world/camera_2d.h"

namespace px::ui {

class UiSystem;

// The root of a UI tree: its node's descendants with a RectTransform are drawn and hit-tested by the UiSystem.
// Canvases draw in ascending sorting order across every loaded scene (a later-enabled canvas above an
// earlier one of the same order), and hits go to the highest first. A canvas under another canvas is drawn on
// its own, by its own order.
//
// A screen canvas covers the window as the system's scaler fits it: CanvasSize() units, y up, its origin at
// the lower left; its node's own transform is not used. A world canvas is a rectangle of `worldSize` units
// about its node's position in the world, drawn through the system's world view; scale its node to set the
// units per world unit. A world canvas given a camera of its own is drawn and hit through that camera instead.
class Canvas final : public scene::Component {
public:
    enum class Space : uint8_t { Screen, World };

    struct Settings {
        UiSystem& system;
        int sortingOrder = 0;
        Space space = Space::Screen;
        Vec2 worldSize{1016, 2208};
        Vec2 worldPivot{0.5f, 0.5f};
    };

    explicit Canvas(const Settings& settings);

    // Null once the system is gone.
    UiSystem* System() const { return SystemAlive() ? system_ : nullptr; }
    Space GetSpace() const { return space_; }
    int SortingOrder() const { return sortingOrder_; }
    // Takes effect for drawing and hits at once.
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // In canvas units; a child's rectangle is placed in it.
    Vec2 Size() const;
    Vec2 Pivot() const;
    // From the canvas node's units to window pixels (y down).
    glm::mat3 PixelMatrix() const;
    // What the canvas may draw on, in window pixels: the canvas area of a screen canvas; none for a world one.
    std::optional<Rect> PixelClip() const;
    // The camera a world canvas is seen through; none (or a destroyed one) means the system's world view. A screen
    // canvas keeps it unused: the scaler places it.
    const scene::Ref<world::Camera2D>& WorldCamera() const { return camera_; }
    void SetWorldCamera(scene::Ref<world::Camera2D> camera) { camera_ = std::move(camera); }
    // Orders canvases of equal sorting order: the later enabled draws above.
    uint64_t EnabledSequence() const { return enabledSequence_; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class UiSystem;

    bool SystemAlive() const { return !systemLifetime_.expired(); }

    UiSystem* system_;
    std::weak_ptr<const void> systemLifetime_;
    Space space_;
    int sortingOrder_;
    Vec2 worldSize_;
    Vec2 worldPivot_;
    scene::Ref<world::Camera2D> camera_;
    uint64_t enabledSequence_ = 0;
};

}  // namespace px::ui
