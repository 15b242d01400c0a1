/*
 * Turns a progress value into the length of a line's rect and moves it over time: the constructor
 * takes the full length before SetProgress(0) shrinks the rect, and AnimateProgressLine calls
 * SetProgress once per step until the weight reaches 1.
 */
#include "game/presentation/talents/progress_line.h"

#include <algorithm>

#include "core/tasks/scheduler.h"
#include "engine/animation/easing.h"

namespace px::presentation::talents {

ProgressLine::ProgressLine(ui::RectTransform& rect, bool animateYAxis)
    : rect_(rect), animateYAxis_(animateYAxis), targetSize_(animateYAxis ? rect.SizeDelta().y : rect.SizeDelta().x) {
    SetProgress(0);
}

void ProgressLine::SetProgress(float progress) {
    currentProgress_ = progress;
    ui::RectTransform* rect = rect_.Get();
    if (!rect) return;
    const Vec2 size = rect->SizeDelta();
    const float length = targetSize_ * progress;
    rect->SetSizeDelta(animateYAxis_ ? Vec2{size.x, length} : Vec2{length, size.y});
}

tasks::Task<> AnimateProgressLine(std::shared_ptr<ProgressLine> line, float target, float seconds,
                                  tasks::CancellationToken token, const app::FrameTime* time) {
    try {
        float timer = 0;
        while (timer < seconds) {
            if (token.IsCancelled()) co_return;
            timer += time->delta;
            const float w = std::clamp(animation::easing::EaseOutQuad(timer / seconds), 0.0f, 1.0f);
            // The weight acts on the distance still left: going from 0 to 1 over 1 s in 0.5 s
            // frames, w is 0.75 and then 1, which gives 0.75 and then exactly 1.
            line->SetProgress(line->CurrentProgress() + w * (target - line->CurrentProgress()));
            if (w < 1) co_await tasks::NextFrame(token);
        }
    } catch (const tasks::CancelledError&) {
    }
}

}  // namespace px::presentation::talents
