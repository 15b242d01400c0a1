#pragma once

#include <string>

#include "core/time/time_span.h"

namespace px::utilities {

// The short form: the two largest units that fit, "1d 3h", "2h 5m", "1m 5s", or seconds alone, "42s"; each
// component is truncated and printed without its sign.
std::string Format(TimeSpan span);

// The long form: the largest non-zero unit alone, "2 days", "1 hour", "5 minutes", "1 second"; "0 seconds" for
// anything under a second, negative spans included.
std::string FormatLong(TimeSpan span);

}  // namespace px::utilities
