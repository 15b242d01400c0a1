#pragma once

#include <string>
#include <string_view>

#include "common/big_numbers/big_double.h"

namespace px {

// The standard notation of a value, in the invariant culture, for logs and tools; the game shows the suffix form
// of BigDouble::ToString. The format is a letter and at most two digits of precision, empty meaning "R":
// "G" or "R" general (plain digits from 10^-6 to 10^20, else the mantissa with "E+" or "E-" and the exponent),
// "E" the mantissa and exponent, "F" fixed decimals (two unless given). Throws std::invalid_argument
// ("Unknown string format 'X'") for any other format.
std::string FormatBigDouble(const BigDouble& value, std::string_view format = {});

}  // namespace px
