#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/files/file_system.h"

namespace px::files {

// Wraps another file layer and makes it fail on demand, so that a test can walk every failure point of a
// sequence of operations: count the operations of a clean run, then fail the first, the second, and so on.
// A failing write leaves half of its bytes behind, as a torn write would.
class FaultyFileSystem final : public FileSystem {
public:
    explicit FaultyFileSystem(FileSystem& inner) : inner_(inner) {}

    // Operation n (counted from 1 since the last call to this or ResetCount) fails, and, when `sticky`, every one
    // after it as well, as if the device had gone away.
    void FailOperation(int64_t n, bool sticky = false);
    // Lets every operation through again.
    void StopFailing() { failAt_.reset(); }
    void ResetCount() { count_ = 0; }
    // Operations performed (or failed) so far.
    int64_t OperationCount() const { return count_; }
    // Writes succeed until they have written this many bytes in all; the write that crosses the limit stores what
    // still fits and fails, and so does every later one.
    void SetFreeSpace(std::optional<int64_t> bytes) { freeSpace_ = bytes; }
    // Writes, renames, removals and new folders inside this folder fail as a permission error.
    void SetReadOnlyFolder(std::optional<std::string> folder) { readOnlyFolder_ = std::move(folder); }
    // Reading this path fails as for a file without read permission, which a test run as the superuser cannot
    // make on a disk.
    void SetUnreadable(std::optional<std::string> path) { unreadable_ = std::move(path); }

    ReadResult Read(std::string_view path) override;
    FileResult WriteAndSync(std::string_view path, std::span<const uint8_t> bytes) override;
    FileResult Rename(std::string_view from, std::string_view to) override;
    FileResult SyncFolder(std::string_view path) override;
    FileResult Remove(std::string_view path) override;
    bool Exists(std::string_view path) override;
    FileResult CreateFolders(std::string_view path) override;
    ListResult List(std::string_view path) override;

private:
    // Counts one operation and tells whether it must fail.
    bool NextFails();
    bool IsReadOnly(std::string_view path) const;

    FileSystem& inner_;
    int64_t count_ = 0;
    std::optional<int64_t> failAt_;
    bool sticky_ = false;
    std::optional<int64_t> freeSpace_;
    std::optional<std::string> readOnlyFolder_;
    std::optional<std::string> unreadable_;
};

}  // namespace px::files
