#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/saving/record_codec.h"
#include "core/time/date_time.h"

// The JSON form of save records: each record an object of its members by the names in its Members() table, in
// table order (a renamed member is also read under its former name). Retired positions are not written and their
// names are ignored when read; a member the text lacks
// takes its type's default, as an absent member does in the record encoding, and names the table does not know
// are skipped. Further kinds join by specialising JsonCodec<T>: ToJson and FromJson.
//
// Kinds: numbers and enumerations as JSON numbers (NaN and the infinities, which JSON cannot hold, as the texts
// "NaN", "Infinity" and "-Infinity"); timestamps as {"utcTicks": ticks, "offsetMinutes": minutes}; fixed-size
// structures as an array of their fields in order; a missing text, list, dictionary or record as null; a
// dictionary with text keys as an object, any other (and one that keeps its insertion order) as an array of
// [key, value] pairs.
namespace px::saving {

using Json = nlohmann::ordered_json;

// Text that is JSON but not of the record's shape, or a value out of its type's range.
class JsonDecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
struct JsonCodec;

template <class T>
concept JsonEncodable = requires(const T& value, const Json& json) {
    { JsonCodec<T>::ToJson(value) } -> std::same_as<Json>;
    { JsonCodec<T>::FromJson(json) } -> std::same_as<T>;
};

template <class T>
Json ToJson(const T& value) {
    return JsonCodec<T>::ToJson(value);
}

// Throws JsonDecodeError, or nlohmann::json::exception for a value of the wrong JSON type.
template <class T>
T FromJson(const Json& json) {
    return JsonCodec<T>::FromJson(json);
}

// Parses text, refusing nesting deeper than MaxJsonDepth so that hostile text cannot exhaust the stack later.
// Throws nlohmann::json::parse_error or JsonDecodeError.
inline constexpr int MaxJsonDepth = 256;
Json ParseJson(std::string_view text);

namespace detail {

[[noreturn]] void FailJson(std::string_view what, const Json& json);

template <std::integral T>
T IntegerFromJson(const Json& json) {
    if (json.is_number_unsigned()) {
        const auto value = json.get<uint64_t>();
        if (value > static_cast<uint64_t>(std::numeric_limits<T>::max())) FailJson("integer out of range", json);
        return static_cast<T>(value);
    }
    if (!json.is_number_integer()) FailJson("expected an integer", json);
    const auto value = json.get<int64_t>();
    if (!std::in_range<T>(value)) FailJson("integer out of range", json);
    return static_cast<T>(value);
}

Json DoubleToJson(double value);
double DoubleFromJson(const Json& json);

}  // namespace detail

template <class T>
    requires std::same_as<T, int32_t> || std::same_as<T, int64_t>
struct JsonCodec<T> {
    static Json ToJson(T value) { return Json(value); }
    static T FromJson(const Json& json) { return detail::IntegerFromJson<T>(json); }
};

template <class T>
    requires std::same_as<T, float> || std::same_as<T, double>
struct JsonCodec<T> {
    static Json ToJson(T value) { return detail::DoubleToJson(value); }
    static T FromJson(const Json& json) {
        const double value = detail::DoubleFromJson(json);
        if constexpr (std::same_as<T, float>) {
            if (std::isfinite(value) && std::abs(value) > std::numeric_limits<float>::max()) {
                detail::FailJson("number out of range", json);
            }
        }
        return static_cast<T>(value);
    }
};

template <>
struct JsonCodec<bool> {
    static Json ToJson(bool value) { return Json(value); }
    static bool FromJson(const Json& json) {
        if (!json.is_boolean()) detail::FailJson("expected true or false", json);
        return json.get<bool>();
    }
};

template <class T>
    requires std::is_enum_v<T>
struct JsonCodec<T> {
    static Json ToJson(T value) { return Json(static_cast<int32_t>(value)); }
    static T FromJson(const Json& json) { return static_cast<T>(detail::IntegerFromJson<int32_t>(json)); }
};

template <>
struct JsonCodec<DateTimeOffset> {
    static Json ToJson(const DateTimeOffset& value);
    static DateTimeOffset FromJson(const Json& json);
};

template <FixedStruct T>
struct JsonCodec<T> {
    static Json ToJson(const T& value) {
        Json array = Json::array();
        detail::ForEachIndexed(T::Fields(), [&](auto, auto field) { array.push_back(saving::ToJson(value.*field)); });
        return array;
    }
    static T FromJson(const Json& json) {
        constexpr size_t count = std::tuple_size_v<decltype(T::Fields())>;
        if (!json.is_array() || json.size() != count) detail::FailJson("expected an array of the fields", json);
        T value{};
        detail::ForEachIndexed(T::Fields(), [&](auto index, auto field) {
            using F = std::remove_cvref_t<decltype(value.*field)>;
            value.*field = saving::FromJson<F>(json[index]);
        });
        return value;
    }
};

// A missing text reads as the empty one.
template <>
struct JsonCodec<std::string> {
    static Json ToJson(const std::string& text) { return Json(text); }
    static std::string FromJson(const Json& json) {
        if (json.is_null()) return {};
        if (!json.is_string()) detail::FailJson("expected a text", json);
        return json.get<std::string>();
    }
};

// A missing list reads as the empty one.
template <JsonEncodable T>
struct JsonCodec<std::vector<T>> {
    static Json ToJson(const std::vector<T>& list) {
        Json array = Json::array();
        for (const T& element : list) array.push_back(saving::ToJson(element));
        return array;
    }
    static std::vector<T> FromJson(const Json& json) {
        if (json.is_null()) return {};
        if (!json.is_array()) detail::FailJson("expected a list", json);
        std::vector<T> list;
        list.reserve(json.size());
        for (const Json& element : json) list.push_back(saving::FromJson<T>(element));
        return list;
    }
};

// A missing dictionary reads as the empty one.
template <JsonEncodable K, JsonEncodable V>
struct JsonCodec<std::map<K, V>> {
    static constexpr bool textKeys = std::same_as<K, std::string>;
    static Json ToJson(const std::map<K, V>& map) {
        Json json = textKeys ? Json::object() : Json::array();
        for (const auto& [key, value] : map) {
            if constexpr (textKeys) {
                json[key] = saving::ToJson(value);
            } else {
                json.push_back(Json::array({saving::ToJson(key), saving::ToJson(value)}));
            }
        }
        return json;
    }
    static std::map<K, V> FromJson(const Json& json) {
        if (json.is_null()) return {};
        std::map<K, V> map;
        if constexpr (textKeys) {
            if (!json.is_object()) detail::FailJson("expected a dictionary object", json);
            for (const auto& [key, value] : json.items()) map.try_emplace(key, saving::FromJson<V>(value));
        } else {
            if (!json.is_array()) detail::FailJson("expected a dictionary as a list of pairs", json);
            for (const Json& pair : json) {
                if (!pair.is_array() || pair.size() != 2) detail::FailJson("expected a [key, value] pair", pair);
                if (!map.try_emplace(saving::FromJson<K>(pair[0]), saving::FromJson<V>(pair[1])).second) {
                    detail::FailJson("dictionary key repeated", pair[0]);
                }
            }
        }
        return map;
    }
};

// A dictionary whose entries keep the order they were added in: always a list of [key, value] pairs, since the
// members of a JSON object have no order. An object is read too, in the order the JSON reader lists its members.
template <JsonEncodable K, JsonEncodable V>
struct JsonCodec<InsertionOrderedMap<K, V>> {
    static Json ToJson(const InsertionOrderedMap<K, V>& map) {
        Json json = Json::array();
        for (const auto& [key, value] : map) json.push_back(Json::array({saving::ToJson(key), saving::ToJson(value)}));
        return json;
    }
    static InsertionOrderedMap<K, V> FromJson(const Json& json) {
        InsertionOrderedMap<K, V> map;
        if (json.is_null()) return map;
        if constexpr (std::same_as<K, std::string>) {
            if (json.is_object()) {
                for (const auto& [key, value] : json.items()) map.TryAdd(key, saving::FromJson<V>(value));
                return map;
            }
        }
        if (!json.is_array()) detail::FailJson("expected a dictionary as a list of pairs", json);
        for (const Json& pair : json) {
            if (!pair.is_array() || pair.size() != 2) detail::FailJson("expected a [key, value] pair", pair);
            if (!map.TryAdd(saving::FromJson<K>(pair[0]), saving::FromJson<V>(pair[1]))) {
                detail::FailJson("dictionary key repeated", pair[0]);
            }
        }
        return map;
    }
};

template <JsonEncodable T>
struct JsonCodec<std::optional<T>> {
    static Json ToJson(const std::optional<T>& value) { return value ? saving::ToJson(*value) : Json(nullptr); }
    static std::optional<T> FromJson(const Json& json) {
        if (json.is_null()) return std::nullopt;
        return saving::FromJson<T>(json);
    }
};

// A record held by value is always present; null in its place is an error.
template <RecordType R>
struct JsonCodec<R> {
    static Json ToJson(const R& record) {
        Json object = Json::object();
        detail::ForEachIndexed(R::Members(), [&](auto, const auto& info) {
            using Info = std::remove_cvref_t<decltype(info)>;
            if constexpr (!detail::IsRetired<Info>::value) {
                object[std::string(info.name)] = saving::ToJson(record.*info.pointer);
            }
        });
        return object;
    }
    static R FromJson(const Json& json) {
        if (!json.is_object()) detail::FailJson("expected a record object", json);
        R record;
        detail::ForEachIndexed(R::Members(), [&](auto, const auto& info) {
            using Info = std::remove_cvref_t<decltype(info)>;
            if constexpr (!detail::IsRetired<Info>::value) {
                using T = typename Info::Type;
                auto found = json.find(std::string(info.name));
                if (found == json.end() && !info.formerName.empty()) found = json.find(std::string(info.formerName));
                record.*info.pointer = found == json.end() ? detail::TypeDefault<T>() : saving::FromJson<T>(*found);
            }
        });
        if constexpr (requires { record.AfterRead(); }) record.AfterRead();
        return record;
    }
};

}  // namespace px::saving
