#include "core/random/random.h"

#include <bit>
#include <cmath>

namespace px {

Random::Random(uint64_t seed) {
    for (size_t i = 0; i < state_.size(); i += 2) {
        seed += 0x9E3779B97F4A7C15ull;
        uint64_t z = seed;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        state_[i] = static_cast<uint32_t>(z);
        state_[i + 1] = static_cast<uint32_t>(z >> 32);
    }
    // An all-zero state would only ever yield zeros.
    if (state_ == std::array<uint32_t, 4>{}) state_[0] = 1;
}

uint32_t Random::NextUInt32() {
    const uint32_t result = std::rotl(state_[1] * 5, 7) * 9;
    const uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = std::rotl(state_[3], 11);
    return result;
}

int32_t Random::Range(int32_t minInclusive, int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Lemire's multiply-and-reject: unbiased without a division on the common path.
    uint64_t product = static_cast<uint64_t>(NextUInt32()) * span;
    if (auto low = static_cast<uint32_t>(product); low < span) {
        const uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<uint64_t>(NextUInt32()) * span;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int32_t>(minInclusive + static_cast<int64_t>(product >> 32));
}

float Random::Value01() {
    // 2^24 + 1 equally likely steps from 0 to 1 inclusive, each exact in a float; 64 random bits keep the
    // bias of the scaling below 2^-39.
    const uint64_t bits = (static_cast<uint64_t>(NextUInt32()) << 32) | NextUInt32();
    const auto step = static_cast<uint32_t>((static_cast<unsigned __int128>(bits) * ((1u << 24) + 1)) >> 64);
    return static_cast<float>(step) / static_cast<float>(1u << 24);
}

float Random::Range(float min, float max) {
    return std::lerp(min, max, Value01());
}

}  // namespace px
