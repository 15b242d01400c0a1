#pragma once

#include <cstdint>
#include <utility>

#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"

namespace px::ui {

// Moves a content rectangle about inside the rectangle of its parent (the viewport: the scroll view's own node
// or a child of it; give it a Mask to clip). Dragging moves the content with the finger; after release it glides
// on, slowing down, and an edge pulled past springs back (Elastic), is held (Clamped) or is let be
// (Unrestricted). With `snap` the content comes to rest on whole multiples of that many units. It runs on
// unscaled time, so it scrolls while the game is paused. Content smaller than the viewport rests at the
// viewport's edge that its pivot names (a top pivot: at the top).
class ScrollView final : public scene::Component, public DragHandler {
public:
    enum class Movement : uint8_t { Elastic, Clamped, Unrestricted };

    struct Settings {
        scene::Ref<RectTransform> content;
        bool horizontal = false;
        bool vertical = true;
        Movement movement = Movement::Elastic;
        // Seconds an edge pulled past takes to spring back.
        float elasticity = 0.1f;
        bool inertia = true;
        // The share of its speed a glide keeps each second.
        float decelerationRate = 0.135f;
        float snap = 0;
    };

    explicit ScrollView(Settings settings) : settings_(std::move(settings)) {}

    // In the viewport's units a second.
    Vec2 Velocity() const { return velocity_; }
    bool Dragging() const { return dragging_; }
    void StopMovement() { velocity_ = {0, 0}; }
    // 0 at the start (left, or top) and 1 at the end on each axis; 0 where the content does not exceed the view.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void Update() override;
    void OnDisabled() override;

private:
    struct Geometry {
        Rect view;
        Rect content;
    };

    RectTransform* Content() const { return settings_.content.Get(); }
    std::optional<Geometry> Measure() const;
    // What moving the content by delta would leave it outside the view, as the move that brings it back.
    Vec2 Overshoot(Vec2 delta) const;
    std::optional<Vec2> ViewportPoint(Vec2 pixel) const;
    Vec2 Allowed(Vec2 move) const { return {settings_.horizontal ? move.x : 0, settings_.vertical ? move.y : 0}; }

    Settings settings_;
    Vec2 velocity_{0, 0};
    Vec2 previousPosition_{0, 0};
    Vec2 dragStartContent_{0, 0};
    Vec2 dragStartPointer_{0, 0};
    Vec2 snapTarget_{0, 0};
    bool snapping_[2] = {false, false};
    bool dragging_ = false;
    bool tracked_ = false;
};

}  // namespace px::ui
