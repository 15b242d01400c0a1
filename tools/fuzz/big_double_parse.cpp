// Parses arbitrary text as a BigDouble. Whatever parses must survive its text, byte and saved forms, and compare
// equal to itself.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/big_numbers/big_double.h"
#include "common/big_numbers/saveable_big_double.h"
#include "common/saving/big_double_codecs.h"

namespace {

// Aborting makes the fuzzer record the input as a crash, and unlike assert it also works in builds
// with NDEBUG.
void Check(bool condition) {
    if (!condition) std::abort();
}

// NaN never equals itself, so two NaN mantissas are matched explicitly; the exponents must agree
// even then.
bool SameFields(const px::BigDouble& a, const px::BigDouble& b) {
    const bool sameMantissa = std::isnan(a.Mantissa()) ? std::isnan(b.Mantissa()) : a.Mantissa() == b.Mantissa();
    return sameMantissa && a.Exponent() == b.Exponent();
}

void RoundTrip(const px::BigDouble& value) {
    Check(SameFields(px::BigDouble::FromBytes(value.ToBytes()), value));

    const std::optional<px::SaveableBigDouble> written = px::ToSaveableBigNumber(value);
    const px::saving::Bytes record = px::saving::Encode(written);
    Check(record.size() == 19);
    const auto saved = px::saving::Decode<std::optional<px::SaveableBigDouble>>(record);
    // Rebuilt without normalizing, so the stored fields are compared as they are and a changed
    // mantissa or exponent cannot be evened out first.
    Check(saved && SameFields(px::BigDouble::FromMantissaExponentNoNormalize(saved->mantissa, saved->exponent), value));

    const double magnitude = std::fabs(value.Mantissa());
    // NaN fails both tests and so skips the text trip, as do infinite mantissas and others outside
    // the range.
    if (magnitude == 0 || (magnitude >= 1 && magnitude < 10)) {
        char buffer[64];
        // Without a precision, to_chars writes the shortest text that reads back as the same
        // double; mantissa -1.5 and exponent 20 give "-1.5e20".
        char* end = std::to_chars(buffer, buffer + sizeof buffer, value.Mantissa()).ptr;
        *end++ = 'e';
        end = std::to_chars(end, buffer + sizeof buffer, value.Exponent()).ptr;
        const px::BigDouble reparsed = px::BigDouble::Parse(std::string_view(buffer, end));
        Check(SameFields(reparsed, magnitude == 0 ? px::BigDouble::Zero() : value));
    }

    Check(!value.ToString().empty());
    Check(!px::ToInventoryItemString(value).empty());
    (void)px::FloorToInt(value);
    if (!px::BigDouble::IsNaN(value)) {
        // The same value on both sides on purpose: the comparisons must be reflexive.
        // NOLINTNEXTLINE(misc-redundant-expression)
        Check(value == value && value.CompareTo(value) == 0 && value <= value && !(value < value));
        const px::BigDouble sum = value + value;
        // Doubling must not move a value towards zero: 2 gives 4 >= 2, -3 gives -6 <= -3, and zero
        // takes the second branch with 0 <= 0.
        Check(px::BigDouble::IsNaN(sum) || (value.Mantissa() > 0 ? sum >= value : sum <= value));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<px::BigDouble> value;
    try {
        // These two exceptions mean rejected text and end the run quietly; any other escapes and
        // counts as a finding.
        value = px::BigDouble::Parse(text);
    } catch (const std::invalid_argument&) {
    } catch (const std::out_of_range&) {
    }
    if (value) RoundTrip(*value);
    return 0;
}
