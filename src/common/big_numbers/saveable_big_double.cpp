#include "common/big_numbers/saveable_big_double.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace px {
namespace {

class Reader {
public:
    explicit Reader(std::span<const std::byte> bytes) : bytes_(bytes) {}

    std::byte Byte() {
        Need(1);
        return bytes_[offset_++];
    }

    // Unsigned LEB128: seven bits a byte, least significant group first.
    uint64_t VariableSize() {
        uint64_t value = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            const auto b = std::to_integer<uint64_t>(Byte());
            value |= (b & 0x7F) << shift;
            if ((b & 0x80) == 0) return value;
        }
        throw std::invalid_argument("Saved big number: a member length is longer than 64 bits");
    }

    std::span<const std::byte, 8> Eight() {
        Need(8);
        const auto result = bytes_.subspan(offset_).first<8>();
        offset_ += 8;
        return result;
    }

    void Skip(uint64_t count) {
        Need(count);
        offset_ += static_cast<size_t>(count);
    }

    size_t Offset() const { return offset_; }

private:
    void Need(uint64_t count) const {
        if (count > bytes_.size() - offset_) throw std::length_error("Saved big number: the data ends too early");
    }

    std::span<const std::byte> bytes_;
    size_t offset_ = 0;
};

}  // namespace

SaveableBigDouble ToSaveableBigNumber(const BigDouble& value) {
    return {.mantissa = value.Mantissa(), .exponent = value.Exponent()};
}

BigDouble ToBigNumber(const std::optional<SaveableBigDouble>& saved) {
    if (!saved) return BigDouble::Zero();
    return BigDouble(saved->mantissa, saved->exponent);
}

size_t WriteSaveableBigDouble(const std::optional<SaveableBigDouble>& value, std::span<std::byte> out) {
    const size_t size = value ? SaveableBigDouble::PresentSize : 1;
    if (out.size() < size) throw std::length_error("Saved big number: the buffer is too small");
    if (!value) {
        out[0] = SaveableBigDouble::AbsentMarker;
        return 1;
    }
    out[0] = std::byte{2};
    out[1] = std::byte{8};
    out[2] = std::byte{8};
    BigDouble::FromMantissaExponentNoNormalize(value->mantissa, value->exponent).ToBytes(out.subspan<3, 16>());
    return size;
}

size_t ReadSaveableBigDouble(std::span<const std::byte> in, std::optional<SaveableBigDouble>& value) {
    Reader reader(in);
    const std::byte header = reader.Byte();
    if (header == SaveableBigDouble::AbsentMarker) {
        value.reset();
        return reader.Offset();
    }
    const auto count = std::to_integer<size_t>(header);
    uint64_t lengths[255];
    for (size_t i = 0; i < count; ++i) lengths[i] = reader.VariableSize();

    std::array<std::byte, BigDouble::ByteSize> fields{};
    const SaveableBigDouble defaults = value.value_or(SaveableBigDouble{});
    BigDouble::FromMantissaExponentNoNormalize(defaults.mantissa, defaults.exponent).ToBytes(std::span(fields));
    if (count >= 1 && lengths[0] != 0) std::ranges::copy(reader.Eight(), fields.begin());
    if (count >= 2 && lengths[1] != 0) std::ranges::copy(reader.Eight(), fields.begin() + 8);
    const BigDouble read = BigDouble::FromBytes(fields);
    for (size_t i = 2; i < count; ++i) reader.Skip(lengths[i]);
    value = SaveableBigDouble{.mantissa = read.Mantissa(), .exponent = read.Exponent()};
    return reader.Offset();
}

}  // namespace px
