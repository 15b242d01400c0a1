#pragma once

#include <cstdint>
#include <optional>

#include "common/big_numbers/big_double.h"

namespace px {

// The saved form of a big number inside save records, where the member may be absent (its codec is in
// common/saving/big_double_codecs.h). The fields are copied unchanged, without normalising (NaN keeps its exponent).
struct SaveableBigDouble {
    double mantissa = 0;
    int64_t exponent = 0;

    friend bool operator==(const SaveableBigDouble&, const SaveableBigDouble&) = default;
};

SaveableBigDouble ToSaveableBigNumber(const BigDouble& value);
// Zero for an absent value; otherwise the normalised value of the saved fields.
BigDouble ToBigNumber(const std::optional<SaveableBigDouble>& saved);

}  // namespace px
