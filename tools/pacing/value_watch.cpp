#include "value_watch.h"

#include <cmath>

#include <fmt/format.h>

#include "milestones.h"

namespace px::pacing {

void ValueWatch::Check(const std::string& name, const BigDouble& value, double seconds) {
    const double mantissa = value.Mantissa();
    if (std::isnan(mantissa)) {
        Report(name, "is NaN", seconds);
    } else if (std::isinf(mantissa)) {
        Report(name, "is infinite", seconds);
    } else if (mantissa < 0) {
        Report(name, fmt::format("is negative ({})", value.ToString()), seconds);
    }
}

void ValueWatch::Check(const std::string& name, double value, double seconds) {
    if (std::isnan(value)) {
        Report(name, "is NaN", seconds);
    } else if (std::isinf(value)) {
        Report(name, "is infinite", seconds);
    } else if (value < 0) {
        Report(name, fmt::format("is negative ({})", value), seconds);
    }
}

void ValueWatch::Check(const std::string& name, int32_t value, double seconds) {
    if (value < 0) {
        Report(name, fmt::format("is negative ({})", value), seconds);
    } else if (value > IntLimit) {
        Report(name, fmt::format("nears the int limit ({})", value), seconds);
    }
}

void ValueWatch::Report(const std::string& name, std::string fault, double seconds) {
    faults_.try_emplace(name, fmt::format("{} {} at {}", name, fault, FormatDuration(seconds)));
}

}  // namespace px::pacing
