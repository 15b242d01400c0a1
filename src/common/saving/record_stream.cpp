/*
 * Packs signed lengths into a compact form and back, and moves a read position through a bounded
 * input. ReadRaw and ReadLength take their bytes through ReadBytes, which checks what is left
 * before it advances. ReadLength undoes WriteLength and also takes forms that WriteLength does not
 * emit.
 */
#include "common/saving/record_stream.h"

#include <limits>
#include <utility>

#include <fmt/format.h>

namespace px::saving {

DecodeError::DecodeError(std::string_view what, size_t offset)
    : std::runtime_error(fmt::format("{} at byte {}", what, offset)), offset_(offset) {}

void RecordWriter::WriteLength(int32_t value) {
    if (value >= -120 && value <= 127) {
        WriteRaw<int8_t>(static_cast<int8_t>(value));
    } else if (value >= -128 && value <= -121) {
        // As single bytes these values would be 0x80 to 0x87, which ReadLength takes for markers,
        // so they need a marker themselves: -121 becomes 86 87.
        WriteRaw<uint8_t>(0x86);
        WriteRaw<int8_t>(static_cast<int8_t>(value));
    } else if (value >= std::numeric_limits<int16_t>::min() && value <= std::numeric_limits<int16_t>::max()) {
        WriteRaw<uint8_t>(0x84);
        WriteRaw<int16_t>(static_cast<int16_t>(value));
    } else {
        WriteRaw<uint8_t>(0x82);
        WriteRaw<int32_t>(value);
    }
}

std::span<const uint8_t> RecordReader::ReadBytes(size_t count) {
    // Comparing with what is left avoids computing offset_ + count, which could wrap for a huge
    // count.
    if (count > Remaining()) Fail(fmt::format("{} bytes needed, {} left", count, Remaining()));
    const std::span<const uint8_t> result = bytes_.subspan(offset_, count);
    offset_ += count;
    return result;
}

void RecordReader::Skip(int64_t count) {
    if (count < 0) Fail("negative skip");
    if (static_cast<uint64_t>(count) > Remaining()) Fail("skip past the end");
    offset_ += static_cast<size_t>(count);
}

int32_t RecordReader::ReadLength() {
    const auto first = ReadRaw<int8_t>();
    if (first >= -120) return first;
    const auto checked = [this](auto value) {
        // These compare by value across signedness; a plain < would turn the negative limit into a
        // huge unsigned number and reject even a uint64_t of 5.
        if (std::cmp_greater(value, std::numeric_limits<int32_t>::max()) ||
            std::cmp_less(value, std::numeric_limits<int32_t>::min())) {
            Fail("length overflows a 32-bit integer");
        }
        return static_cast<int32_t>(value);
    };
    switch (static_cast<uint8_t>(first)) {
        case 0x87: return ReadRaw<uint8_t>();
        case 0x86: return ReadRaw<int8_t>();
        case 0x85: return ReadRaw<uint16_t>();
        case 0x84: return ReadRaw<int16_t>();
        case 0x83: return checked(ReadRaw<uint32_t>());
        case 0x82: return ReadRaw<int32_t>();
        case 0x81: return checked(ReadRaw<uint64_t>());
        default: return checked(ReadRaw<int64_t>());  // 0x80
    }
}

}  // namespace px::saving
