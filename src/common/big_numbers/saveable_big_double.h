#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "common/big_numbers/big_double.h"

namespace px {

// The saved form of a big number inside save records, where the member may be absent. The fields are copied
// unchanged, without normalising (NaN keeps its exponent).
struct SaveableBigDouble {
    double mantissa = 0;
    int64_t exponent = 0;

    static constexpr size_t PresentSize = 19;
    static constexpr std::byte AbsentMarker{0xFF};

    friend bool operator==(const SaveableBigDouble&, const SaveableBigDouble&) = default;
};

SaveableBigDouble ToSaveableBigNumber(const BigDouble& value);
// Zero for an absent value; otherwise the normalised value of the saved fields.
BigDouble ToBigNumber(const std::optional<SaveableBigDouble>& saved);

// Record bytes: 0xFF for an absent value; else the member count 2, the member lengths 8 and 8 (one-byte
// variable-size integers), the mantissa (binary64) and the exponent (two's complement), both little-endian.
// Returns the bytes written; throws std::length_error when `out` is too small.
size_t WriteSaveableBigDouble(const std::optional<SaveableBigDouble>& value, std::span<std::byte> out);

// Reads record bytes written by any version of the format: missing members take their value from `current`
// (or 0), a member of stated length 0 is absent, members past the second are skipped. Sets `value` to a new
// object or to none and returns the bytes consumed; throws std::length_error when `in` ends too early and
// std::invalid_argument for a malformed length.
size_t ReadSaveableBigDouble(std::span<const std::byte> in, std::optional<SaveableBigDouble>& value);

}  // namespace px
