#pragma once

#include <array>
#include <cstdint>

namespace px {

// A seedable source of uniform numbers that gives the same sequence for the same seed on every machine and
// standard library (xoshiro128**, seeded through splitmix64).
class Random {
public:
    explicit Random(uint64_t seed);

    // Uniform in [minInclusive, maxExclusive); an empty range gives minInclusive.
    int32_t Range(int32_t minInclusive, int32_t maxExclusive);
    // Uniform in [min, max], both ends included.
    float Range(float min, float max);
    // Uniform in [0, 1], both ends included.
    float Value01();
    uint32_t NextUInt32();

private:
    std::array<uint32_t, 4> state_{};
};

}  // namespace px
