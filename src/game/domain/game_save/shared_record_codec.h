#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "common/saving/json_codec.h"
#include "common/saving/record_codec.h"

namespace px::saving {

// A member held by shared pointer, so that the feature that mirrors it and the root record that writes it see the
// same object. Null is stored as the missing form of the pointee's kind (the no-record marker for a record, the
// missing count for a dictionary) and reads back as null.
template <class T>
    requires Encodable<std::optional<T>>
struct Codec<std::shared_ptr<T>> {
    static void Write(RecordWriter& writer, const std::shared_ptr<T>& value) {
        if (value) {
            Codec<T>::Write(writer, *value);
        } else {
            Codec<std::optional<T>>::Write(writer, std::nullopt);
        }
    }
    static std::shared_ptr<T> Read(RecordReader& reader) {
        std::optional<T> value = Codec<std::optional<T>>::Read(reader);
        if (!value) return nullptr;
        return std::make_shared<T>(std::move(*value));
    }
};

// The same in JSON, where null is null: the cloud copy of the save.
template <class T>
    requires JsonEncodable<std::optional<T>>
struct JsonCodec<std::shared_ptr<T>> {
    static Json ToJson(const std::shared_ptr<T>& value) {
        return value ? JsonCodec<T>::ToJson(*value) : JsonCodec<std::optional<T>>::ToJson(std::nullopt);
    }
    static std::shared_ptr<T> FromJson(const Json& json) {
        std::optional<T> value = JsonCodec<std::optional<T>>::FromJson(json);
        if (!value) return nullptr;
        return std::make_shared<T>(std::move(*value));
    }
};

}  // namespace px::saving
