#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/ui/text/text_view_base.h"
#include "core/tasks/cancellation.h"
#include "core/tasks/task.h"
#include "core/time/time_span.h"

namespace px::ui_kit {

// The short form of a remaining time, its units chosen by its size: "2d 5h", "5h 3m", "3m 7s" or "7s". Each
// part is whole (smaller units dropped, not rounded). A negative span, which has no remaining time, is "0s".
std::string FormatTimeSpan(TimeSpan span);

// Writes a remaining time, optionally inside an outer format with further arguments (the time is argument 0),
// and can count it down by itself once a second of real time, measured on the device clock so that hitches do
// not make it drift. Enabling the view applies its last request again: a hidden view shown again restarts its
// countdown from the span last given to it.
class TimeSpanView final : public TextViewBase {
public:
    struct Settings {
        TextViewBase::Settings text;
        bool autoTickDown = false;
    };
    explicit TimeSpanView(Settings settings)
        : TextViewBase(std::move(settings.text)), autoTickDown_(settings.autoTickDown) {}

    // With the view's own format and tick-down setting.
    void SetTimespan(TimeSpan timeSpan, std::vector<std::string> arguments = {}) {
        SetTimespan(timeSpan, Format(), autoTickDown_, std::move(arguments));
    }
    void SetTimespan(TimeSpan timeSpan, std::string formatString, bool autoTickDown,
                     std::vector<std::string> arguments);
    void SetFormatString(std::string format, int argumentCount) { SetFormat(std::move(format), argumentCount); }
    void SetColor(Color color) { SetTextColor(color); }
    // The text stays as last written.
    void StopCounter();

    bool AutoTickDown() const { return autoTickDown_; }

protected:
    void OnEnabled() override;

private:
    struct Context {
        TimeSpan timeSpan;
        std::string format;
        bool autoTickDown = false;
        std::vector<std::string> otherFormatArguments;
    };

    void Apply(const Context& context);
    void WriteTime(TimeSpan span, const std::string& format, const std::vector<std::string>& extra);
    tasks::Task<> TickDown(TimeSpan span, std::string format, std::vector<std::string> extra,
                           tasks::CancellationToken token);

    bool autoTickDown_;
    std::optional<Context> currentContext_;
    tasks::CancellationSource counter_;
    std::vector<std::optional<std::string>> argumentStrings_;
};

}  // namespace px::ui_kit
