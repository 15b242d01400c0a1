#pragma once

#include "engine/files/file_system.h"

namespace px::files {

// The device's own files, through POSIX calls so that every write reaches the disk before it is reported done.
class PosixFileSystem final : public FileSystem {
public:
    ReadResult Read(std::string_view path) override;
    FileResult WriteAndSync(std::string_view path, std::span<const uint8_t> bytes) override;
    FileResult CreateAndSync(std::string_view path, std::span<const uint8_t> bytes) override;
    FileResult Rename(std::string_view from, std::string_view to) override;
    FileResult SyncFolder(std::string_view path) override;
    FileResult Remove(std::string_view path) override;
    bool Exists(std::string_view path) override;
    FileResult CreateFolders(std::string_view path) override;
    ListResult List(std::string_view path) override;
};

}  // namespace px::files
