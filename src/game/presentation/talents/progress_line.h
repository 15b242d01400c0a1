#pragma once

#include <memory>

#include "core/tasks/cancellation.h"
#include "core/tasks/task.h"
#include "engine/app/frame_time.h"
#include "engine/scene/ref.h"
#include "engine/ui/rect_transform.h"

namespace px::presentation::talents {

// One connection line of the talent tree that fills along its length. It reads its full length from its size
// when it is made and starts empty.
class ProgressLine {
public:
    ProgressLine(ui::RectTransform& rect, bool animateYAxis);

    bool IsVertical() const { return animateYAxis_; }
    float TargetSize() const { return targetSize_; }
    float CurrentProgress() const { return currentProgress_; }
    // Its length becomes TargetSize × progress; the thickness stays.
    void SetProgress(float progress);

private:
    scene::Ref<ui::RectTransform> rect_;
    bool animateYAxis_;
    float targetSize_;
    float currentProgress_ = 0;
};

// Fills a line towards `target` over `seconds` of frame time, each step easing out from where the line stands.
// Ends quietly when the token is cancelled; the line keeps what it reached. The line is shared, so a fill still
// queued when its cluster goes has something to stop on.
tasks::Task<> AnimateProgressLine(std::shared_ptr<ProgressLine> line, float target, float seconds,
                                  tasks::CancellationToken token, const app::FrameTime* time);

}  // namespace px::presentation::talents
