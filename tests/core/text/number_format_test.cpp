/*
 * Checks number formatting through tables and single calls that compare the written text exactly.
 * Custom patterns, standard one-letter formats and composite strings with numbered items are tried
 * in turn, with the default culture and with one that swaps the separators. Malformed formats must
 * throw std::invalid_argument.
 */
#include "core/text/number_format.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "core/text/composite_format.h"

namespace px::text {
namespace {

// A culture with the comma and the point exchanged and the percent sign directly after the number,
// where the default one writes a space: "26%" against "26 %".
Culture Comma() {
    Culture culture;
    culture.decimalSeparator = ",";
    culture.groupSeparator = ".";
    culture.percentPlacement = Culture::PercentPlacement::After;
    return culture;
}

TEST(NumberFormat, CustomFormatsRoundHalfAwayFromZero) {
    struct Case {
        double value;
        const char* format;
        const char* expected;
    };
    // Rounding works on the shortest decimal digits, not the binary value: 1.005 is stored
    // slightly below 1.005 but still gives 1.01. A carry may run through the whole number, as 9.96
    // does to reach 10, and -0.004 loses its sign once it rounds to zero.
    for (const Case& c : {
             Case{1.125, "0.##", "1.13"},
             Case{-1.125, "0.##", "-1.13"},
             Case{1.005, "0.##", "1.01"},
             Case{2.5, "0.##", "2.5"},
             Case{3.0, "0.##", "3"},
             Case{0.004, "0.##", "0"},
             Case{-0.004, "0.##", "0"},
             Case{0.5, "0.#", "0.5"},
             Case{12.25, "0.#", "12.3"},
             Case{9.96, "0.#", "10"},
             Case{1e20, "0.##", "100000000000000000000"},
             Case{60.5, "0.", "61"},
             Case{2.0, "0.0", "2.0"},
             Case{1234567.5, "#,0", "1,234,568"},
             Case{12.0, "#,0", "12"},
             Case{0.0, "#,0", "0"},
             Case{0.125, "0.#%", "12.5%"},
         }) {
        EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " " << c.format;
    }
    // Widened to double, 1.15f is about 1.14999998 and would round to 1.1.
    EXPECT_EQ(FormatNumber(1.15f, "0.#"), "1.2");  // a float rounds from its own shortest digits
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::quiet_NaN(), "0.##"), "NaN");
    EXPECT_EQ(FormatNumber(-std::numeric_limits<double>::infinity(), "0.##"), "-Infinity");
}

TEST(NumberFormat, StandardFormats) {
    EXPECT_EQ(FormatNumber(0.256, "P0"), "26 %");
    EXPECT_EQ(FormatNumber(0.256, "P0", Comma()), "26%");
    EXPECT_EQ(FormatNumber(0.12345, "P1", Comma()), "12,3%");
    EXPECT_EQ(FormatNumber(1234567.891, "N0"), "1,234,568");
    EXPECT_EQ(FormatNumber(-1234.5, "N1", Comma()), "-1.234,5");
    EXPECT_EQ(FormatNumber(3.14159, "F2"), "3.14");
    EXPECT_EQ(FormatNumber(2.0, "F3"), "2.000");
    EXPECT_EQ(FormatNumber(42, "D5"), "00042");
    // The magnitude of this value does not fit in int64_t, so simply negating it before writing
    // the digits would overflow.
    EXPECT_EQ(FormatNumber(std::numeric_limits<int64_t>::min(), ""), "-9223372036854775808");
    EXPECT_EQ(FormatNumber(0.1, ""), "0.1");
    EXPECT_EQ(FormatNumber(1e20, ""), "1E+20");
    EXPECT_THROW(FormatNumber(1.5, "D2"), std::invalid_argument);
    EXPECT_THROW(FormatNumber(1.5, "Q"), std::invalid_argument);
}

TEST(NumberFormat, CultureSeparatorsApplyToCustomFormats) {
    EXPECT_EQ(FormatNumber(1.234, "0.##", Comma()), "1,23");
    EXPECT_EQ(FormatNumber(-1234567, "#,0", Comma()), "-1.234.567");
}

TEST(CompositeFormat, ReplacesItemsWithFormatsAndAlignment) {
    EXPECT_EQ(Format("{0:0.0} ms ({1:0.} fps)", {16.66, 60.2}), "16.7 ms (60 fps)");
    EXPECT_EQ(Format("{0:0.#}%", {12.5f}), "12.5%");
    EXPECT_EQ(Format(Comma(), "{0:0.#}%", {33.333332f}), "33,3%");
    EXPECT_EQ(Format("Not enough {0}", {"shards"}), "Not enough shards");
    EXPECT_EQ(Format("{0}_{1}", {"offer", 3}), "offer_3");
    // Doubled braces give literal ones. A positive width pads on the left and a negative one on
    // the right, so 7 in four columns is "   7" or "7   ".
    EXPECT_EQ(Format("{{{0}}} [{1,4}] [{1,-4}]", {"x", 7}), "{x} [   7] [7   ]");
    // One argument is passed, so index 1 is out of range; the others are broken in their syntax.
    for (const char* bad : {"{1}", "{0", "{a}", "}", "{0,x}"}) {
        EXPECT_THROW(Format(bad, {1}), std::invalid_argument) << bad;
    }
}

}  // namespace
}  // namespace px::text
