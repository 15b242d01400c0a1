/*
 * Checks that text is parsed into a value with a status, covering blanks, signs, range limits and
 * malformed input.
 */
#include "core/text/parse.h"

#include <cmath>

#include <gtest/gtest.h>

namespace px::text {
namespace {

TEST(Parse, IntegersAcceptBlanksAndASignAndReportOverflow) {
    EXPECT_EQ(ParseInt64(" -42 ").value, -42);
    EXPECT_EQ(ParseInt64("+7").value, 7);
    EXPECT_EQ(ParseInt64("-9223372036854775808").value, INT64_MIN);
    // The same digits are valid with a minus sign, as the negative range reaches one further than
    // the positive.
    EXPECT_EQ(ParseInt64("9223372036854775808").status, ParseStatus::Overflow);
    EXPECT_EQ(ParseInt32("2147483648").status, ParseStatus::Overflow);
    for (const char* bad : {"", " ", "1.5", "x", "1x", "+-1", "++1", "--1"}) {
        EXPECT_EQ(ParseInt64(bad).status, ParseStatus::Format) << bad;
    }
}

TEST(Parse, FloatsUseTheInvariantSyntax) {
    // Group commas are skipped and the exponent applied last: -1234.5 × 10 is -12345.
    EXPECT_EQ(ParseDouble(" -1,234.5e1 ").value, -12345.0);
    EXPECT_EQ(ParseDouble("+.5").value, 0.5);
    EXPECT_EQ(ParseDouble("5.").value, 5.0);
    // Values beyond the range of a double become infinite, and values too small become zero.
    EXPECT_EQ(ParseDouble("1e400").value, INFINITY);
    EXPECT_EQ(ParseDouble("-1e400").value, -INFINITY);
    EXPECT_EQ(ParseDouble("1e-400").value, 0.0);
    EXPECT_EQ(ParseDouble("-Infinity").value, -INFINITY);
    EXPECT_TRUE(std::isnan(ParseDouble("nan").value));
    EXPECT_EQ(ParseFloat("0.1").value, 0.1f);
    // The short form "inf" is refused although "-Infinity" and "nan" are accepted.
    for (const char* bad : {"", "abc", ".", "1e", "1e+", ",1", "1.2.3", "0x10", "1 2", "inf"}) {
        EXPECT_EQ(ParseDouble(bad).status, ParseStatus::Format) << bad;
    }
}

}  // namespace
}  // namespace px::text
