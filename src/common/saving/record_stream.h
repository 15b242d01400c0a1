#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace px::saving {

using Bytes = std::vector<uint8_t>;

// Bytes that are not a valid record encoding. The whole decode fails; nothing partial is handed out.
class DecodeError : public std::runtime_error {
public:
    DecodeError(std::string_view what, size_t offset);
    // Where in the input the fault was found.
    size_t Offset() const { return offset_; }

private:
    size_t offset_;
};

// A value that the encoding cannot hold, such as a text longer than 2 GB.
class EncodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
concept RawNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

// Appends little-endian values to a byte buffer.
class RecordWriter {
public:
    explicit RecordWriter(Bytes& out) : out_(out) {}

    template <RawNumber T>
    void WriteRaw(T value) {
        using Unsigned = std::make_unsigned_t<
            std::conditional_t<std::is_floating_point_v<T>, std::conditional_t<sizeof(T) == 4, int32_t, int64_t>, T>>;
        auto bits = std::bit_cast<Unsigned>(value);
        for (size_t i = 0; i < sizeof(T); ++i, bits = static_cast<Unsigned>(bits >> 8)) {
            out_.push_back(static_cast<uint8_t>(bits & 0xFF));
        }
    }
    void WriteZeros(size_t count) { out_.insert(out_.end(), count, 0); }
    void WriteBytes(std::span<const uint8_t> bytes) { out_.insert(out_.end(), bytes.begin(), bytes.end()); }
    // A member length or other small count in its shortest form: one byte for -120 to 127, else a marker byte and
    // a 16- or 32-bit value.
    void WriteLength(int32_t value);
    size_t Size() const { return out_.size(); }

private:
    Bytes& out_;
};

// Reads little-endian values from a byte span; every read checks what remains and throws DecodeError.
class RecordReader {
public:
    explicit RecordReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    template <RawNumber T>
    T ReadRaw() {
        using Unsigned = std::make_unsigned_t<
            std::conditional_t<std::is_floating_point_v<T>, std::conditional_t<sizeof(T) == 4, int32_t, int64_t>, T>>;
        const std::span<const uint8_t> raw = ReadBytes(sizeof(T));
        Unsigned bits = 0;
        for (size_t i = sizeof(T); i-- > 0;) bits = static_cast<Unsigned>((bits << 8) | raw[i]);
        return std::bit_cast<T>(bits);
    }
    std::span<const uint8_t> ReadBytes(size_t count);
    // Negative counts are an error, as is running past the end.
    void Skip(int64_t count);
    // Accepts every form a writer may have used; values beyond a signed 32-bit integer are an error.
    int32_t ReadLength();

    // The bytes not read yet, for codecs that read a value in one piece and then Skip what they used.
    std::span<const uint8_t> Rest() const { return bytes_.subspan(offset_); }
    // Records nest no deeper than this, so that hostile bytes for a record type that can hold itself cannot
    // exhaust the stack.
    static constexpr int MaxDepth = 64;
    class [[nodiscard]] Nesting {
    public:
        explicit Nesting(RecordReader& reader) : reader_(reader) {
            if (++reader_.depth_ > MaxDepth) reader_.Fail("records nested too deeply");
        }
        ~Nesting() { --reader_.depth_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        RecordReader& reader_;
    };

    size_t Offset() const { return offset_; }
    size_t Remaining() const { return bytes_.size() - offset_; }
    [[noreturn]] void Fail(std::string_view what) const { throw DecodeError(what, offset_); }

private:
    std::span<const uint8_t> bytes_;
    size_t offset_ = 0;
    int depth_ = 0;
};

}  // namespace px::saving
