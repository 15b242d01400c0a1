#pragma once

#include <cstdint>

#include "common/big_numbers/big_double.h"
#include "core/random/random.h"

// Pricing of things bought many at a time. A count is whole and never negative: where a price series
// makes every further item affordable it is +infinity, and a series that is no price series buys nothing.
namespace px::big_math {

// Zero one time in twenty; otherwise a mantissa below 10 of either sign, a whole one time in ten, and a power of
// ten between -absMaxExponent and +absMaxExponent.
BigDouble RandomBigDouble(Random& random, int64_t absMaxExponent);

// How many items a price series lets `resourcesAvailable` buy after the first `currentOwned`, item k costing
// priceStart × priceRatio^k. A ratio of 1 prices every item at priceStart; a ratio of 0 or below buys none.
BigDouble AffordGeometricSeries(const BigDouble& resourcesAvailable, const BigDouble& priceStart,
                                const BigDouble& priceRatio, const BigDouble& currentOwned);
// What the next `numItems` of that series cost together.
BigDouble SumGeometricSeries(const BigDouble& numItems, const BigDouble& priceStart, const BigDouble& priceRatio,
                             const BigDouble& currentOwned);

// As AffordGeometricSeries, item k costing priceStart + priceAdd × k; an add of 0 prices every item alike.
BigDouble AffordArithmeticSeries(const BigDouble& resourcesAvailable, const BigDouble& priceStart,
                                 const BigDouble& priceAdd, const BigDouble& currentOwned);
BigDouble SumArithmeticSeries(const BigDouble& numItems, const BigDouble& priceStart, const BigDouble& priceAdd,
                              const BigDouble& currentOwned);

// The seconds a purchase takes to save for at the current rate plus those its added rate takes to earn it back:
// the lower, the better the buy. A zero rate makes it +infinity.
BigDouble EfficiencyOfPurchase(const BigDouble& cost, const BigDouble& currentRpS, const BigDouble& deltaRpS);

}  // namespace px::big_math
