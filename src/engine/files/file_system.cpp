#include "engine/files/file_system.h"

#include <fmt/format.h>

#include "core/log/log.h"

namespace px::files {

FileResult FileSystem::CreateAndSync(std::string_view path, std::span<const uint8_t> bytes) {
    if (Exists(path)) return FileResult::Failure(fmt::format("create {}: File exists", path));
    return WriteAndSync(path, bytes);
}

FileResult FileSystem::WriteAtomically(std::string_view path, std::span<const uint8_t> bytes) {
    const std::string temporary = TemporaryPathFor(path);
    // Removing a link removes the link, not what it points to. Should the removal fail, the exclusive creation below
    // refuses whatever is left there.
    (void)Remove(temporary);
    FileResult result = CreateAndSync(temporary, bytes);
    if (result.status == FileStatus::NotFound) {
        // The folder is gone: without it, every later save would fail too and all play from here on would be lost.
        const std::string folder = ParentOf(path);
        if (CreateFolders(folder).Ok()) {
            log::Warning("The folder {} was gone; made it again to save {}", folder.empty() ? "." : folder, path);
            result = CreateAndSync(temporary, bytes);
        }
    }
    if (result.Ok()) result = Rename(temporary, path);
    if (!result.Ok()) {
        // Best effort: a leftover temporary file is harmless, the next write truncates it.
        (void)Remove(temporary);
        return result;
    }
    // The new contents are complete at this point; a failed folder flush only means the rename might not survive
    // a power cut, and the caller must hear of it.
    return SyncFolder(ParentOf(path));
}

FileResult FileSystem::WriteAtomically(std::string_view path, std::string_view text) {
    return WriteAtomically(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

FileResult FileSystem::CopyAtomically(std::string_view from, std::string_view to) {
    ReadResult source = Read(from);
    if (!source.Ok()) return source;
    return WriteAtomically(to, source.bytes);
}

std::string FileSystem::TemporaryPathFor(std::string_view path) {
    return std::string(path) + ".tmp";
}

std::string FileSystem::ParentOf(std::string_view path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return "";
    if (slash == 0) return "/";
    return std::string(path.substr(0, slash));
}

}  // namespace px::files
