#pragma once

#include <optional>

#include "common/big_numbers/big_double.h"
#include "common/big_numbers/saveable_big_double.h"
#include "common/saving/json_codec.h"
#include "common/saving/record_codec.h"

namespace px::saving {

// A member declared as a big number: its 16 raw bytes, mantissa then exponent, read back without normalising.
template <>
struct Codec<BigDouble> {
    static constexpr size_t Size = 16;
    static constexpr size_t Alignment = 8;
    static void Write(RecordWriter& writer, const BigDouble& value) {
        writer.WriteRaw<double>(value.Mantissa());
        writer.WriteRaw<int64_t>(value.Exponent());
    }
    static BigDouble Read(RecordReader& reader) {
        const auto mantissa = reader.ReadRaw<double>();
        const auto exponent = reader.ReadRaw<int64_t>();
        return BigDouble::FromMantissaExponentNoNormalize(mantissa, exponent);
    }
};

// The saved form, which may be absent: 255 for none; else the member count, the member lengths, then a present
// mantissa and exponent as 8 raw bytes each. A member of stated length 0 is absent and reads as 0; members past
// the second are skipped by their stated length, so older and newer writers' records both load.
template <>
struct Codec<std::optional<SaveableBigDouble>> {
    static void Write(RecordWriter& writer, const std::optional<SaveableBigDouble>& value) {
        if (!value) {
            writer.WriteRaw<uint8_t>(255);
            return;
        }
        writer.WriteRaw<uint8_t>(2);
        writer.WriteLength(8);
        writer.WriteLength(8);
        writer.WriteRaw<double>(value->mantissa);
        writer.WriteRaw<int64_t>(value->exponent);
    }
    static std::optional<SaveableBigDouble> Read(RecordReader& reader) {
        const auto count = reader.ReadRaw<uint8_t>();
        if (count == 255) return std::nullopt;
        int32_t lengths[255];
        for (int i = 0; i < count; ++i) {
            lengths[i] = reader.ReadLength();
            if (lengths[i] < 0) reader.Fail("negative member length");
        }
        SaveableBigDouble saved;
        if (count >= 1 && lengths[0] != 0) saved.mantissa = reader.ReadRaw<double>();
        if (count >= 2 && lengths[1] != 0) saved.exponent = reader.ReadRaw<int64_t>();
        for (int i = 2; i < count; ++i) reader.Skip(lengths[i]);
        return saved;
    }
};

namespace detail {

inline Json BigNumberToJson(double mantissa, int64_t exponent) {
    return {{"mantissa", DoubleToJson(mantissa)}, {"exponent", exponent}};
}

// A field the object lacks reads as 0, as an absent member of the saved form does.
inline SaveableBigDouble BigNumberFromJson(const Json& json) {
    if (!json.is_object()) FailJson("expected a big number {\"mantissa\", \"exponent\"}", json);
    SaveableBigDouble saved;
    if (const auto found = json.find("mantissa"); found != json.end()) saved.mantissa = DoubleFromJson(*found);
    if (const auto found = json.find("exponent"); found != json.end())
        saved.exponent = IntegerFromJson<int64_t>(*found);
    return saved;
}

}  // namespace detail

// In JSON both forms are {"mantissa": m, "exponent": e}, read back without normalising; a missing saved form is
// null.
template <>
struct JsonCodec<BigDouble> {
    static Json ToJson(const BigDouble& value) { return detail::BigNumberToJson(value.Mantissa(), value.Exponent()); }
    static BigDouble FromJson(const Json& json) {
        const SaveableBigDouble saved = detail::BigNumberFromJson(json);
        return BigDouble::FromMantissaExponentNoNormalize(saved.mantissa, saved.exponent);
    }
};

template <>
struct JsonCodec<SaveableBigDouble> {
    static Json ToJson(const SaveableBigDouble& value) {
        return detail::BigNumberToJson(value.mantissa, value.exponent);
    }
    static SaveableBigDouble FromJson(const Json& json) { return detail::BigNumberFromJson(json); }
};

}  // namespace px::saving
