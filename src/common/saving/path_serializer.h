#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "common/saving/json_codec.h"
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

// A record that either form of file can hold.
template <class T>
concept PathRecord = Encodable<T> && JsonEncodable<T>;

// A record of any type as a serializer writes it, in the form it chooses.
struct RecordToWrite {
    std::function<Bytes()> encode;
    std::function<Json()> toJson;
};

// Where a deserializer puts what it read, in the form it reads; each throws the form's own decoding error.
struct RecordToRead {
    std::function<void(std::span<const uint8_t>)> decode;
    std::function<void(const Json&)> fromJson;
};

// Writes one record as the whole file at a path. The game binds one serializer under this and IDeserializerFromPath.
class ISerializerToPath {
public:
    virtual ~ISerializerToPath() = default;

    template <PathRecord T>
    files::FileResult SerializeTo(const T& value, std::string_view path) {
        return Write(
            RecordToWrite{.encode = [&value] { return Encode(value); }, .toJson = [&value] { return ToJson(value); }},
            path);
    }

protected:
    virtual files::FileResult Write(const RecordToWrite& record, std::string_view path) = 0;
};

// Reads one record back from a path, telling a missing file, one that is not a valid record and one that could not
// be read apart.
class IDeserializerFromPath {
public:
    virtual ~IDeserializerFromPath() = default;

    template <PathRecord T>
    LoadResult<T> DeserializeFrom(std::string_view path) {
        std::optional<T> value;
        auto [status, message] =
            Read(RecordToRead{.decode = [&value](std::span<const uint8_t> bytes) { value = Decode<T>(bytes); },
                              .fromJson = [&value](const Json& json) { value = FromJson<T>(json); }},
                 path);
        return {status, std::move(value), std::move(message)};
    }

protected:
    // The status and, when it is not Loaded, why.
    virtual std::pair<LoadStatus, std::string> Read(const RecordToRead& record, std::string_view path) = 0;
};

namespace detail {

// The file at `path`, or the status that says why there is none.
inline std::pair<LoadStatus, std::string> ReadFile(files::FileSystem& files, std::string_view path,
                                                   files::Bytes& bytes) {
    files::ReadResult read = files.Read(path);
    switch (read.status) {
        case files::FileStatus::Ok: bytes = std::move(read.bytes); return {LoadStatus::Loaded, {}};
        case files::FileStatus::NotFound: return {LoadStatus::Missing, std::move(read.message)};
        case files::FileStatus::Failed: return {LoadStatus::Failed, std::move(read.message)};
        case files::FileStatus::Unreadable: return {LoadStatus::Unreadable, std::move(read.message)};
    }
    return {LoadStatus::Failed, std::move(read.message)};
}

}  // namespace detail

}  // namespace px::saving
