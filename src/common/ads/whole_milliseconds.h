#pragma once

#include <cmath>

#include "core/time/time_span.h"

namespace px::ads {

// Seconds as a span of whole milliseconds, halves away from zero, as every timed ad offer counts them.
inline TimeSpan WholeMilliseconds(double seconds) {
    return TimeSpan::FromMilliseconds(std::round(seconds * 1000.0));
}

}  // namespace px::ads
