/*
 * Converts big numbers to and from the plain fields of save records, normalising only on the way
 * back.
 */
#include "common/big_numbers/saveable_big_double.h"

namespace px {

SaveableBigDouble ToSaveableBigNumber(const BigDouble& value) {
    return {.mantissa = value.Mantissa(), .exponent = value.Exponent()};
}

BigDouble ToBigNumber(const std::optional<SaveableBigDouble>& saved) {
    if (!saved) return BigDouble::Zero();
    return BigDouble(saved->mantissa, saved->exponent);
}

}  // namespace px
