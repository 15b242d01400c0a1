/*
 * Formats amounts in a short form; both currency overloads end in AbbreviateTo10k, the float one
 * after flooring and saturating to int.
 */
#include "common/ui/text/numeric_abbreviation.h"

#include <cmath>
#include <limits>

#include "core/text/number_format.h"

namespace px::ui_kit {

std::string AbbreviateTo10k(int amount, const text::Culture& culture) {
    if (amount < 10000) return text::FormatNumber(amount, "D", culture);
    const float thousands = static_cast<float>(amount) / 1000.0f;
    // The optional decimal disappears when zero, so 10000 gives "10k".
    return text::FormatNumber(thousands, "0.#", culture) + "k";
}

std::string ToAbbreviatedCurrencyString(int amount, float, const text::Culture& culture) {
    return AbbreviateTo10k(amount, culture);
}

std::string ToAbbreviatedCurrencyString(float amount, float, const text::Culture& culture) {
    const float floored = std::floor(amount);
    // Out of the int range (or NaN) the conversion is undefined; saturate instead.
    int whole = 0;
    // As a float the int maximum rounds up to 2147483648, so the test must include equality.
    if (floored >= static_cast<float>(std::numeric_limits<int>::max())) {
        whole = std::numeric_limits<int>::max();
    } else if (floored <= static_cast<float>(std::numeric_limits<int>::min())) {
        whole = std::numeric_limits<int>::min();
    } else if (!std::isnan(floored)) {
        // NaN fails both comparisons above and skips this branch, leaving 0.
        whole = static_cast<int>(floored);
    }
    return AbbreviateTo10k(whole, culture);
}

}  // namespace px::ui_kit
