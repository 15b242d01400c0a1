/*
 * Keeps file bytes and folder names under their full paths, so the tree exists only in the "/"
 * inside the keys. Calls that need a folder ask FolderExists, which takes "" and "/" as given;
 * those two are never stored. Bytes are copied in and out, so nothing a caller holds points into
 * the map.
 */
#include "engine/files/memory_file_system.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

namespace px::files {

// Because the two roots are answered without a lookup, the upward walk in CreateFolders has an
// end, and Remove finds no root to erase.
bool MemoryFileSystem::FolderExists(std::string_view path) const {
    return path.empty() || path == "/" || folders_.contains(path);
}

ReadResult MemoryFileSystem::Read(std::string_view path) {
    if (folders_.contains(path)) return {FileResult::Unreadable(fmt::format("read {}: is a folder", path)), {}};
    const auto found = files_.find(path);
    if (found == files_.end()) return {FileResult::NotFound(fmt::format("{}: no such file", path)), {}};
    // The size is unsigned and the limit signed, so they are compared by value; a file of exactly
    // 67108864 bytes is still read.
    if (std::cmp_greater(found->second.size(), MaxReadBytes)) {
        return {FileResult::Unreadable(fmt::format("read {}: larger than {} bytes", path, MaxReadBytes)), {}};
    }
    return {FileResult::Success(), found->second};
}

FileResult MemoryFileSystem::WriteAndSync(std::string_view path, std::span<const uint8_t> bytes) {
    if (!FolderExists(ParentOf(path))) return FileResult::NotFound(fmt::format("{}: no such folder", path));
    if (folders_.contains(path)) return FileResult::Failure(fmt::format("{}: is a folder", path));
    // The new vector is built whole before it replaces the old one, so a span into this file's own
    // stored bytes stays readable during the copy.
    files_.insert_or_assign(std::string(path), Bytes(bytes.begin(), bytes.end()));
    return FileResult::Success();
}

FileResult MemoryFileSystem::Rename(std::string_view from, std::string_view to) {
    const auto found = files_.find(from);
    if (found == files_.end()) return FileResult::NotFound(fmt::format("{}: no such file", from));
    if (!FolderExists(ParentOf(to))) return FileResult::NotFound(fmt::format("{}: no such folder", to));
    if (from == to) return FileResult::Success();
    // Both checks are done by now, so a failed rename has changed neither path. The bytes are
    // taken out before erase destroys their entry.
    Bytes bytes = std::move(found->second);
    files_.erase(found);
    files_.insert_or_assign(std::string(to), std::move(bytes));
    return FileResult::Success();
}

FileResult MemoryFileSystem::SyncFolder(std::string_view path) {
    if (!FolderExists(path)) return FileResult::NotFound(fmt::format("{}: no such folder", path));
    return FileResult::Success();
}

FileResult MemoryFileSystem::Remove(std::string_view path) {
    if (const auto found = files_.find(path); found != files_.end()) {
        files_.erase(found);
        return FileResult::Success();
    }
    if (const auto found = folders_.find(path); found != folders_.end()) {
        const std::string prefix = std::string(path) + "/";
        for (const auto& [name, bytes] : files_) {
            if (name.starts_with(prefix)) return FileResult::Failure(fmt::format("{}: folder not empty", path));
        }
        folders_.erase(found);
        return FileResult::Success();
    }
    return FileResult::NotFound(fmt::format("{}: no such file", path));
}

bool MemoryFileSystem::Exists(std::string_view path) {
    return files_.contains(path) || FolderExists(path);
}

FileResult MemoryFileSystem::CreateFolders(std::string_view path) {
    // Climbs from the deepest folder until one exists: "a/b/c" adds "a/b/c", "a/b" and "a", then
    // stops at "".
    for (std::string folder(path); !FolderExists(folder); folder = ParentOf(folder)) {
        if (files_.contains(folder)) return FileResult::Failure(fmt::format("{}: is a file", folder));
        folders_.insert(folder);
    }
    return FileResult::Success();
}

ListResult MemoryFileSystem::List(std::string_view path) {
    if (!FolderExists(path)) return {FileResult::NotFound(fmt::format("{}: no such folder", path)), {}};
    ListResult result;
    const auto addChild = [&](const std::string& name) {
        // For a bare name rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept;
        // "a/b.txt" gives "b.txt".
        if (ParentOf(name) == path) result.names.push_back(name.substr(name.rfind('/') + 1));
    };
    for (const auto& [name, bytes] : files_) addChild(name);
    for (const std::string& name : folders_) addChild(name);
    std::sort(result.names.begin(), result.names.end());
    return result;
}

}  // namespace px::files
