#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "common/saving/json_codec.h"
#include "common/saving/path_serializer.h"
#include "engine/files/file_system.h"

namespace px::saving {

// Writes one record per file as JSON text of its members by name, UTF-8 without a byte-order mark, and reads it
// back. Writes are atomic like BinaryPathSerializer's, and reading tells a missing file, one that is not a valid
// record and one that could not be read apart in the same way.
class JsonPathSerializer final : public ISerializerToPath, public IDeserializerFromPath {
public:
    explicit JsonPathSerializer(std::shared_ptr<files::FileSystem> files) : files_(std::move(files)) {}

    // A record that JSON cannot hold (a text that is not UTF-8) is reported as Failed and nothing is written.
    template <JsonEncodable T>
    files::FileResult SerializeTo(const T& value, std::string_view path) {
        return WriteJson([&value] { return saving::ToJson(value); }, path);
    }

    template <JsonEncodable T>
    LoadResult<T> DeserializeFrom(std::string_view path) {
        std::optional<T> value;
        auto [status, message] = ReadJson([&value](const Json& json) { value = saving::FromJson<T>(json); }, path);
        return {status, std::move(value), std::move(message)};
    }

protected:
    files::FileResult Write(const RecordToWrite& record, std::string_view path) override {
        return WriteJson(record.toJson, path);
    }
    std::pair<LoadStatus, std::string> Read(const RecordToRead& record, std::string_view path) override {
        return ReadJson(record.fromJson, path);
    }

private:
    files::FileResult WriteJson(const std::function<Json()>& toJson, std::string_view path) {
        std::string text;
        try {
            text = toJson().dump(2);
        } catch (const Json::exception& error) {
            return files::FileResult::Failure(std::string(path) + ": not expressible as JSON: " + error.what());
        }
        return files_->WriteAtomically(path, std::string_view(text));
    }
    std::pair<LoadStatus, std::string> ReadJson(const std::function<void(const Json&)>& fromJson,
                                                std::string_view path) {
        files::Bytes bytes;
        auto read = detail::ReadFile(*files_, path, bytes);
        if (read.first != LoadStatus::Loaded) return read;
        const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        try {
            fromJson(ParseJson(text));
        } catch (const JsonDecodeError& error) {
            return {LoadStatus::Undecodable, std::string(path) + ": " + error.what()};
        } catch (const Json::exception& error) {
            return {LoadStatus::Undecodable, std::string(path) + ": " + error.what()};
        }
        return read;
    }

    std::shared_ptr<files::FileSystem> files_;
};

}  // namespace px::saving
