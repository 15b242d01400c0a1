/*
 * Holds the parts of the record encoding that need no template: texts, element counts and
 * timestamps, which the codecs in the header call. Texts are written as UTF-8 but read as either
 * UTF-8 or UTF-16, the sign of the leading integer telling which. Lengths and counts read from the
 * data are compared with the bytes left before anything is read on their strength.
 */
#include "common/saving/record_codec.h"

#include <fmt/format.h>

namespace px::saving {
namespace {

constexpr int16_t MaxOffsetMinutes = 14 * 60;

// Code points beyond the basic plane take two UTF-16 units; their UTF-8 form starts with a byte of 0xF0 or more.
int64_t Utf16Length(std::string_view utf8) {
    // Each byte that is not a continuation byte starts a code point and counts one unit; a
    // four-byte lead counts a second. So C3 A9 gives 1 and F0 9F 98 80 gives 2.
    int64_t units = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<uint8_t>(c);
        if ((byte & 0xC0) != 0x80) ++units;
        if (byte >= 0xF0) ++units;
    }
    return units;
}

// Expects a code point that is not a surrogate, which the caller ensures. For example 0x20AC takes
// the three-byte branch and becomes E2 82 AC.
void AppendUtf8(std::string& out, uint32_t point) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

// Unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(RecordReader& reader, int32_t units) {
    std::string text;
    for (int32_t i = 0; i < units; ++i) {
        uint32_t unit = reader.ReadRaw<uint16_t>();
        // The bound on i keeps the second read inside this text; a high surrogate in last place
        // falls through and is replaced below.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units) {
            const uint32_t low = reader.ReadRaw<uint16_t>();
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // For D83D DE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                AppendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                ++i;
                continue;
            }
            // Not a pair: the lone high surrogate is replaced and the unit after it stands on its own.
            AppendUtf8(text, 0xFFFD);
            unit = low;
            ++i;
        }
        AppendUtf8(text, unit >= 0xD800 && unit <= 0xDFFF ? 0xFFFD : unit);
    }
    return text;
}

}  // namespace

namespace detail {

int32_t CheckedCount(size_t count) {
    if (count > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
        throw EncodeError(fmt::format("{} is too long to encode", count));
    }
    return static_cast<int32_t>(count);
}

// Passes -1 through as the marker of a missing collection, for the caller to handle. The product
// is taken in 64 bits so that a large count cannot wrap past the check: 1000 elements of at least
// 16 bytes need 16000 left.
int32_t ReadCount(RecordReader& reader, size_t minimumElementSize, std::string_view what) {
    const auto count = reader.ReadRaw<int32_t>();
    if (count < -1) reader.Fail(fmt::format("negative {} count", what));
    if (count > 0 && static_cast<uint64_t>(count) * minimumElementSize > reader.Remaining()) {
        reader.Fail(fmt::format("{} count {} larger than the bytes left", what, count));
    }
    return count;
}

std::optional<std::string> ReadText(RecordReader& reader) {
    const auto header = reader.ReadRaw<int32_t>();
    if (header == -1) return std::nullopt;
    if (header == 0) return std::string();
    if (header > 0) {
        if (static_cast<uint64_t>(header) * 2 > reader.Remaining()) reader.Fail("text longer than the bytes left");
        return Utf16ToUtf8(reader, header);
    }
    // Below -1 the header is the complement of the UTF-8 byte count: -6 means 5 bytes.
    const int32_t bytes = ~header;
    (void)reader.ReadRaw<int32_t>();  // its length in UTF-16 units, which the UTF-8 bytes already give
    if (static_cast<uint64_t>(bytes) > reader.Remaining()) reader.Fail("text longer than the bytes left");
    const std::span<const uint8_t> utf8 = reader.ReadBytes(static_cast<size_t>(bytes));
    return std::string(utf8.begin(), utf8.end());
}

void WriteText(RecordWriter& writer, std::string_view text) {
    // Empty text needs its own form, since the complement of 0 is -1, which means missing.
    if (text.empty()) {
        writer.WriteRaw<int32_t>(0);
        return;
    }
    if (text.size() >= static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
        throw EncodeError("text too long to encode");
    }
    writer.WriteRaw<int32_t>(~static_cast<int32_t>(text.size()));
    writer.WriteRaw<int32_t>(static_cast<int32_t>(Utf16Length(text)));
    writer.WriteBytes(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace detail

void Codec<DateTimeOffset>::Write(RecordWriter& writer, const DateTimeOffset& value) {
    // The instant within the calendar: a reading near year 1 or 9999 whose offset carries it past either end
    // would otherwise make the whole file unreadable.
    writer.WriteRaw<uint64_t>(static_cast<uint64_t>(value.UtcDateTime().Ticks()));
    writer.WriteRaw<int16_t>(static_cast<int16_t>(value.Offset().Ticks() / TimeSpan::TicksPerMinute));
    // Fills 8 + 2 bytes up to the declared Size of 16, which fixed-size layouts rely on.
    writer.WriteZeros(6);
}

DateTimeOffset Codec<DateTimeOffset>::Read(RecordReader& reader) {
    const auto utcTicks = reader.ReadRaw<uint64_t>();
    const auto minutes = reader.ReadRaw<int16_t>();
    reader.Skip(6);
    // Compared unsigned, so a negative tick count also fails here as a huge value.
    if (utcTicks > static_cast<uint64_t>(DateTime::MaxTicks)) reader.Fail("timestamp beyond the calendar");
    if (minutes < -MaxOffsetMinutes || minutes > MaxOffsetMinutes) reader.Fail("timestamp offset out of range");
    const TimeSpan offset(minutes * TimeSpan::TicksPerMinute);
    // The stored ticks are UTC, while the constructor takes the local clock time, so the offset is
    // added back.
    return DateTimeOffset(DateTime(static_cast<int64_t>(utcTicks) + offset.Ticks()), offset);
}

}  // namespace px::saving
