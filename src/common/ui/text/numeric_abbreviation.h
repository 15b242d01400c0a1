#pragma once

#include <string>

#include "core/text/culture.h"

namespace px::ui_kit {

// The compact amount of a small currency: below 10000 (negative amounts included) the plain integer, otherwise
// thousands with at most one decimal and a "k" (12345 is "12.3k", 1234567 is "1234.6k"); there is no larger suffix.
std::string AbbreviateTo10k(int amount, const text::Culture& culture = text::Culture::Invariant());

// The same; monoSpace does not change the text.
std::string ToAbbreviatedCurrencyString(int amount, float monoSpace,
                                        const text::Culture& culture = text::Culture::Invariant());
// The amount rounded down to an integer first.
std::string ToAbbreviatedCurrencyString(float amount, float monoSpace,
                                        const text::Culture& culture = text::Culture::Invariant());

}  // namespace px::ui_kit
