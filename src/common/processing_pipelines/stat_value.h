#pragma once

#include <concepts>
#include <cstdint>
#include <variant>

#include "common/big_numbers/big_double.h"

namespace px::processing_pipelines {

// The value types a stat or a modifier may have.
template <typename T>
concept StatNumber = std::same_as<T, float> || std::same_as<T, int32_t> || std::same_as<T, BigDouble>;

// A number of one of those types; the type decides how a stat adds or multiplies it. A double literal makes a
// BigDouble: write 0.5f for a float.
using StatValue = std::variant<float, int32_t, BigDouble>;

// The stage a modifier joins. Stored as a 32-bit int in configuration.
enum class Mode : int32_t { Add = 0, AddToMultiplier = 1, Multiply = 2, AddPostMultiply = 3 };

// A hypothetical modifier for a stat simulation: one to add, or with revert set one already registered to take
// away (the negation for the additive stages, the reciprocal for Multiply). A mode outside the four is ignored.
struct SimulationChange {
    Mode mode = Mode::Add;
    StatValue value;
    bool revert = false;
};

}  // namespace px::processing_pipelines
