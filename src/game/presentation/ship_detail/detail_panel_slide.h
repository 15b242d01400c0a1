#pragma once

#include "engine/animation/ease.h"
#include "engine/animation/tween.h"
#include "engine/animation/tween_runner.h"
#include "engine/scene/ref.h"
#include "engine/ui/rect_transform.h"

namespace px::presentation::ship_detail {

// A detail panel that slides in from below by its pivot while the area above it moves up to make room, and slides
// back out and hides. The panel rests `offset` below its place while hidden; the area rests that much lower.
class DetailPanelSlide {
public:
    struct Settings {
        scene::Ref<ui::RectTransform> panel;
        scene::Ref<ui::RectTransform> area;
        float duration = 0.3f;
        animation::Ease slideInEasing = animation::Ease::OutQuad;
        animation::Ease slideOutEasing = animation::Ease::InQuad;
        float offset = 200;
    };

    explicit DetailPanelSlide(Settings settings) : settings_(std::move(settings)) {}

    // Reads the resting pivots from the panel and the area as they are laid out now, and hides the panel.
    void Measure();
    bool IsVisible() const { return visible_; }
    // Nothing when already in that state; otherwise finishes a running slide first.
    void SetVisible(bool visible, bool immediate, animation::TweenRunner& tweens);
    // Marks it shown, so that the next SetVisible(false) hides it whatever it was.
    void ForgetState() { visible_ = true; }
    void Stop() { sequence_.Kill(); }

private:
    void SetPivots(float panel, float area);

    Settings settings_;
    float hiddenPanelPivotY_ = 0;
    float visiblePanelPivotY_ = 0;
    float normalAreaPivotY_ = 0;
    float adjustedAreaPivotY_ = 0;
    bool visible_ = false;
    animation::Tween sequence_;
};

}  // namespace px::presentation::ship_detail
