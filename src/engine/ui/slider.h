#pragma once

#include <cstdint>

#include "core/rx/property.h"
#include "engine/scene/ref.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace px::ui {

// A value between a minimum and a maximum, set by code or by pressing and dragging along the slider's own
// rectangle. It shows the value by moving the anchors of `fill` (from the start edge to the value) and of
// `handle` (at the value).
class Slider final : public Selectable, public DragHandler {
public:
    enum class Direction : uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    struct Settings {
        float min = 0;
        float max = 1;
        float value = 0;
        bool wholeNumbers = false;
        Direction direction = Direction::LeftToRight;
        scene::Ref<RectTransform> fill;
        scene::Ref<RectTransform> handle;
        Selectable::Settings selectable;
    };

    explicit Slider(Settings settings);

    const rx::ReadOnlyProperty<float>& Value() const { return value_; }
    // Clamped to the range, and rounded to a whole number in whole-number mode.
    void SetValue(float value);
    float Min() const { return min_; }
    float Max() const { return max_; }
    // A range given backwards is turned round; the value is clamped into it.
    void SetRange(float min, float max);
    void SetWholeNumbers(bool wholeNumbers);
    // The value as a fraction of the range: 0 at the minimum (and for an empty range).
    float Normalized() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnEnabled() override;

private:
    float Constrain(float value) const;
    void SetFromPointer(Vec2 pixel);
    void ShowValue();

    float min_;
    float max_;
    bool wholeNumbers_;
    Direction direction_;
    scene::Ref<RectTransform> fill_;
    scene::Ref<RectTransform> handle_;
    rx::Property<float> value_;
};

}  // namespace px::ui
