#pragma once

#include <cstdint>

namespace px::utilities {

// Spreads nearby integers over the whole 32-bit range, for seeding and bucketing: 0 stays 0, 1 becomes 824515495.
constexpr uint32_t GetDistributedHash(uint32_t x) {
    x ^= x >> 16;
    x *= 0x45D9F3Bu;
    x ^= x >> 16;
    x *= 0x45D9F3Bu;
    x ^= x >> 16;
    return x;
}

static_assert(GetDistributedHash(0) == 0 && GetDistributedHash(1) == 824515495u);

}  // namespace px::utilities
