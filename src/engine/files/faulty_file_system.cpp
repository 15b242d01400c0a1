/*
 * Decides for each call whether to fail it or pass it to the wrapped file layer. Every override
 * goes through NextFails first, so the count advances whatever the outcome, and an injected fault
 * wins over the unreadable path, the read-only folder and the free space.
 */
#include "engine/files/faulty_file_system.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

namespace px::files {
namespace {

FileResult InjectedFault(std::string_view path) {
    return FileResult::Failure(fmt::format("{}: injected I/O error", path));
}

FileResult PermissionDenied(std::string_view path) {
    return FileResult::Failure(fmt::format("{}: permission denied", path));
}

}  // namespace

// Restarting the count makes n relative to this call: with n = 2 the next operation passes and the
// one after it fails.
void FaultyFileSystem::FailOperation(int64_t n, bool sticky) {
    count_ = 0;
    failAt_ = n;
    sticky_ = sticky;
}

bool FaultyFileSystem::NextFails() {
    ++count_;
    if (!failAt_) return false;
    return count_ == *failAt_ || (sticky_ && count_ > *failAt_);
}

bool FaultyFileSystem::IsReadOnly(std::string_view path) const {
    if (!readOnlyFolder_) return false;
    const std::string parent = ParentOf(path);
    // The added "/" keeps a sibling out: with "a/b" read-only, "a/b/c/d" matches but "a/bc/d" does
    // not. The last test covers the folder itself.
    return parent == *readOnlyFolder_ || parent.starts_with(*readOnlyFolder_ + "/") || path == *readOnlyFolder_;
}

ReadResult FaultyFileSystem::Read(std::string_view path) {
    if (NextFails()) return {InjectedFault(path), {}};
    // Asks the inner layer directly so that the look-up is not counted; a missing file gets the
    // inner layer's own error.
    if (unreadable_ == path && inner_.Exists(path)) {
        return {FileResult::Unreadable(fmt::format("open {}: permission denied", path)), {}};
    }
    return inner_.Read(path);
}

FileResult FaultyFileSystem::WriteAndSync(std::string_view path, std::span<const uint8_t> bytes) {
    if (NextFails()) {
        (void)inner_.WriteAndSync(path, bytes.first(bytes.size() / 2));
        return InjectedFault(path);
    }
    if (IsReadOnly(path)) return PermissionDenied(path);
    // With 10 bytes free, a write of 4 leaves 6, and a following write of 8 stores 6 and fails.
    // cmp_greater compares by value, so a negative limit does not turn into a huge unsigned one.
    if (freeSpace_ && std::cmp_greater(bytes.size(), *freeSpace_)) {
        (void)inner_.WriteAndSync(path, bytes.first(static_cast<size_t>(std::max<int64_t>(*freeSpace_, 0))));
        freeSpace_ = 0;
        return FileResult::Failure(fmt::format("{}: no space left on device", path));
    }
    FileResult result = inner_.WriteAndSync(path, bytes);
    // Only successful writes are charged and Remove gives nothing back: the limit counts bytes
    // written, not bytes stored.
    if (result.Ok() && freeSpace_) *freeSpace_ -= static_cast<int64_t>(bytes.size());
    return result;
}

FileResult FaultyFileSystem::Rename(std::string_view from, std::string_view to) {
    if (NextFails()) return InjectedFault(to);
    if (IsReadOnly(from)) return PermissionDenied(from);
    if (IsReadOnly(to)) return PermissionDenied(to);
    return inner_.Rename(from, to);
}

FileResult FaultyFileSystem::SyncFolder(std::string_view path) {
    if (NextFails()) return InjectedFault(path);
    return inner_.SyncFolder(path);
}

FileResult FaultyFileSystem::Remove(std::string_view path) {
    if (NextFails()) return InjectedFault(path);
    if (IsReadOnly(path)) return PermissionDenied(path);
    return inner_.Remove(path);
}

bool FaultyFileSystem::Exists(std::string_view path) {
    // A failed look-up cannot say so; it answers as for a file that is not there.
    if (NextFails()) return false;
    return inner_.Exists(path);
}

FileResult FaultyFileSystem::CreateFolders(std::string_view path) {
    if (NextFails()) return InjectedFault(path);
    // A folder that already exists needs no change, so asking for it succeeds even where nothing
    // may be written.
    if (IsReadOnly(path) && !inner_.Exists(path)) return PermissionDenied(path);
    return inner_.CreateFolders(path);
}

ListResult FaultyFileSystem::List(std::string_view path) {
    if (NextFails()) return {InjectedFault(path), {}};
    return inner_.List(path);
}

}  // namespace px::files
