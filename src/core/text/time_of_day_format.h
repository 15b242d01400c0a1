#pragma once

#include <string>

#include "core/text/culture.h"

namespace px::text {

// A time of day (hour 0 to 23, minute 0 to 59) in the culture's short time pattern. The pattern's letters: "H" and
// "HH" the hour of 24 (unpadded and padded to two digits), "h" and "hh" the hour of 12, "m" and "mm" the minute, "t"
// the first letter of the AM or PM designator and "tt" the whole of it; text in single or double quotes, and a
// character after "\", stands as written, as does every other character.
std::string FormatShortTime(int hour, int minute, const Culture& culture = Culture::Invariant());

}  // namespace px::text
