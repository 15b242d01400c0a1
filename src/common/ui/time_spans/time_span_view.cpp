/*
 * Formats a remaining time, writes it to the label and can run a countdown coroutine. SetTimespan
 * stores the request and applies it; OnEnabled applies the stored one again. Applying cancels the
 * running countdown before it writes the first value and starts another, so two countdowns do not
 * compete for the label.
 */
#include "common/ui/time_spans/time_span_view.h"

#include <cmath>

#include "core/tasks/scheduler.h"
#include "core/text/composite_format.h"
#include "engine/app/clock.h"
#include "engine/app/engine.h"
#include "engine/scene/node.h"

namespace px::ui_kit {

std::string FormatTimeSpan(TimeSpan span) {
    if (span < TimeSpan()) return "0s";
    // The totals choose the units and the components fill them: 3725 seconds is over one hour but
    // under a day, so it prints "1h 2m" and the last 5 seconds are dropped.
    if (span.TotalDays() >= 1) return text::Format("{0}d {1}h", {span.Days(), span.Hours()});
    if (span.TotalHours() >= 1) return text::Format("{0}h {1}m", {span.Hours(), span.Minutes()});
    if (span.TotalMinutes() >= 1) return text::Format("{0}m {1}s", {span.Minutes(), span.Seconds()});
    return text::Format("{0}s", {span.Seconds()});
}

void TimeSpanView::SetTimespan(TimeSpan timeSpan, std::string formatString, bool autoTickDown,
                               std::vector<std::string> arguments) {
    currentContext_ = Context{timeSpan, std::move(formatString), autoTickDown, std::move(arguments)};
    Apply(*currentContext_);
}

void TimeSpanView::StopCounter() {
    counter_.Cancel();
    // A fresh source replaces the cancelled one, so that the next countdown's token does not start
    // out cancelled.
    counter_ = {};
}

void TimeSpanView::OnEnabled() {
    if (currentContext_) Apply(*currentContext_);
}

void TimeSpanView::Apply(const Context& context) {
    StopCounter();
    WriteTime(context.timeSpan, context.format, context.otherFormatArguments);
    // On an inactive node only the text is written; the countdown starts when OnEnabled applies
    // the request again.
    if (context.autoTickDown && GetNode().ActiveInHierarchy()) {
        StartRoutine(&TimeSpanView::TickDown, this, context.timeSpan, context.format, context.otherFormatArguments,
                     counter_.Token())
            .Forget();
    }
}

void TimeSpanView::WriteTime(TimeSpan span, const std::string& format, const std::vector<std::string>& extra) {
    std::string time = FormatTimeSpan(span);
    if (extra.empty()) {
        SetText(time, 0);
        return;
    }
    // The time takes index 0 and the extras follow, so one extra argument makes a format count of
    // 2.
    argumentStrings_.assign(1, std::move(time));
    argumentStrings_.insert(argumentStrings_.end(), extra.begin(), extra.end());
    SetFormat(format, static_cast<int>(argumentStrings_.size()));
    SetText(format, argumentStrings_);
}

// The parameters are copies because the coroutine outlives the call that starts it, and
// currentContext_ may be replaced while it waits.
tasks::Task<> TimeSpanView::TickDown(TimeSpan span, std::string format, std::vector<std::string> extra,
                                     tasks::CancellationToken token) {
    const app::Clock& clock = GetEngine().GetClock();
    const DateTime start = clock.LocalNow().UtcDateTime();
    // Align the ticks with whole seconds of the span, so that each written value changes exactly once a second.
    const float fraction = std::fmod(static_cast<float>(span.TotalSeconds()), 1.0f);
    co_await tasks::Delay(fraction, tasks::DelayClock::Realtime, token);
    span -= TimeSpan::FromSeconds(fraction);
    TimeSpan elapsed = clock.LocalNow().UtcDateTime() - start;
    while (elapsed < span) {
        WriteTime(span - elapsed, format, extra);
        co_await tasks::Delay(1.0, tasks::DelayClock::Realtime, token);
        // Elapsed time is measured from the start, not summed from the delays, so a wait that
        // takes 3 seconds lowers the next value by 3.
        elapsed = clock.LocalNow().UtcDateTime() - start;
    }
    // The loop ends without writing once the time is used up, so the final "0s" is written here.
    WriteTime(TimeSpan(), format, extra);
}

}  // namespace px::ui_kit
