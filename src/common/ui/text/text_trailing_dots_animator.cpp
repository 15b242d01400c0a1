/*
 * Loops a text view through its text with a growing row of dots, until the token is cancelled.
 */
#include "common/ui/text/text_trailing_dots_animator.h"

#include "common/ui/text/text_view.h"
#include "core/tasks/scheduler.h"

namespace px::ui_kit {

void TextTrailingDotsAnimator::Start() {
    // Read once before the loop, so that dots already shown are not taken as part of the text.
    text_ = settings_.textView->GetText();
    running_.Cancel();
    running_ = {};
    StartRoutine(&TextTrailingDotsAnimator::Animate, this, running_.Token()).Forget();
}

tasks::Task<> TextTrailingDotsAnimator::Animate(tasks::CancellationToken token) {
    for (;;) {
        TextView& view = *settings_.textView;
        std::string line = view.IsFormatStringInUse() ? std::string() : text_;
        view.Set(line, 0);
        co_await tasks::Delay(settings_.intervalTimeSeconds, tasks::DelayClock::Scaled, token);
        // With trailingDots at 3, a cycle shows 0, 1, 2 and 3 dots over four intervals.
        for (int dot = 0; dot < settings_.trailingDots; ++dot) {
            line += '.';
            settings_.textView->Set(line, 0);
            co_await tasks::Delay(settings_.intervalTimeSeconds, tasks::DelayClock::Scaled, token);
        }
    }
}

}  // namespace px::ui_kit
