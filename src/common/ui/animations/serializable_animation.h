#pragma once

#include <functional>

#include "core/tasks/routine.h"

namespace px::ui_kit {

// A show or hide animation held by an ActiveHandler. Each keeps its running tweens and completes or stops them
// before building new ones, so repeated shows and hides never pile up on one target.
class SerializableAnimation {
public:
    virtual ~SerializableAnimation() = default;

    // A routine that plays the animation and then calls onComplete (when set). Unstarted: the caller runs it on a
    // scope or steps it.
    virtual tasks::Routine Play(std::function<void()> onComplete) = 0;
    // Jumps to the end state.
    virtual void Skip() = 0;
    // Ends what is running.
    virtual void Reset() = 0;
};

}  // namespace px::ui_kit
