#pragma once

#include <string>
#include <string_view>

#include "common/big_numbers/big_double.h"
#include "common/processing_pipelines/stat_value.h"

namespace px::equipment {

// The general number form: "NaN", "Infinity", "-Infinity", "0"; the value as a double in its shortest
// round-trip form when the power of ten lies between -6 and 20 ("1500", "0.25", "1E+16"); else the mantissa in
// that form, "E", a "+" for a power that is not negative, and the power ("1.5E+300").
std::string GeneralNumberText(const BigDouble& value);

// A headline stat as equipment and heroes show it: "{name}: +{value}" for Add and AddPostMultiply, with the value
// in the general number form; "{name}: +{percent}%" for AddToMultiplier (value × 100) and Multiply
// ((value − 1) × 100), in the suffix form. Throws std::out_of_range "Invalid modifier mode: {mode} for
// {ownerId}" for any other mode.
std::string DescribeModifier(std::string_view displayName, const BigDouble& value, processing_pipelines::Mode mode,
                             std::string_view ownerId);

}  // namespace px::equipment
