#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "common/saving/path_serializer.h"
#include "common/saving/record_codec.h"
#include "engine/files/file_system.h"

namespace px::saving {

// Writes one record per file, the record encoding and nothing else, and reads it back. Writes are atomic: a
// failure or a crash at any point leaves the previous file whole. Through its own type it takes any encodable
// record; through the two interfaces, those that JSON can also hold.
class BinaryPathSerializer final : public ISerializerToPath, public IDeserializerFromPath {
public:
    explicit BinaryPathSerializer(std::shared_ptr<files::FileSystem> files) : files_(std::move(files)) {}

    template <class T>
    files::FileResult SerializeTo(const T& value, std::string_view path) {
        return files_->WriteAtomically(path, Encode(value));
    }

    template <class T>
    LoadResult<T> DeserializeFrom(std::string_view path) {
        std::optional<T> value;
        auto [status, message] =
            ReadRecord([&value](std::span<const uint8_t> bytes) { value = Decode<T>(bytes); }, path);
        return {status, std::move(value), std::move(message)};
    }

protected:
    files::FileResult Write(const RecordToWrite& record, std::string_view path) override {
        return files_->WriteAtomically(path, record.encode());
    }
    std::pair<LoadStatus, std::string> Read(const RecordToRead& record, std::string_view path) override {
        return ReadRecord(record.decode, path);
    }

private:
    std::pair<LoadStatus, std::string> ReadRecord(const std::function<void(std::span<const uint8_t>)>& decode,
                                                  std::string_view path) {
        files::Bytes bytes;
        auto read = detail::ReadFile(*files_, path, bytes);
        if (read.first != LoadStatus::Loaded) return read;
        try {
            decode(bytes);
        } catch (const DecodeError& error) {
            return {LoadStatus::Undecodable, std::string(path) + ": " + error.what()};
        }
        return read;
    }

    std::shared_ptr<files::FileSystem> files_;
};

}  // namespace px::saving
