/*
 * Checks the text that FormatBigDouble gives for the G, R, E and F formats, including values
 * beyond a double's range, and the error for a format it does not know.
 */
#include "common/big_numbers/big_double_format.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace px {
namespace {

using Bd = BigDouble;

TEST(BigDoubleFormat, StandardNotations) {
    struct Case {
        Bd value;
        std::string format;
        std::string text;
    };
    // The number after G counts significant digits, after E and F decimals. F alone means two
    // decimals, while E alone prints the mantissa as it is. E4 pads 1.5 to 1.5000. A finite
    // mantissa with the exponent ExpLimit reads as an infinity.
    const Case cases[] = {
        {Bd(1234.5), "", "1234.5"},
        {Bd(1234.5), "R", "1234.5"},
        {Bd(1234.5), "G2", "1.2E+03"},
        {Bd(0.0001234), "G", "0.0001234"},
        {Bd(1, 20), "G", "1E+20"},
        {Bd(2.5, 21), "G", "2.5E+21"},
        {Bd(-2.5, -30), "G", "-2.5E-30"},
        {Bd(1.23456, 400), "G3", "1.23E+400"},
        {Bd::Zero(), "G", "0"},
        {Bd(1.23456, 400), "E2", "1.23E+400"},
        {Bd(1.23456, -7), "E", "1.23456E-7"},
        {Bd(1.5, 3), "E4", "1.5000E+3"},
        {Bd(1234.5678), "F", "1234.57"},
        {Bd(1234.5678), "F1", "1234.6"},
        {Bd(1.25, 20), "F0", "125000000000000000000"},
        {Bd(-1.25, 18), "F", "-1250000000000000000.00"},
        {Bd::NaN(), "G", "NaN"},
        {Bd::FromMantissaExponentNoNormalize(-1, Bd::ExpLimit), "G", "-Infinity"},
        {Bd::PositiveInfinity(), "G", "Infinity"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatBigDouble(c.value, c.format), c.text) << c.value.Mantissa() << "e" << c.value.Exponent();
    }
}

TEST(BigDoubleFormat, AnUnknownFormatNamesItsLetter) {
    // "G123" starts with a known letter but is refused for its three digits; as with "N2", the
    // message names the first character alone.
    for (const std::string format : {"X", "N2", "G123", "%"}) {
        try {
            (void)FormatBigDouble(Bd(5), format);
            ADD_FAILURE() << format;
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), "Unknown string format '" + format.substr(0, 1) + "'");
        }
    }
}

}  // namespace
}  // namespace px
