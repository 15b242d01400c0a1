#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace px::files {

using Bytes = std::vector<uint8_t>;

enum class FileStatus : uint8_t {
    Ok,
    NotFound,  // the file or folder does not exist
    Failed,    // an I/O error that may pass; the message says which
    // The path is there but is no regular file this program may read: a folder, a pipe or device, a link loop, no
    // read permission, or more than FileSystem::MaxReadBytes. Trying again does not help.
    Unreadable,
};

struct FileResult {
    FileStatus status = FileStatus::Ok;
    std::string message;

    static FileResult Success() { return {}; }
    static FileResult NotFound(std::string message) { return {FileStatus::NotFound, std::move(message)}; }
    static FileResult Failure(std::string message) { return {FileStatus::Failed, std::move(message)}; }
    static FileResult Unreadable(std::string message) { return {FileStatus::Unreadable, std::move(message)}; }
    bool Ok() const { return status == FileStatus::Ok; }
};

struct ReadResult : FileResult {
    Bytes bytes;  // the whole file when Ok
};

struct ListResult : FileResult {
    std::vector<std::string> names;  // entry names without their folder, sorted
};

// What a device offers for files. Paths use "/" between names. The primitives need not survive a crash; the
// atomic operations built on them do: after a crash or a failure the target holds either its old contents or the
// complete new ones, never a mix.
class FileSystem {
public:
    // Far above any file the game keeps, so that a path leading to an endless stream is refused, not read.
    static constexpr int64_t MaxReadBytes = 64 * 1024 * 1024;

    virtual ~FileSystem() = default;

    // Reads a regular file whole, following links only to one; never waits on a pipe or device.
    virtual ReadResult Read(std::string_view path) = 0;
    // Creates or truncates the file, writes the bytes and flushes them to the disk. Not atomic: a failure can leave
    // any prefix of the bytes behind.
    virtual FileResult WriteAndSync(std::string_view path, std::span<const uint8_t> bytes) = 0;
    // As WriteAndSync, but only as a new file: anything already at the path, a link above all (even one to nowhere),
    // fails the call and is left as it is, so that nothing is ever written through a link. This default serves a file
    // system without links.
    virtual FileResult CreateAndSync(std::string_view path, std::span<const uint8_t> bytes);
    // Replaces `to` in one step when it exists.
    virtual FileResult Rename(std::string_view from, std::string_view to) = 0;
    // Makes the renames inside the folder durable.
    virtual FileResult SyncFolder(std::string_view path) = 0;
    // Removing a path that does not exist reports NotFound.
    virtual FileResult Remove(std::string_view path) = 0;
    // Whether anything is at the path, a link itself included: a link to nowhere or a link loop exists.
    virtual bool Exists(std::string_view path) = 0;
    // Creates the folder and every missing parent; an existing folder is fine.
    virtual FileResult CreateFolders(std::string_view path) = 0;
    virtual ListResult List(std::string_view path) = 0;

    // Writes a temporary file beside the target, flushes it, renames it over the target and flushes the folder.
    // On failure the temporary file is removed and the target is as it was. A stale temporary (a crash's, or a link
    // planted there) is removed first and the temporary created anew. A target folder that is gone, deleted or
    // renamed while the game runs, is made again, with one warning.
    FileResult WriteAtomically(std::string_view path, std::span<const uint8_t> bytes);
    FileResult WriteAtomically(std::string_view path, std::string_view text);
    // Copies `from` over `to` with the same guarantee; a missing source reports NotFound and leaves `to` alone.
    FileResult CopyAtomically(std::string_view from, std::string_view to);

    // The temporary file WriteAtomically uses for a target.
    static std::string TemporaryPathFor(std::string_view path);
    // The folder holding a path: "" for a bare name, "/" for a name in the root.
    static std::string ParentOf(std::string_view path);
};

}  // namespace px::files
