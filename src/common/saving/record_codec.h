#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/saving/record_stream.h"
#include "core/collections/insertion_ordered_map.h"
#include "core/time/date_time.h"

// The version-tolerant encoding of save records. A record type lists its members once, in position order:
//
//     struct SessionSaveData {
//         int32_t sessionCount = 0;
//         DateTimeOffset lastSessionStart;
//         static constexpr auto Members() {
//             return std::tuple{saving::Member("SessionCount", &SessionSaveData::sessionCount),
//                               saving::Member("LastSessionStartTimestamp", &SessionSaveData::lastSessionStart)};
//         }
//         void AfterRead();  // optional: runs once every member is decoded
//     };
//
// A position no longer used stays in the table as saving::Retired("OldName"), so later positions keep their place.
// A missing text, list, dictionary or record is a std::optional left empty; the plain types read a missing value
// as empty. Further kinds join by specialising Codec<T>: Write, Read, and for fixed-size kinds Size and Alignment.
namespace px::saving {

template <class T>
struct Codec;

template <class T>
concept Encodable = requires(RecordWriter& writer, RecordReader& reader, const T& value) {
    Codec<T>::Write(writer, value);
    { Codec<T>::Read(reader) } -> std::same_as<T>;
};

// Kinds whose encoding always has the same length: their raw bytes.
template <class T>
concept FixedSize = Encodable<T> && requires {
    { Codec<T>::Size } -> std::convertible_to<size_t>;
    { Codec<T>::Alignment } -> std::convertible_to<size_t>;
};

template <class Record, class T>
struct MemberInfo {
    using Type = T;
    std::string_view name;
    T Record::* pointer;
    // The name an earlier build gave the member; see Renamed.
    std::string_view formerName;
};

struct RetiredMember {
    std::string_view name;
};

template <class Record, class T>
constexpr MemberInfo<Record, T> Member(std::string_view name, T Record::* pointer) {
    return {name, pointer, {}};
}

// A member whose name changed after copies naming it were stored (in the JSON form; the record encoding is
// positional): written under `name`, read under `name` or, when the text lacks it, `formerName`.
template <class Record, class T>
constexpr MemberInfo<Record, T> Renamed(std::string_view name, std::string_view formerName, T Record::* pointer) {
    return {name, pointer, formerName};
}

constexpr RetiredMember Retired(std::string_view name) {
    return {name};
}

template <class T>
concept RecordType = std::is_default_constructible_v<T> && requires { std::tuple_size<decltype(T::Members())>::value; };

// Structures of fixed-size fields, stored as laid out in memory: `static constexpr auto Fields()` returns a tuple
// of member pointers.
template <class T>
concept FixedStruct = std::is_default_constructible_v<T> && requires { std::tuple_size<decltype(T::Fields())>::value; };

template <class T>
Bytes Encode(const T& value);
template <class T>
T Decode(std::span<const uint8_t> bytes);

namespace detail {

constexpr size_t AlignUp(size_t offset, size_t alignment) {
    return (offset + alignment - 1) / alignment * alignment;
}

template <class Tuple, class F>
constexpr void ForEachIndexed(const Tuple& tuple, F&& f) {
    [&]<size_t... I>(std::index_sequence<I...>) {
        (f(std::integral_constant<size_t, I>{}, std::get<I>(tuple)), ...);
    }(std::make_index_sequence<std::tuple_size_v<Tuple>>{});
}

template <class T>
struct IsRetired : std::false_type {};
template <>
struct IsRetired<RetiredMember> : std::true_type {};

template <class Info>
constexpr bool MemberIsFixed() {
    if constexpr (IsRetired<Info>::value) {
        return true;
    } else {
        return FixedSize<typename Info::Type>;
    }
}

template <class Info>
constexpr int32_t FixedLength() {
    if constexpr (IsRetired<Info>::value) {
        return 0;
    } else {
        return static_cast<int32_t>(Codec<typename Info::Type>::Size);
    }
}

// What an absent member holds: zero, false, the zero timestamp, a missing or empty text or collection; a record
// held by value gets these for every member, whatever its own initial values.
template <class T>
T TypeDefault() {
    if constexpr (RecordType<T>) {
        T record;
        ForEachIndexed(T::Members(), [&](auto, const auto& info) {
            using Info = std::remove_cvref_t<decltype(info)>;
            if constexpr (!IsRetired<Info>::value) record.*info.pointer = TypeDefault<typename Info::Type>();
        });
        return record;
    } else if constexpr (FixedStruct<T>) {
        T value;
        ForEachIndexed(T::Fields(), [&](auto, auto field) { value.*field = {}; });
        return value;
    } else {
        return T{};
    }
}

int32_t CheckedCount(size_t count);
int32_t ReadCount(RecordReader& reader, size_t minimumElementSize, std::string_view what);

std::optional<std::string> ReadText(RecordReader& reader);
void WriteText(RecordWriter& writer, std::string_view text);

template <RecordType R>
void WriteRecord(RecordWriter& writer, const R& record) {
    static constexpr auto members = R::Members();
    constexpr size_t count = std::tuple_size_v<decltype(members)>;
    static_assert(count < 250, "a record holds at most 249 member positions");
    constexpr bool allFixed = [] {
        bool fixed = true;
        ForEachIndexed(members, [&](auto, const auto& info) {
            fixed = fixed && MemberIsFixed<std::remove_cvref_t<decltype(info)>>();
        });
        return fixed;
    }();
    writer.WriteRaw<uint8_t>(static_cast<uint8_t>(count));
    if constexpr (allFixed) {
        ForEachIndexed(members, [&](auto, const auto& info) {
            writer.WriteLength(FixedLength<std::remove_cvref_t<decltype(info)>>());
        });
        ForEachIndexed(members, [&](auto, const auto& info) {
            using Info = std::remove_cvref_t<decltype(info)>;
            if constexpr (!IsRetired<Info>::value) Codec<typename Info::Type>::Write(writer, record.*info.pointer);
        });
    } else {
        Bytes scratch;
        RecordWriter members_writer(scratch);
        std::array<int32_t, count> lengths{};
        ForEachIndexed(members, [&](auto index, const auto& info) {
            using Info = std::remove_cvref_t<decltype(info)>;
            const size_t before = scratch.size();
            if constexpr (!IsRetired<Info>::value) {
                Codec<typename Info::Type>::Write(members_writer, record.*info.pointer);
            }
            lengths[index] = CheckedCount(scratch.size() - before);
        });
        for (const int32_t length : lengths) writer.WriteLength(length);
        writer.WriteBytes(scratch);
    }
}

template <RecordType R>
R ReadRecordBody(RecordReader& reader, uint8_t count) {
    static constexpr auto members = R::Members();
    constexpr size_t declared = std::tuple_size_v<decltype(members)>;
    const RecordReader::Nesting nesting(reader);
    std::array<int32_t, 255> lengths{};
    int64_t total = 0;
    for (size_t p = 0; p < count; ++p) {
        lengths[p] = reader.ReadLength();
        if (lengths[p] < 0) reader.Fail("negative member length");
        total += lengths[p];
    }
    if (std::cmp_greater(total, reader.Remaining())) reader.Fail("member lengths run past the end");
    R record;
    ForEachIndexed(members, [&](auto index, const auto& info) {
        using Info = std::remove_cvref_t<decltype(info)>;
        const bool present = index < count && lengths[index] != 0;
        if constexpr (IsRetired<Info>::value) {
            if (present) reader.Skip(lengths[index]);
        } else {
            // The recorded length of a known member only tells present from absent; its type says how much to read.
            record.*info.pointer =
                present ? Codec<typename Info::Type>::Read(reader) : TypeDefault<typename Info::Type>();
        }
    });
    for (size_t p = declared; p < count; ++p) reader.Skip(lengths[p]);
    if constexpr (requires { record.AfterRead(); }) record.AfterRead();
    return record;
}

template <class T>
void WriteList(RecordWriter& writer, const std::vector<T>& list) {
    writer.WriteRaw<int32_t>(CheckedCount(list.size()));
    for (const T& element : list) Codec<T>::Write(writer, element);
}

template <class T>
std::vector<T> ReadListBody(RecordReader& reader, int32_t count) {
    std::vector<T> list;
    // Only for fixed-size elements is the count, checked against the bytes left, a bound on the memory needed.
    if constexpr (FixedSize<T>) list.reserve(static_cast<size_t>(count));
    // NOLINTNEXTLINE(performance-inefficient-vector-operation): an unchecked count must not size the reservation.
    for (int32_t i = 0; i < count; ++i) list.push_back(Codec<T>::Read(reader));
    return list;
}

template <class T>
constexpr size_t MinimumSize() {
    if constexpr (FixedSize<T>) {
        return Codec<T>::Size;
    } else {
        return 1;
    }
}

// Fixed-size pairs are stored as laid out in memory: key, padding to the value's alignment, value, padding to the
// pair's alignment. The padding is zero.
template <class K, class V>
struct PairLayout {
    static constexpr size_t valueOffset = AlignUp(Codec<K>::Size, Codec<V>::Alignment);
    static constexpr size_t alignment = std::max(Codec<K>::Alignment, Codec<V>::Alignment);
    static constexpr size_t size = AlignUp(valueOffset + Codec<V>::Size, alignment);
};

template <class Map>
size_t MapSize(const Map& map) {
    if constexpr (requires { map.size(); }) {
        return map.size();
    } else {
        return map.Count();
    }
}

// False when the key is there already.
template <class K, class V>
bool InsertEntry(std::map<K, V>& map, K key, V value) {
    return map.try_emplace(std::move(key), std::move(value)).second;
}
template <class K, class V>
bool InsertEntry(InsertionOrderedMap<K, V>& map, K key, V value) {
    return map.TryAdd(key, std::move(value));
}

// Entries in the map's own order.
template <class K, class V, class Map>
void WriteMap(RecordWriter& writer, const Map& map) {
    writer.WriteRaw<int32_t>(CheckedCount(MapSize(map)));
    for (const auto& [key, value] : map) {
        Codec<K>::Write(writer, key);
        if constexpr (FixedSize<K> && FixedSize<V>) {
            using Layout = PairLayout<K, V>;
            writer.WriteZeros(Layout::valueOffset - Codec<K>::Size);
            Codec<V>::Write(writer, value);
            writer.WriteZeros(Layout::size - Layout::valueOffset - Codec<V>::Size);
        } else {
            Codec<V>::Write(writer, value);
        }
    }
}

template <class Map, class K, class V>
Map ReadMapBody(RecordReader& reader, int32_t count) {
    Map map;
    for (int32_t i = 0; i < count; ++i) {
        K key = Codec<K>::Read(reader);
        if constexpr (FixedSize<K> && FixedSize<V>) {
            using Layout = PairLayout<K, V>;
            reader.Skip(Layout::valueOffset - Codec<K>::Size);
            V value = Codec<V>::Read(reader);
            reader.Skip(Layout::size - Layout::valueOffset - Codec<V>::Size);
            if (!InsertEntry(map, std::move(key), std::move(value))) reader.Fail("dictionary key repeated");
        } else {
            V value = Codec<V>::Read(reader);
            if (!InsertEntry(map, std::move(key), std::move(value))) reader.Fail("dictionary key repeated");
        }
    }
    return map;
}

template <class K, class V>
constexpr size_t MinimumEntrySize() {
    if constexpr (FixedSize<K> && FixedSize<V>) {
        return PairLayout<K, V>::size;
    } else {
        return MinimumSize<K>() + MinimumSize<V>();
    }
}

}  // namespace detail

// Numbers: their raw little-endian bytes.
template <class T>
    requires std::same_as<T, int32_t> || std::same_as<T, int64_t> || std::same_as<T, float> || std::same_as<T, double>
struct Codec<T> {
    static constexpr size_t Size = sizeof(T);
    static constexpr size_t Alignment = alignof(T);
    static void Write(RecordWriter& writer, T value) { writer.WriteRaw<T>(value); }
    static T Read(RecordReader& reader) { return reader.ReadRaw<T>(); }
};

template <>
struct Codec<bool> {
    static constexpr size_t Size = 1;
    static constexpr size_t Alignment = 1;
    static void Write(RecordWriter& writer, bool value) { writer.WriteRaw<uint8_t>(value ? 1 : 0); }
    static bool Read(RecordReader& reader) { return reader.ReadRaw<uint8_t>() != 0; }
};

// Enumerations: their underlying 32-bit integer.
template <class T>
    requires std::is_enum_v<T>
struct Codec<T> {
    static_assert(sizeof(T) == 4, "saved enumerations are 32-bit");
    static constexpr size_t Size = 4;
    static constexpr size_t Alignment = 4;
    static void Write(RecordWriter& writer, T value) { writer.WriteRaw<int32_t>(static_cast<int32_t>(value)); }
    static T Read(RecordReader& reader) { return static_cast<T>(reader.ReadRaw<int32_t>()); }
};

// Timestamps: the UTC instant in ticks, the offset in minutes, six zero bytes.
template <>
struct Codec<DateTimeOffset> {
    static constexpr size_t Size = 16;
    static constexpr size_t Alignment = 8;
    static void Write(RecordWriter& writer, const DateTimeOffset& value);
    static DateTimeOffset Read(RecordReader& reader);
};

template <FixedStruct T>
struct Codec<T> {
private:
    static constexpr auto fields = T::Fields();
    template <class F>
    using FieldType = std::remove_cvref_t<decltype(std::declval<T&>().*std::declval<F>())>;
    struct Layout {
        size_t size = 0, alignment = 1;
    };
    static constexpr Layout Compute() {
        Layout layout;
        detail::ForEachIndexed(fields, [&](auto, auto field) {
            using F = FieldType<decltype(field)>;
            layout.size = detail::AlignUp(layout.size, Codec<F>::Alignment) + Codec<F>::Size;
            layout.alignment = std::max(layout.alignment, Codec<F>::Alignment);
        });
        layout.size = detail::AlignUp(layout.size, layout.alignment);
        return layout;
    }

public:
    static constexpr size_t Size = Compute().size;
    static constexpr size_t Alignment = Compute().alignment;
    static void Write(RecordWriter& writer, const T& value) {
        size_t offset = 0;
        detail::ForEachIndexed(fields, [&](auto, auto field) {
            using F = FieldType<decltype(field)>;
            const size_t start = detail::AlignUp(offset, Codec<F>::Alignment);
            writer.WriteZeros(start - offset);
            Codec<F>::Write(writer, value.*field);
            offset = start + Codec<F>::Size;
        });
        writer.WriteZeros(Size - offset);
    }
    static T Read(RecordReader& reader) {
        T value{};
        size_t offset = 0;
        detail::ForEachIndexed(fields, [&](auto, auto field) {
            using F = FieldType<decltype(field)>;
            const size_t start = detail::AlignUp(offset, Codec<F>::Alignment);
            reader.Skip(static_cast<int64_t>(start - offset));
            value.*field = Codec<F>::Read(reader);
            offset = start + Codec<F>::Size;
        });
        reader.Skip(static_cast<int64_t>(Size - offset));
        return value;
    }
};

template <>
struct Codec<std::optional<std::string>> {
    static void Write(RecordWriter& writer, const std::optional<std::string>& text) {
        if (text) {
            detail::WriteText(writer, *text);
        } else {
            writer.WriteRaw<int32_t>(-1);
        }
    }
    static std::optional<std::string> Read(RecordReader& reader) { return detail::ReadText(reader); }
};

// A missing text reads as the empty one.
template <>
struct Codec<std::string> {
    static void Write(RecordWriter& writer, const std::string& text) { detail::WriteText(writer, text); }
    static std::string Read(RecordReader& reader) { return detail::ReadText(reader).value_or(std::string()); }
};

template <Encodable T>
struct Codec<std::optional<std::vector<T>>> {
    static void Write(RecordWriter& writer, const std::optional<std::vector<T>>& list) {
        if (list) {
            detail::WriteList(writer, *list);
        } else {
            writer.WriteRaw<int32_t>(-1);
        }
    }
    static std::optional<std::vector<T>> Read(RecordReader& reader) {
        const int32_t count = detail::ReadCount(reader, detail::MinimumSize<T>(), "list");
        if (count < 0) return std::nullopt;
        return detail::ReadListBody<T>(reader, count);
    }
};

// A missing list reads as the empty one.
template <Encodable T>
struct Codec<std::vector<T>> {
    static void Write(RecordWriter& writer, const std::vector<T>& list) { detail::WriteList(writer, list); }
    static std::vector<T> Read(RecordReader& reader) {
        return Codec<std::optional<std::vector<T>>>::Read(reader).value_or(std::vector<T>());
    }
};

namespace detail {
// The optional form of a dictionary type.
template <class Map, Encodable K, Encodable V>
struct MapCodec {
    static void Write(RecordWriter& writer, const std::optional<Map>& map) {
        if (map) {
            detail::WriteMap<K, V>(writer, *map);
        } else {
            writer.WriteRaw<int32_t>(-1);
        }
    }
    static std::optional<Map> Read(RecordReader& reader) {
        const int32_t count = detail::ReadCount(reader, detail::MinimumEntrySize<K, V>(), "dictionary");
        if (count < 0) return std::nullopt;
        return detail::ReadMapBody<Map, K, V>(reader, count);
    }
};
}  // namespace detail

template <Encodable K, Encodable V>
struct Codec<std::optional<std::map<K, V>>> : detail::MapCodec<std::map<K, V>, K, V> {};

// A missing dictionary reads as the empty one.
template <Encodable K, Encodable V>
struct Codec<std::map<K, V>> {
    static void Write(RecordWriter& writer, const std::map<K, V>& map) { detail::WriteMap<K, V>(writer, map); }
    static std::map<K, V> Read(RecordReader& reader) {
        return Codec<std::optional<std::map<K, V>>>::Read(reader).value_or(std::map<K, V>());
    }
};

// A dictionary whose entries keep the order they were added in, written and read in that order.
template <Encodable K, Encodable V>
struct Codec<std::optional<InsertionOrderedMap<K, V>>> : detail::MapCodec<InsertionOrderedMap<K, V>, K, V> {};

// A missing one reads as the empty one.
template <Encodable K, Encodable V>
struct Codec<InsertionOrderedMap<K, V>> {
    static void Write(RecordWriter& writer, const InsertionOrderedMap<K, V>& map) {
        detail::WriteMap<K, V>(writer, map);
    }
    static InsertionOrderedMap<K, V> Read(RecordReader& reader) {
        return Codec<std::optional<InsertionOrderedMap<K, V>>>::Read(reader).value_or(InsertionOrderedMap<K, V>());
    }
};

template <RecordType R>
struct Codec<std::optional<R>> {
    static void Write(RecordWriter& writer, const std::optional<R>& record) {
        if (record) {
            detail::WriteRecord(writer, *record);
        } else {
            writer.WriteRaw<uint8_t>(255);
        }
    }
    static std::optional<R> Read(RecordReader& reader) {
        const auto count = reader.ReadRaw<uint8_t>();
        if (count == 255) return std::nullopt;
        return detail::ReadRecordBody<R>(reader, count);
    }
};

// A record held by value is always present: the missing-record marker in its place reads as an absent member
// does, every member at its type's default.
template <RecordType R>
struct Codec<R> {
    static void Write(RecordWriter& writer, const R& record) { detail::WriteRecord(writer, record); }
    static R Read(RecordReader& reader) {
        const auto count = reader.ReadRaw<uint8_t>();
        if (count == 255) return detail::TypeDefault<R>();
        return detail::ReadRecordBody<R>(reader, count);
    }
};

template <class T>
Bytes Encode(const T& value) {
    Bytes bytes;
    RecordWriter writer(bytes);
    Codec<T>::Write(writer, value);
    return bytes;
}

// Reads one value from the start of the bytes; what follows it is not read. Throws DecodeError.
template <class T>
T Decode(std::span<const uint8_t> bytes) {
    RecordReader reader(bytes);
    return Codec<T>::Read(reader);
}

}  // namespace px::saving
