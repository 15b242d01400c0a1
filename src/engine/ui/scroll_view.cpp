/*
 * Moves a content rectangle within its parent by writing its anchored position, from the drag
 * callbacks while a pointer holds it and from Update otherwise. Measure brings view and content
 * into the viewport's space, and Overshoot uses that to tell how far a planned move would leave an
 * edge inside the view. During a drag Update only tracks the velocity, which then feeds the glide
 * after release. Spring, snap and glide share that velocity on each axis, so whatever repositions
 * the content from outside should also settle velocity and snapping, as SetNormalizedPosition
 * does.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/smooth_damp.h"
#include "engine/app/frame_time.h"
#include "engine/scene/node.h"

namespace px::ui {

namespace {

// How far an edge pulled `overshoot` past the view actually goes: less and less the further it is pulled.
float Rubber(float overshoot, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result approaches the view size but never reaches it, and keeps the sign of the pull. A
    // pull of 100 in a view of 100 gives (1 - 1/1.55) * 100, about 35.5.
    return (1 - 1 / (std::abs(overshoot) * 0.55f / viewSize + 1)) * viewSize * (overshoot < 0 ? -1.0f : 1.0f);
}

// Below this speed, in units a second, a glide stops.
constexpr float RestSpeed = 1;
// Below this speed a snapping view heads for its nearest step, taking about this long.
constexpr float SnapSpeed = 200;
constexpr float SnapTime = 0.1f;

}  // namespace

std::optional<ScrollView::Geometry> ScrollView::Measure() const {
    RectTransform* content = Content();
    if (!content) return std::nullopt;
    const scene::Node* parent = content->GetNode().Parent();
    const RectTransform* viewport = parent ? RectOf(*parent) : nullptr;
    if (!viewport) return std::nullopt;
    // Place refreshes the content's local position, which the next line reads; without it a
    // position set earlier in the frame could be missed.
    const Rect local = content->Place(content->ParentSize(), content->ParentPivot());
    const Vec2 at = content->GetNode().LocalPosition();
    return Geometry{viewport->LocalRect(), {at.x + local.x, at.y + local.y, local.width, local.height}};
}

Vec2 ScrollView::Overshoot(Vec2 delta) const {
    const auto geometry = Measure();
    if (!geometry) return {0, 0};
    Vec2 offset{0, 0};
    for (int axis : {0, 1}) {
        if (axis == 0 ? !settings_.horizontal : !settings_.vertical) continue;
        const float viewMin = geometry->view.Min()[axis];
        const float viewMax = geometry->view.Max()[axis];
        float min = geometry->content.Min()[axis] + delta[axis];
        float max = geometry->content.Max()[axis] + delta[axis];
        const float extra = (viewMax - viewMin) - (max - min);
        // Content smaller than the view is widened to the view's size, split by its pivot, which
        // leaves one resting place. In a view from -300 to 0, content from -150 to -50 with pivot
        // 1 counts as -350 to -50, so the answer is 50: up to the top.
        if (extra > 0) {
            const float pivot = Content()->Pivot()[axis];
            min -= extra * pivot;
            max += extra * (1 - pivot);
        }
        if (min > viewMin) {
            offset[axis] = viewMin - min;
        } else if (max < viewMax) {
            offset[axis] = viewMax - max;
        }
    }
    return offset;
}

std::optional<Vec2> ScrollView::ViewportPoint(Vec2 pixel) const {
    RectTransform* content = Content();
    const scene::Node* parent = content ? content->GetNode().Parent() : nullptr;
    const RectTransform* viewport = parent ? RectOf(*parent) : nullptr;
    // The viewport's space is used because the content moves under the pointer; measured in the
    // content's own space, each move would alter the next reading.
    return viewport ? viewport->PixelToLocal(pixel) : std::nullopt;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    const auto point = ViewportPoint(event.position);
    if (!Enabled() || !Content() || !point) return;
    dragging_ = true;
    velocity_ = {0, 0};
    snapping_[0] = snapping_[1] = false;
    // Both starting points are kept so that OnDrag works from the whole travel of the pointer, and
    // nothing adds up from event to event.
    dragStartPointer_ = *point;
    dragStartContent_ = Content()->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging_) return;
    const auto point = ViewportPoint(event.position);
    RectTransform* content = Content();
    if (!point || !content) return;
    const Vec2 current = content->AnchoredPosition();
    // Allowed filters the step from the present position, so a locked axis stays where it is now.
    Vec2 position = current + Allowed(dragStartContent_ + (*point - dragStartPointer_) - current);
    const Vec2 overshoot = Overshoot(position - current);
    // This puts the content exactly at the edge, where Clamped stops. Elastic then lets it out
    // again by the damped amount: pulled 100 past in a view of 100, it ends about 35.5 past.
    if (settings_.movement != Movement::Unrestricted) position += overshoot;
    if (settings_.movement == Movement::Elastic) {
        const auto geometry = Measure();
        for (int axis : {0, 1})
            if (overshoot[axis] != 0 && geometry)
                position[axis] -= Rubber(overshoot[axis], geometry->view.Size()[axis]);
    }
    content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
}

void ScrollView::OnDisabled() {
    dragging_ = false;
    // Makes the next Update take the position it finds as its starting point, so movement while
    // disabled does not count as speed.
    tracked_ = false;
    velocity_ = {0, 0};
}

void ScrollView::Update() {
    RectTransform* content = Content();
    if (!content) return;
    const float dt = Time().unscaledDelta;
    Vec2 position = content->AnchoredPosition();
    if (!tracked_) {
        previousPosition_ = position;
        tracked_ = true;
    }
    // Leaves before the division by dt below, and keeps previousPosition_ so that the movement
    // counts in the next frame that has time.
    if (dt <= 0) return;
    if (!dragging_) {
        const Vec2 overshoot = Overshoot({0, 0});
        for (int axis : {0, 1}) {
            const bool moves = axis == 0 ? settings_.horizontal : settings_.vertical;
            float& speed = velocity_[axis];
            // The order of the branches is the priority: an edge past the view springs back before
            // any snapping or gliding on that axis.
            if (settings_.movement == Movement::Elastic && overshoot[axis] != 0) {
                position[axis] = animation::SmoothDamp(position[axis], position[axis] + overshoot[axis], speed,
                                                       settings_.elasticity, dt);
                if (std::abs(speed) < RestSpeed) speed = 0;
            } else if (settings_.snap > 0 && moves && (snapping_[axis] || std::abs(speed) < SnapSpeed)) {
                // A slow glide settles on the step nearest to where it slowed down.
                if (!snapping_[axis]) snapTarget_[axis] = std::round(position[axis] / settings_.snap) * settings_.snap;
                // Once set, this keeps the target fixed and the axis snapping even if the damping
                // raises the speed above SnapSpeed. A new drag or SetNormalizedPosition clears it.
                // With a snap of 150, a position of 400 heads for 450.
                snapping_[axis] = true;
                position[axis] = animation::SmoothDamp(position[axis], snapTarget_[axis], speed, SnapTime, dt);
                if (std::abs(snapTarget_[axis] - position[axis]) < 0.01f) {
                    position[axis] = snapTarget_[axis];
                    speed = 0;
                }
            } else if (settings_.inertia && speed != 0) {
                // The power makes the slowing independent of the frame rate: at 0.135, a speed of
                // 1000 is 135 after one second, however many frames that took.
                speed *= std::pow(settings_.decelerationRate, dt);
                if (std::abs(speed) < RestSpeed) speed = 0;
                position[axis] += speed * dt;
            } else {
                speed = 0;
            }
        }
        if (settings_.movement == Movement::Clamped) position += Overshoot(position - content->AnchoredPosition());
        content->SetAnchoredPosition(position);
    } else if (settings_.inertia) {
        const Vec2 now = (position - previousPosition_) / dt;
        // Blends over several frames, so one jerky event does not decide the glide, and a finger
        // held still before release lets the speed fade. A frame of 0.016 s counts for 16%; from
        // 0.1 s on the new value replaces the old.
        velocity_ = velocity_ + (now - velocity_) * std::min(1.0f, dt * 10);
    }
    previousPosition_ = position;
}

Vec2 ScrollView::NormalizedPosition() const {
    const auto geometry = Measure();
    if (!geometry) return {0, 0};
    Vec2 normalized{0, 0};
    const float hiddenX = geometry->content.width - geometry->view.width;
    const float hiddenY = geometry->content.height - geometry->view.height;
    if (hiddenX > 0) normalized.x = (geometry->view.x - geometry->content.x) / hiddenX;
    // Counted from the top because y points up: content 500 high in a view of 300, with its top 50
    // above the view's, gives 50 / 200 = 0.25. Past an edge the value leaves 0..1.
    if (hiddenY > 0) normalized.y = (geometry->content.Max().y - geometry->view.Max().y) / hiddenY;
    return normalized;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    const auto geometry = Measure();
    RectTransform* content = Content();
    if (!geometry || !content) return;
    Vec2 move{0, 0};
    const float hiddenX = geometry->content.width - geometry->view.width;
    const float hiddenY = geometry->content.height - geometry->view.height;
    if (hiddenX > 0) move.x = (geometry->view.x - position.x * hiddenX) - geometry->content.x;
    if (hiddenY > 0) move.y = (geometry->view.Max().y + position.y * hiddenY) - geometry->content.Max().y;
    content->SetAnchoredPosition(content->AnchoredPosition() + Allowed(move));
    // A leftover glide or snap target would carry the content away again in the next Update. With
    // snap set, that Update picks the step nearest to the new place.
    velocity_ = {0, 0};
    snapping_[0] = snapping_[1] = false;
}

}  // namespace px::ui
