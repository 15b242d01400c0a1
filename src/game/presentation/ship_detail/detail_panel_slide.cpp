/*
 * Slides a panel in and out by moving its vertical pivot, with an area's pivot moving in step.
 * Measure takes the built pivots as the shown state, derives the hidden ones and leaves both rects
 * hidden; SetVisible then jumps or tweens between the two. Measure has to run first, while the
 * pivots are still as built.
 */
#include "game/presentation/ship_detail/detail_panel_slide.h"

#include <algorithm>

#include "engine/animation/sequence.h"
#include "engine/scene/node.h"

namespace px::presentation::ship_detail {

void DetailPanelSlide::Measure() {
    if (ui::RectTransform* panel = settings_.panel.Get()) {
        visiblePanelPivotY_ = panel->Pivot().y;
        // A higher pivot lowers the rect: offset 200 on a height of 400 adds 0.5. The floor of 1
        // prevents division by zero.
        hiddenPanelPivotY_ = visiblePanelPivotY_ + settings_.offset / std::max(1.0f, panel->Size().y);
    }
    if (ui::RectTransform* area = settings_.area.Get()) {
        adjustedAreaPivotY_ = area->Pivot().y;
        normalAreaPivotY_ = adjustedAreaPivotY_ + settings_.offset / std::max(1.0f, area->Size().y);
    }
    SetPivots(hiddenPanelPivotY_, normalAreaPivotY_);
}

void DetailPanelSlide::SetPivots(float panel, float area) {
    if (ui::RectTransform* target = settings_.panel.Get()) target->SetPivot({target->Pivot().x, panel});
    if (ui::RectTransform* target = settings_.area.Get()) target->SetPivot({target->Pivot().x, area});
}

void DetailPanelSlide::SetVisible(bool visible, bool immediate, animation::TweenRunner& tweens) {
    if (visible == visible_) return;
    visible_ = visible;
    // Ends the earlier slide first, so two sequences don't drive the same pivots.
    sequence_.Complete();
    ui::RectTransform* panel = settings_.panel.Get();
    ui::RectTransform* area = settings_.area.Get();
    // With either rect missing there is no joint slide, so the end state is set directly.
    if (immediate || !panel || !area) {
        if (panel) panel->GetNode().SetActive(visible);
        SetPivots(visible ? visiblePanelPivotY_ : hiddenPanelPivotY_,
                  visible ? adjustedAreaPivotY_ : normalAreaPivotY_);
        return;
    }
    auto pivotTween = [this](ui::RectTransform* rect, float to, animation::Ease ease) {
        return animation::TweenSettings<float>{
            .get = [rect] { return rect->Pivot().y; },
            .set = [rect](float y) { rect->SetPivot({rect->Pivot().x, y}); },
            .to = to,
            .duration = settings_.duration,
            .ease = ease,
            .lifetime = rect->Lifetime(),
        };
    };
    animation::Sequence sequence;
    if (visible) {
        panel->GetNode().SetActive(true);
        SetPivots(hiddenPanelPivotY_, normalAreaPivotY_);
        sequence.Append(pivotTween(panel, visiblePanelPivotY_, settings_.slideInEasing));
        sequence.Join(pivotTween(area, adjustedAreaPivotY_, settings_.slideInEasing));
    } else {
        sequence.Append(pivotTween(panel, hiddenPanelPivotY_, settings_.slideOutEasing));
        sequence.Join(pivotTween(area, normalAreaPivotY_, settings_.slideOutEasing));
        // The node goes off only after sliding out. It is held by a Ref because it may be gone by
        // then.
        sequence.AppendCallback([node = scene::Ref<scene::Node>(panel->GetNode())] {
            if (scene::Node* live = node.Get()) live->SetActive(false);
        });
    }
    sequence_ = tweens.Play(std::move(sequence));
}

}  // namespace px::presentation::ship_detail
