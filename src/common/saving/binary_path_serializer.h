#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "common/saving/record_codec.h"
#include "engine/files/file_system.h"

namespace px::saving {

enum class LoadStatus : uint8_t {
    Loaded,
    Missing,      // no file: a first run
    Undecodable,  // the file is there but is not a valid record
    Failed,       // the file could not be read this time
    Unreadable,   // the path is there but is no file that can ever be read (see files::FileStatus::Unreadable)
};

template <class T>
struct LoadResult {
    LoadStatus status = LoadStatus::Missing;
    std::optional<T> value;  // set when Loaded
    std::string message;     // why, when not Loaded
};

// Writes one record per file, the record encoding and nothing else, and reads it back. Writes are atomic: a
// failure or a crash at any point leaves the previous file whole.
class BinaryPathSerializer {
public:
    explicit BinaryPathSerializer(std::shared_ptr<files::FileSystem> files) : files_(std::move(files)) {}

    template <class T>
    files::FileResult SerializeTo(const T& value, std::string_view path) {
        const Bytes bytes = Encode(value);
        return files_->WriteAtomically(path, bytes);
    }

    template <class T>
    LoadResult<T> DeserializeFrom(std::string_view path) {
        files::ReadResult read = files_->Read(path);
        switch (read.status) {
            case files::FileStatus::Ok: break;
            case files::FileStatus::NotFound: return {LoadStatus::Missing, std::nullopt, std::move(read.message)};
            case files::FileStatus::Failed: return {LoadStatus::Failed, std::nullopt, std::move(read.message)};
            case files::FileStatus::Unreadable: return {LoadStatus::Unreadable, std::nullopt, std::move(read.message)};
        }
        try {
            return {LoadStatus::Loaded, Decode<T>(read.bytes), {}};
        } catch (const DecodeError& error) {
            return {LoadStatus::Undecodable, std::nullopt, std::string(path) + ": " + error.what()};
        }
    }

private:
    std::shared_ptr<files::FileSystem> files_;
};

}  // namespace px::saving
