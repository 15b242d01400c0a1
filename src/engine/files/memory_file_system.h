#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/files/file_system.h"

namespace px::files {

// Files held in memory, for tests. Writing needs the parent folder to exist, as on a disk; the root and bare
// names always have one.
class MemoryFileSystem final : public FileSystem {
public:
    ReadResult Read(std::string_view path) override;
    FileResult WriteAndSync(std::string_view path, std::span<const uint8_t> bytes) override;
    FileResult Rename(std::string_view from, std::string_view to) override;
    FileResult SyncFolder(std::string_view path) override;
    FileResult Remove(std::string_view path) override;
    bool Exists(std::string_view path) override;
    FileResult CreateFolders(std::string_view path) override;
    ListResult List(std::string_view path) override;

private:
    bool FolderExists(std::string_view path) const;

    std::map<std::string, Bytes, std::less<>> files_;
    std::set<std::string, std::less<>> folders_;
};

}  // namespace px::files
