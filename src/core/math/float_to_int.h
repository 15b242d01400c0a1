#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace px::math {

// Conversions of a float to a 32-bit int that never overflow: values beyond the int range give its nearest end,
// and NaN gives 0.
namespace detail {
inline int32_t SaturateToInt(double whole) {
    if (std::isnan(whole)) return 0;
    if (whole >= 2147483648.0) return std::numeric_limits<int32_t>::max();
    if (whole < -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(whole);
}
}  // namespace detail

inline int32_t FloorToInt(double value) {
    return detail::SaturateToInt(std::floor(value));
}
inline int32_t CeilToInt(double value) {
    return detail::SaturateToInt(std::ceil(value));
}
// Halves round to the even neighbour, as every other rounding of a float to a whole number in the game does.
inline int32_t RoundToInt(double value) {
    return detail::SaturateToInt(std::nearbyint(value));
}

}  // namespace px::math
