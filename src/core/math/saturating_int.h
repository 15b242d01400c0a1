#pragma once

#include <cstdint>
#include <limits>

namespace px::math {

// Sums and differences of 32-bit ints that stop at the int range's ends instead of wrapping: a counter that has
// reached the largest int stays there.
inline int32_t SaturatingAdd(int32_t a, int32_t b) {
    int32_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
}

inline int32_t SaturatingSubtract(int32_t a, int32_t b) {
    int32_t difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
}

}  // namespace px::math
