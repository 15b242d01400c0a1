#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "common/saving/binary_path_serializer.h"
#include "common/saving/json_codec.h"
#include "engine/files/file_system.h"

namespace px::saving {

// Writes one record per file as JSON text of its members by name, UTF-8 without a byte-order mark, and reads it
// back. Writes are atomic like BinaryPathSerializer's, and reading tells a missing file, one that is not a valid
// record and one that could not be read apart in the same way.
class JsonPathSerializer {
public:
    explicit JsonPathSerializer(std::shared_ptr<files::FileSystem> files) : files_(std::move(files)) {}

    // A record that JSON cannot hold (a text that is not UTF-8) is reported as Failed and nothing is written.
    template <JsonEncodable T>
    files::FileResult SerializeTo(const T& value, std::string_view path) {
        std::string text;
        try {
            text = saving::ToJson(value).dump(2);
        } catch (const Json::exception& error) {
            return files::FileResult::Failure(std::string(path) + ": not expressible as JSON: " + error.what());
        }
        return files_->WriteAtomically(path, std::string_view(text));
    }

    template <JsonEncodable T>
    LoadResult<T> DeserializeFrom(std::string_view path) {
        files::ReadResult read = files_->Read(path);
        switch (read.status) {
            case files::FileStatus::Ok: break;
            case files::FileStatus::NotFound: return {LoadStatus::Missing, std::nullopt, std::move(read.message)};
            case files::FileStatus::Failed: return {LoadStatus::Failed, std::nullopt, std::move(read.message)};
            case files::FileStatus::Unreadable: return {LoadStatus::Unreadable, std::nullopt, std::move(read.message)};
        }
        const std::string_view text(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size());
        try {
            return {LoadStatus::Loaded, saving::FromJson<T>(ParseJson(text)), {}};
        } catch (const JsonDecodeError& error) {
            return {LoadStatus::Undecodable, std::nullopt, std::string(path) + ": " + error.what()};
        } catch (const Json::exception& error) {
            return {LoadStatus::Undecodable, std::nullopt, std::string(path) + ": " + error.what()};
        }
    }

private:
    std::shared_ptr<files::FileSystem> files_;
};

}  // namespace px::saving
