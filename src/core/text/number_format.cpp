/*
 * Turns a number into decimal digits first and writes text from those digits, so scaling by 100
 * and rounding are exact steps on decimal places. The public overloads convert through FromFloat
 * or FromInteger, and AppendDecimal then picks the general, standard or custom writer by the shape
 * of the format. NaN and the infinities never become digits; AppendFloating writes them at once.
 * The writers append to the caller's string, round before they decide on a minus sign, and share
 * AppendIntegerPart and AppendFraction for plain digits.
 */
#include "core/text/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace px::text {
namespace {

// A number as decimal digits: the value is 0.digits × 10^pointPosition, digits without leading zeros; no digits
// means zero.
struct Decimal {
    // Room to spare: an int64_t magnitude has at most 19 digits and the shortest form of a double
    // at most 17.
    char digits[40]{};
    int count = 0;
    int pointPosition = 0;
    bool negative = false;

    bool IsZero() const { return count == 0; }
    // Positions outside the stored digits read as '0', so the writers can pad on both sides
    // without checks of their own.
    char DigitAt(int index) const { return index >= 0 && index < count ? digits[index] : '0'; }

    // Restores the form IsZero and AppendFraction rely on. Dropping a leading zero moves the
    // point, dropping a trailing one does not: "0050" with the point at 4 becomes "5" with the
    // point at 2, still 50.
    void StripZeros() {
        int leading = 0;
        while (leading < count && digits[leading] == '0') ++leading;
        std::copy(digits + leading, digits + count, digits);
        count -= leading;
        pointPosition -= leading;
        while (count > 0 && digits[count - 1] == '0') --count;
        if (count == 0) pointPosition = 0;
    }

    // Keeps `decimals` digits after the point, rounding the last kept one half away from zero.
    void RoundTo(int decimals) {
        // Index of the first digit to drop. For 1.005 and two decimals the digits are 1005 and the
        // point is 1, so keep is 3; digits[3] is '5' and the kept 100 becomes 101, that is 1.01.
        const int keep = pointPosition + decimals;
        if (keep >= count) return;
        // Here the value is less than a tenth of the last kept place, so it can only round to
        // zero. With keep at 0 the first digit still decides: 0.5 to no decimals becomes 1.
        if (keep < 0) {
            count = 0;
            pointPosition = 0;
            return;
        }
        const bool up = digits[keep] >= '5';
        count = keep;
        if (up) {
            int i = count - 1;
            while (i >= 0 && digits[i] == '9') digits[i--] = '0';
            if (i >= 0) {
                ++digits[i];
            } else {
                // All kept digits were nines, or none were kept, so the carry needs a new leading
                // digit: 9.99 to one decimal goes from 99 to 00 to 100, and the point moves from 1
                // to 2, giving 10. The array cannot overflow, because at least one digit was
                // dropped before.
                std::copy_backward(digits, digits + count, digits + count + 1);
                digits[0] = '1';
                ++count;
                ++pointPosition;
            }
        }
        // Rounding can leave zeros at the end. Without this, 1.996 under "0.##" would keep the
        // digits 200 and show as 2.00 instead of 2.
        StripZeros();
    }
};

// A template so that a float is converted at its own precision: 0.1f yields the single digit 1,
// where widening it to double first would bring in the digits of its binary error.
template <typename T>
Decimal FromFloat(T value) {
    Decimal decimal;
    // signbit is also true for -0.0; the writers leave out the sign whenever the digits are zero.
    decimal.negative = std::signbit(value);
    char buffer[64];
    // Without a precision, to_chars gives the fewest digits that read back to the same value.
    // 1234.5 comes out as "1.2345e+03", which becomes the digits 12345 and the point position 3 +
    // 1 = 4.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    char* end = result.ptr;
    const char* e = std::find(static_cast<const char*>(buffer), static_cast<const char*>(end), 'e');
    for (const char* c = buffer; c != e; ++c) {
        if (*c != '.') decimal.digits[decimal.count++] = *c;
    }
    int exponent = 0;
    // from_chars accepts a minus sign but no plus, so the plus is stepped over.
    std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent);
    decimal.pointPosition = exponent + 1;
    decimal.StripZeros();
    return decimal;
}

Decimal FromInteger(int64_t value) {
    Decimal decimal;
    decimal.negative = value < 0;
    // Negating in unsigned arithmetic keeps the lowest int64_t correct; its magnitude,
    // 9223372036854775808, does not fit the signed type.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    const auto result = std::to_chars(decimal.digits, decimal.digits + sizeof decimal.digits, magnitude);
    decimal.count = static_cast<int>(result.ptr - decimal.digits);
    decimal.pointPosition = decimal.count;
    decimal.StripZeros();
    return decimal;
}

// Writes at least minDigits places, padding on the left through DigitAt: 5 with three places reads
// indexes -2, -1 and 0 and gives "005". With minDigits 0, a value below one writes nothing here,
// so 0.5 under "#.#" is ".5".
void AppendIntegerPart(std::string& out, const Decimal& decimal, int minDigits, bool grouped, const Culture& culture) {
    const int digits = std::max(decimal.pointPosition, minDigits);
    for (int i = 0; i < digits; ++i) {
        out += decimal.DigitAt(decimal.pointPosition - digits + i);
        const int remaining = digits - 1 - i;
        // Groups are counted from the right: 1234567 gets a separator when 6 and when 3 digits
        // remain, and none after the last.
        if (grouped && remaining > 0 && remaining % 3 == 0) out += culture.groupSeparator;
    }
}

void AppendFraction(std::string& out, const Decimal& decimal, int minDigits, int maxDigits, const Culture& culture) {
    // The difference is the number of significant digits after the point. It is negative for 1200
    // (digits 12, point 4), and the clamp then falls back to minDigits.
    int shown = std::clamp(decimal.count - decimal.pointPosition, minDigits, maxDigits);
    // Without fraction digits the decimal separator is left out too, so the format "0." writes no
    // point.
    if (shown <= 0) return;
    out += culture.decimalSeparator;
    for (int i = 0; i < shown; ++i) out += decimal.DigitAt(decimal.pointPosition + i);
}

// Only the standard "P" format places the symbol by culture; a custom format writes it where its
// '%' stands.
void AppendPercentSymbol(std::string& out, const Culture& culture) {
    if (culture.percentPlacement == Culture::PercentPlacement::AfterWithSpace) out += ' ';
    out += culture.percentSymbol;
}

bool IsDigitPlace(char c) {
    return c == '0' || c == '#' || c == ',' || c == '.';
}

// Takes the number by value because it scales and rounds its own copy. The format splits into
// literal prefix, one unbroken run of digit places, and literal suffix; a '0' or '#' after that
// run is plain text.
void AppendCustom(std::string& out, Decimal decimal, std::string_view format, const Culture& culture) {
    const size_t first = format.find_first_of("0#.");
    size_t last = first;
    while (last < format.size() && IsDigitPlace(format[last])) ++last;
    const std::string_view prefix = format.substr(0, std::min(first, format.size()));
    // When no digit place exists, first is npos: the whole format becomes the prefix, and the
    // suffix must not call substr(npos), which would throw.
    const std::string_view pattern =
        first == std::string_view::npos ? std::string_view{} : format.substr(first, last - first);
    const std::string_view suffix = first == std::string_view::npos ? std::string_view{} : format.substr(last);

    const size_t point = pattern.find('.');
    const std::string_view integer = pattern.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : pattern.substr(point + 1);
    const int minInteger = static_cast<int>(std::ranges::count(integer, '0'));
    // A comma groups only if something follows it in the integer part: "#,0" does, "0," does not.
    const bool grouped = integer.find(',') != std::string_view::npos && integer.find(',') + 1 < integer.size();
    const int minFraction = static_cast<int>(std::ranges::count(fraction, '0'));
    const int maxFraction = minFraction + static_cast<int>(std::ranges::count(fraction, '#'));

    // Moving the point two places multiplies by 100 without any binary rounding. Under "0%", 0.256
    // becomes 25.6 and then 26. Zero keeps its point position at 0.
    if (format.find('%') != std::string_view::npos && !decimal.IsZero()) decimal.pointPosition += 2;
    decimal.RoundTo(maxFraction);

    auto appendLiteral = [&](std::string_view literal) {
        for (char c : literal) {
            if (c == '%') {
                out += culture.percentSymbol;
            } else {
                out += c;
            }
        }
    };
    // Tested after rounding, so -0.004 under "0.00" is "0.00" without a sign. The sign goes before
    // the prefix: -5 under "x: 0" is "-x: 5".
    if (decimal.negative && !decimal.IsZero()) out += culture.negativeSign;
    appendLiteral(prefix);
    if (!pattern.empty()) {
        AppendIntegerPart(out, decimal, minInteger, grouped, culture);
        AppendFraction(out, decimal, minFraction, maxFraction, culture);
    }
    appendLiteral(suffix);
}

// The shortest round-trip text: plain digits for powers of ten from -5 to 14, scientific beyond.
// Whole numbers are always written in plain digits.
void AppendGeneral(std::string& out, const Decimal& decimal, bool integral, const Culture& culture) {
    if (decimal.negative && !decimal.IsZero()) out += culture.negativeSign;
    // The power of ten of the first digit, as scientific notation counts it: 1234.5 has its point
    // at 4 and the exponent 3.
    const int exponent = decimal.pointPosition - 1;
    if (integral || decimal.IsZero() || (exponent >= -5 && exponent < 15)) {
        AppendIntegerPart(out, decimal, 1, false, culture);
        AppendFraction(out, decimal, 0, std::numeric_limits<int>::max(), culture);
        return;
    }
    out += decimal.digits[0];
    if (decimal.count > 1) {
        out += culture.decimalSeparator;
        out.append(decimal.digits + 1, decimal.count - 1);
    }
    out += exponent < 0 ? "E-" : "E+";
    const int magnitude = std::abs(exponent);
    // The exponent has at least two digits: 0.0000001 is written "1E-07" and 1.5e20 is "1.5E+20".
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
}

void AppendStandard(std::string& out, Decimal decimal, bool integral, std::string_view format, const Culture& culture) {
    // Clearing this bit turns a lower-case ASCII letter into upper case; IsStandard has made sure
    // that the first character is a letter.
    const char letter = static_cast<char>(format[0] & ~0x20);
    int precision = -1;
    if (format.size() > 1) {
        const auto [end, error] = std::from_chars(format.data() + 1, format.data() + format.size(), precision);
        // IsStandard admits only digits after the letter, so what fails here is a precision too
        // large for int or above 99.
        if (error != std::errc{} || end != format.data() + format.size() || precision > 99) {
            throw std::invalid_argument("Invalid number format: " + std::string(format));
        }
    }
    switch (letter) {
        case 'G':
        case 'R': AppendGeneral(out, decimal, integral, culture); return;
        case 'F':
        case 'N': {
            // A missing precision is still -1 and means two decimals. "N0" turns 1234.5 into
            // "1,235".
            const int decimals = precision < 0 ? 2 : precision;
            decimal.RoundTo(decimals);
            if (decimal.negative && !decimal.IsZero()) out += culture.negativeSign;
            AppendIntegerPart(out, decimal, 1, letter == 'N', culture);
            AppendFraction(out, decimal, decimals, decimals, culture);
            return;
        }
        case 'P': {
            const int decimals = precision < 0 ? 2 : precision;
            // Scaled before rounding, so the precision counts decimals of the percentage: 0.1234
            // with "P1" becomes 12.3.
            if (!decimal.IsZero()) decimal.pointPosition += 2;
            decimal.RoundTo(decimals);
            if (decimal.negative && !decimal.IsZero()) out += culture.negativeSign;
            AppendIntegerPart(out, decimal, 1, true, culture);
            AppendFraction(out, decimal, decimals, decimals, culture);
            AppendPercentSymbol(out, culture);
            return;
        }
        case 'D':
            if (integral) {
                if (decimal.negative && !decimal.IsZero()) out += culture.negativeSign;
                // The sign does not count towards the width: -42 with "D5" is "-00042". At least
                // one digit is asked for, so zero still shows "0".
                AppendIntegerPart(out, decimal, std::max(precision, 1), false, culture);
                return;
            }
            break;
        default: break;
    }
    // Reached by unknown letters, and by "D" for a float or double.
    throw std::invalid_argument("Invalid number format: " + std::string(format));
}

// Any letter followed by nothing but digits counts as standard, so "x0" is refused as an unknown
// letter and not read as a custom format. For an empty format the letter test fails first, and
// begin() + 1 is never formed.
bool IsStandard(std::string_view format) {
    const char c = format.empty() ? '\0' : format[0];
    return ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) &&
           std::all_of(format.begin() + 1, format.end(), [](char d) { return d >= '0' && d <= '9'; });
}

void AppendDecimal(std::string& out, const Decimal& decimal, bool integral, std::string_view format,
                   const Culture& culture) {
    if (format.empty()) {
        AppendGeneral(out, decimal, integral, culture);
    } else if (IsStandard(format)) {
        AppendStandard(out, decimal, integral, format, culture);
    } else {
        AppendCustom(out, decimal, format, culture);
    }
}

template <typename T>
void AppendFloating(std::string& out, T value, std::string_view format, const Culture& culture) {
    // These must be caught before FromFloat, which looks for an 'e' in the text, and to_chars
    // writes none for them.
    if (std::isnan(value)) {
        out += "NaN";
    } else if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
    } else {
        AppendDecimal(out, FromFloat(value), false, format, culture);
    }
}

}  // namespace

void AppendNumber(std::string& out, double value, std::string_view format, const Culture& culture) {
    AppendFloating(out, value, format, culture);
}

void AppendNumber(std::string& out, float value, std::string_view format, const Culture& culture) {
    AppendFloating(out, value, format, culture);
}

void AppendNumber(std::string& out, int64_t value, std::string_view format, const Culture& culture) {
    AppendDecimal(out, FromInteger(value), true, format, culture);
}

}  // namespace px::text
