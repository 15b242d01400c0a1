/*
 * Checks BigDouble's short text form with its letter suffixes, the parser, the conversions to
 * 32-bit numbers and the string for inventory items. The tables tie down where suffixes change and
 * how digits are rounded or cut, and the parser is checked on the stored mantissa and exponent.
 */
#include <cmath>
#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

#include "common/big_numbers/big_double.h"

namespace px {
namespace {

using Bd = BigDouble;

// Suffixes change every three powers of ten. From 10^15 two small letters count in base 26 with a
// as zero: 10^90 is step (90 - 15) / 3 = 25, az, and 10^93 is step 26, ba. From 10^327 capitals
// start again at a single A: step 25 is Z, 26 is BA, 675 = 25 × 26 + 25 is ZZ and 676 is BAA.
TEST(BigDoubleText, SuffixForm) {
    struct Case {
        Bd value;
        const char* expected;
    };
    for (const Case& c : {
             // Up to two digits before the suffix are rounded: 1.125k reads 1.13k and 99.96k reads
             // 100k. Three digits are floored, so 123.456k reads 123k but -123.456k reads -124k.
             // 999.99k stays 999k, yet 999.9999999k is close enough to a whole number to read
             // 1000k.
             Case{Bd::Zero(), "0"},
             Case{Bd(5, -1), "0.5"},
             Case{Bd(4, -3), "0"},
             Case{Bd(3.14159, 0), "3.14"},
             Case{Bd(1.2, 1), "12"},
             Case{Bd(9.99, 2), "999"},
             Case{Bd(1, 3), "1k"},
             Case{Bd(1.234, 3), "1.23k"},
             Case{Bd(1125), "1.13k"},
             Case{Bd(9.999, 3), "10k"},
             Case{Bd(1.2345, 4), "12.3k"},
             Case{Bd(1.23456, 5), "123k"},
             Case{Bd(9.99999, 5), "999k"},
             Case{Bd(9.996, 4), "100k"},
             Case{Bd(9.999999999, 5), "1000k"},
             Case{Bd(2.5, 9), "2.5b"},
             Case{Bd(1.5, 12), "1.5tr"},
             Case{Bd(1, 15), "1aa"},
             Case{Bd(4.56, 17), "456aa"},
             Case{Bd(-1234), "-1.23k"},
             Case{Bd(-123456), "-124k"},
             Case{Bd(1, 90), "1az"},
             Case{Bd(1, 93), "1ba"},
             Case{Bd(1, 324), "1dz"},
             Case{Bd(1, 327), "1A"},
             Case{Bd(2.5, 328), "25A"},
             Case{Bd(1, 402), "1Z"},
             Case{Bd(1, 405), "1BA"},
             Case{Bd(1, 408), "1BB"},
             Case{Bd(1, 327 + 3 * 675), "1ZZ"},
             Case{Bd(1, 327 + 3 * 676), "1BAA"},
             Case{Bd::NaN(), "NaN"},
             Case{Bd::PositiveInfinity(), "Infinity"},
             Case{Bd::NegativeInfinity(), "-Infinity"},
             // Division by zero keeps the dividend's exponent; it must still read as an infinity.
             Case{Bd(5000) / Bd(0), "Infinity"},
             Case{Bd(-2, 5) / Bd(0), "-Infinity"},
             Case{Bd(1, 400) / Bd(0), "Infinity"},
         }) {
        EXPECT_EQ(c.value.ToString(), c.expected) << c.value.Mantissa() << "e" << c.value.Exponent();
    }
}

TEST(BigDoubleText, SuffixedNumbersUseTheCulture) {
    text::Culture comma;
    comma.decimalSeparator = ",";
    // U+2212 is the true minus sign, not the ASCII hyphen, so a hard-coded "-" would show up here.
    comma.negativeSign = "\u2212";
    EXPECT_EQ(Bd(1.234, 3).ToString(comma), "1,23k");
    EXPECT_EQ(Bd(-1.2345, 4).ToString(comma), "\u221212,3k");
    EXPECT_EQ(Bd(-123456).ToString(comma), "\u2212124k");
    EXPECT_EQ(Bd(2.5).ToString(comma), "2.5");  // below 10 always invariant
}

TEST(BigDoubleText, Parse) {
    struct Case {
        const char* text;
        double mantissa;
        int64_t exponent;
    };
    // Input is normalised, so 12e5 becomes 1.2 × 10^6. Surrounding spaces and grouping commas are
    // accepted, and whatever follows a second e is dropped: 2.5e3e9 reads as 2.5e3.
    for (const Case& c : {
             Case{"1e3", 1, 3},
             Case{"1.5E6", 1.5, 6},
             Case{"12e5", 1.2, 6},
             Case{"-4e-2", -4, -2},
             Case{"250", 2.5, 2},
             Case{"0.001", 1, -3},
             Case{"1e400", 1, 400},
             Case{"2.5e3e9", 2.5, 3},
             Case{" 1,000 ", 1, 3},
             Case{"0", 0, 0},
             Case{"Infinity", INFINITY, 0},
             Case{"-Infinity", -INFINITY, 0},
         }) {
        const Bd value = Bd::Parse(c.text);
        EXPECT_EQ(value.Mantissa(), c.mantissa) << c.text;
        EXPECT_EQ(value.Exponent(), c.exponent) << c.text;
    }
    EXPECT_TRUE(Bd::IsNaN(Bd::Parse("NaN")));
    // Once there is an e, both a mantissa and an exponent are needed.
    for (const char* bad : {"1e", "1ex", "xe5", "abc", "", "e"}) {
        EXPECT_THROW(Bd::Parse(bad), std::invalid_argument) << bad;
    }
    // The exponent is a number but does not fit an int64, so the error type differs from that for
    // malformed text.
    EXPECT_THROW(Bd::Parse("1e99999999999999999999"), std::out_of_range);
    try {
        // Special names are matched by case: "NaN" parses, "nan" does not, and the message repeats
        // the text.
        Bd::Parse("nan");
        ADD_FAILURE() << "nan parsed";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Invalid argument: nan");
    }
}

TEST(BigDoubleText, ConversionsToThirtyTwoBits) {
    // Out-of-range values and infinities clamp to the int32 limits, and NaN becomes 0. Floor goes
    // down, so -2.5 gives -3.
    EXPECT_EQ(FloorToInt(Bd(1, 20)), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(FloorToInt(Bd(-2.5)), -3);
    EXPECT_EQ(FloorToInt(Bd(-1, 20)), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(FloorToInt(Bd::NaN()), 0);
    EXPECT_EQ(FloorToInt(Bd::PositiveInfinity()), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(FloorToInt(Bd::NegativeInfinity()), std::numeric_limits<int32_t>::min());
    // Unlike FloorToInt this does not clamp: 10^40 is beyond a float's 3.4 × 10^38 and turns into
    // infinity, while 10^-50 vanishes to 0.
    EXPECT_EQ(ToFloat(Bd(1, 40)), INFINITY);
    EXPECT_EQ(ToFloat(Bd(-1, 40)), -INFINITY);
    EXPECT_EQ(ToFloat(Bd(1, -50)), 0.0f);
    EXPECT_EQ(ToFloat(Bd(0.1)), 0.1f);
}

TEST(BigDoubleText, InventoryItemString) {
    // Values of one whole digit are floored, so 7.9 shows 7 and -3.5 shows -4. 0.5, 12.7 and 1234
    // keep their fraction as in the suffix form.
    EXPECT_EQ(ToInventoryItemString(Bd(7.9)), "7");
    EXPECT_EQ(ToInventoryItemString(Bd::Zero()), "0");
    EXPECT_EQ(ToInventoryItemString(Bd(-3.5)), "-4");
    EXPECT_EQ(ToInventoryItemString(Bd(12.7)), "12.7");
    EXPECT_EQ(ToInventoryItemString(Bd(0.5)), "0.5");
    EXPECT_EQ(ToInventoryItemString(Bd(1234)), "1.23k");
}

}  // namespace
}  // namespace px
