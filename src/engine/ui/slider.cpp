/*
 * Holds a number set by code or pointer and moves the anchors of the fill and handle to match.
 * Both ways end in SetValue, which constrains, stores and then shows the value. A pointer position
 * is first turned into a fraction of the slider's rectangle along its direction. The range and
 * mode setters pass the present value through SetValue again, so it follows the new rules.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/node.h"

namespace px::ui {

Slider::Slider(Settings settings)
    : Selectable(std::move(settings.selectable)),
      min_(std::min(settings.min, settings.max)),
      max_(std::max(settings.min, settings.max)),
      wholeNumbers_(settings.wholeNumbers),
      direction_(settings.direction),
      fill_(settings.fill),
      handle_(settings.handle),
      value_(0) {
    // Set in the body, as Constrain reads the range and the rounding mode.
    value_.Set(Constrain(settings.value));
}

float Slider::Constrain(float value) const {
    // The clamp would let NaN through, as its comparisons with NaN are false.
    if (std::isnan(value)) value = min_;
    value = std::clamp(value, min_, max_);
    return wholeNumbers_ ? std::round(value) : value;
}

void Slider::SetValue(float value) {
    value_.Set(Constrain(value));
    ShowValue();
}

void Slider::SetRange(float min, float max) {
    min_ = std::min(min, max);
    max_ = std::max(min, max);
    SetValue(value_.Value());
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    wholeNumbers_ = wholeNumbers;
    SetValue(value_.Value());
}

float Slider::Normalized() const {
    return max_ > min_ ? (value_.Value() - min_) / (max_ - min_) : 0;
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    SetFromPointer(event.position);
}

void Slider::OnDrag(const PointerEvent& event) {
    SetFromPointer(event.position);
}

void Slider::OnEnabled() {
    Selectable::OnEnabled();
    ShowValue();
}

void Slider::SetFromPointer(Vec2 pixel) {
    if (!IsInteractable()) return;
    const RectTransform* rect = RectOf(GetNode());
    if (!rect) return;
    const auto local = rect->PixelToLocal(pixel);
    if (!local) return;
    const Rect area = rect->LocalRect();
    const bool horizontal = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft;
    const float length = horizontal ? area.width : area.height;
    if (length <= 0) return;
    float t = std::clamp(horizontal ? (local->x - area.x) / length : (local->y - area.y) / length, 0.0f, 1.0f);
    // t runs from the left or bottom edge, so the other two directions turn it round: RightToLeft
    // over 0 to 10, a press a quarter in from the left gives 0.25, then 0.75, and the value 7.5.
    if (direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom) t = 1 - t;
    SetValue(min_ + t * (max_ - min_));
}

void Slider::ShowValue() {
    const float t = Normalized();
    const bool horizontal = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft;
    const bool reversed = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    const int axis = horizontal ? 0 : 1;
    if (RectTransform* fill = fill_.Get()) {
        Vec2 min = fill->AnchorMin();
        Vec2 max = fill->AnchorMax();
        // Reversed, the fill grows from the far edge: at t 0.75 it spans 0.25 to 1. The other axis
        // keeps its anchors.
        min[axis] = reversed ? 1 - t : 0;
        max[axis] = reversed ? 1 : t;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handle_.Get()) {
        Vec2 min = handle->AnchorMin();
        Vec2 max = handle->AnchorMax();
        min[axis] = max[axis] = reversed ? 1 - t : t;
        handle->SetAnchors(min, max);
    }
}

}  // namespace px::ui
