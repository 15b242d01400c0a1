#include "common/big_numbers/big_math.h"

#include <cmath>

namespace px::big_math {
namespace {

constexpr BigDouble Two = BigDouble::FromMantissaExponentNoNormalize(2, 0);

// The series' closed forms round through a logarithm or a square root, so that resources meeting a total exactly
// could count one item short (100 buying none of a first price of 100) or one past it: the total of the count and
// of one more decide. A count is never negative, and above 10^15 one item more or less is lost in rounding.
template <typename Total>
BigDouble Settled(BigDouble count, const BigDouble& resourcesAvailable, Total total) {
    count = BigDouble::Max(count, BigDouble::Zero());
    if (BigDouble::IsNaN(count) || BigDouble::IsInfinity(count) || count.Exponent() > 15) return count;
    if (total(count + BigDouble::One()) <= resourcesAvailable) return count + BigDouble::One();
    if (count > BigDouble::Zero() && total(count) > resourcesAvailable) return count - BigDouble::One();
    return count;
}

}  // namespace

BigDouble RandomBigDouble(Random& random, int64_t absMaxExponent) {
    if (random.Value01() * 20 < 1) return BigDouble::Zero();
    double mantissa = random.Value01() * 10.0;
    if (random.Value01() * 10 < 1) mantissa = std::nearbyint(mantissa);
    if ((random.NextUInt32() & 1) != 0) mantissa = -mantissa;
    const double span = 2 * static_cast<double>(absMaxExponent);
    const auto exponent = static_cast<int64_t>(std::floor(random.Value01() * span)) - absMaxExponent;
    return BigDouble(mantissa, exponent);
}

BigDouble AffordGeometricSeries(const BigDouble& resourcesAvailable, const BigDouble& priceStart,
                                const BigDouble& priceRatio, const BigDouble& currentOwned) {
    const auto total = [&](const BigDouble& count) {
        return SumGeometricSeries(count, priceStart, priceRatio, currentOwned);
    };
    // The logarithm of the ratio would be undefined, or 0 for a ratio of 1, and the count NaN.
    if (priceRatio <= BigDouble::Zero()) return BigDouble::Zero();
    if (priceRatio == BigDouble::One()) {
        return Settled(BigDouble::Floor(resourcesAvailable / priceStart), resourcesAvailable, total);
    }
    const BigDouble nextPrice = priceStart * BigDouble::Pow(priceRatio, currentOwned);
    const BigDouble growth = resourcesAvailable * (priceRatio - BigDouble::One()) / nextPrice + BigDouble::One();
    // Only falling prices whose whole remaining series the resources cover, or debts, get here.
    if (growth <= BigDouble::Zero()) {
        return priceRatio < BigDouble::One() ? BigDouble::PositiveInfinity() : BigDouble::Zero();
    }
    const double count = BigDouble::Log10(growth) / BigDouble::Log10(priceRatio);
    return Settled(BigDouble::Floor(BigDouble(count)), resourcesAvailable, total);
}

BigDouble SumGeometricSeries(const BigDouble& numItems, const BigDouble& priceStart, const BigDouble& priceRatio,
                             const BigDouble& currentOwned) {
    if (priceRatio == BigDouble::One()) return priceStart * numItems;
    return priceStart * BigDouble::Pow(priceRatio, currentOwned) *
           (BigDouble::One() - BigDouble::Pow(priceRatio, numItems)) / (BigDouble::One() - priceRatio);
}

BigDouble AffordArithmeticSeries(const BigDouble& resourcesAvailable, const BigDouble& priceStart,
                                 const BigDouble& priceAdd, const BigDouble& currentOwned) {
    const auto total = [&](const BigDouble& count) {
        return SumArithmeticSeries(count, priceStart, priceAdd, currentOwned);
    };
    const BigDouble nextPrice = priceStart + priceAdd * currentOwned;
    // The cost of n items, n/2 × (2 × nextPrice + (n - 1) × add), is then no quadratic in n.
    if (priceAdd == BigDouble::Zero()) {
        return Settled(BigDouble::Floor(resourcesAvailable / nextPrice), resourcesAvailable, total);
    }
    const BigDouble b = nextPrice - priceAdd / Two;
    const BigDouble discriminant = BigDouble::Sqr(b) + priceAdd * resourcesAvailable * Two;
    // No root: falling prices that turn into gains before the resources run out, or debts.
    if (discriminant < BigDouble::Zero()) {
        return priceAdd < BigDouble::Zero() ? BigDouble::PositiveInfinity() : BigDouble::Zero();
    }
    return Settled(BigDouble::Floor((BigDouble::Sqrt(discriminant) - b) / priceAdd), resourcesAvailable, total);
}

BigDouble SumArithmeticSeries(const BigDouble& numItems, const BigDouble& priceStart, const BigDouble& priceAdd,
                              const BigDouble& currentOwned) {
    const BigDouble nextPrice = priceStart + priceAdd * currentOwned;
    return numItems / Two * (Two * nextPrice + (numItems - BigDouble::One()) * priceAdd);
}

BigDouble EfficiencyOfPurchase(const BigDouble& cost, const BigDouble& currentRpS, const BigDouble& deltaRpS) {
    // Free is at once, also at a zero rate, where the divisions would give NaN.
    if (cost == BigDouble::Zero()) return BigDouble::Zero();
    return cost / currentRpS + cost / deltaRpS;
}

}  // namespace px::big_math
