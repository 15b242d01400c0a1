#pragma once

#include <string>

#include "core/tasks/cancellation.h"
#include "core/tasks/task.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace px::ui_kit {

class TextView;

// Cycles trailing dots behind a label ("Loading", "Loading.", ... up to `trailingDots`), one step an interval of
// frame time. A label with a format gets the dots alone in its first placeholder.
class TextTrailingDotsAnimator final : public scene::Component {
public:
    struct Settings {
        scene::Ref<TextView> textView;
        float intervalTimeSeconds = 0.5f;
        int trailingDots = 3;
    };
    explicit TextTrailingDotsAnimator(Settings settings) : settings_(std::move(settings)) {}

protected:
    // Remembers the label's text and (re)starts the cycle.
    void Start() override;

private:
    tasks::Task<> Animate(tasks::CancellationToken token);

    Settings settings_;
    std::string text_;
    tasks::CancellationSource running_;
};

}  // namespace px::ui_kit
