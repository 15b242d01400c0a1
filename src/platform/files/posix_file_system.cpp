/*
 * Carries out file operations through POSIX descriptors and std::filesystem, and turns system
 * errors into results that tell a missing file from other failures. Both writing methods share one
 * routine that returns success only after the data is synced and the descriptor closed. Rename
 * changes folder entries without syncing them; that takes a separate SyncFolder call on the
 * folder.
 */
#include "platform/files/posix_file_system.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

namespace px::files {
namespace {

// ENOTDIR counts as not found too: if "a" is a file, nothing can exist at "a/b".
FileResult FromErrno(std::string_view what, std::string_view path, int error) {
    std::string message = fmt::format("{} {}: {}", what, path, std::strerror(error));
    if (error == ENOENT || error == ENOTDIR) return FileResult::NotFound(std::move(message));
    return FileResult::Failure(std::move(message));
}

FileResult FromErrorCode(std::string_view what, std::string_view path, const std::error_code& error) {
    return FromErrno(what, path, error.value());
}

// Closes the descriptor on every path out; Close reports the error a deferred write may only show there.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    // A copy would close the same number twice, by which time it might belong to another file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // The descriptor is given up before closing, so the destructor does not close it again even
    // when this reports an error.
    int Close() { return ::close(std::exchange(fd_, -1)) == 0 ? 0 : errno; }

private:
    int fd_;
};

std::string_view KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "is a folder";
    if (S_ISFIFO(mode)) return "is a named pipe";
    if (S_ISSOCK(mode)) return "is a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device";
    return "is not a regular file";
}

// An empty path means the current folder here, whereas open would reject it with ENOENT.
std::string PathText(std::string_view path) {
    return path.empty() ? std::string(".") : std::string(path);
}

FileResult OpenWriteAndSync(std::string_view path, int flags, std::span<const uint8_t> bytes) {
    Descriptor file(::open(PathText(path).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0644));
    if (!file.Valid()) return FromErrno("open", path, errno);
    // write may take fewer bytes than offered: if 4,096 of 10,000 go through, the next turn offers
    // the remaining 5,904. An empty span skips the loop and still leaves a synced, empty file.
    while (!bytes.empty()) {
        const ssize_t put = ::write(file.Get(), bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) return FromErrno("write", path, errno);
        bytes = bytes.subspan(static_cast<size_t>(put));
    }
    // Must come before Close, as it needs the open descriptor. On any failure, what was written so
    // far stays at the path.
    if (::fsync(file.Get()) != 0) return FromErrno("fsync", path, errno);
    if (const int error = file.Close(); error != 0) return FromErrno("close", path, error);
    return FileResult::Success();
}

}  // namespace

ReadResult PosixFileSystem::Read(std::string_view path) {
    // Without O_NONBLOCK, opening a named pipe waits for a writer that may never come.
    Descriptor file(::open(PathText(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!file.Valid()) {
        const int error = errno;
        // With these errors the path may well hold something that cannot be opened, such as a
        // socket (ENXIO), so they are kept apart from a missing file.
        if (error == ELOOP || error == EACCES || error == EPERM || error == ENXIO) {
            return {FileResult::Unreadable(fmt::format("open {}: {}", path, std::strerror(error))), {}};
        }
        return {FromErrno("open", path, error), {}};
    }
    // Checked on the opened descriptor, so that the path cannot be swapped for something else in between.
    struct stat info{};
    if (::fstat(file.Get(), &info) != 0) return {FromErrno("stat", path, errno), {}};
    if (!S_ISREG(info.st_mode)) {
        return {FileResult::Unreadable(fmt::format("read {}: {}", path, KindOf(info.st_mode))), {}};
    }
    // A file of exactly MaxReadBytes is still accepted, here and in the loop below.
    if (info.st_size > MaxReadBytes) {
        return {FileResult::Unreadable(fmt::format("read {}: larger than {} bytes", path, MaxReadBytes)), {}};
    }
    ReadResult result;
    // The reported size is only a hint for the allocation; the loop reads until read returns 0,
    // whatever the size said.
    result.bytes.reserve(static_cast<size_t>(std::max<off_t>(info.st_size, 0)));
    uint8_t buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return {FromErrno("read", path, errno), {}};
        if (got == 0) break;
        result.bytes.insert(result.bytes.end(), buffer, buffer + got);
        // A file that grows while it is read is bounded too.
        if (std::cmp_greater(result.bytes.size(), MaxReadBytes)) {
            return {FileResult::Unreadable(fmt::format("read {}: larger than {} bytes", path, MaxReadBytes)), {}};
        }
    }
    return result;
}

FileResult PosixFileSystem::WriteAndSync(std::string_view path, std::span<const uint8_t> bytes) {
    return OpenWriteAndSync(path, O_TRUNC, bytes);
}

FileResult PosixFileSystem::CreateAndSync(std::string_view path, std::span<const uint8_t> bytes) {
    // O_EXCL fails on any link at the path, dangling or not; O_NOFOLLOW says so again for the reader.
    return OpenWriteAndSync(path, O_EXCL | O_NOFOLLOW, bytes);
}

FileResult PosixFileSystem::Rename(std::string_view from, std::string_view to) {
    // An existing file at the target is replaced in one step, so other processes see either the
    // old file or the new one.
    if (::rename(PathText(from).c_str(), PathText(to).c_str()) != 0) return FromErrno("rename", from, errno);
    return FileResult::Success();
}

FileResult PosixFileSystem::SyncFolder(std::string_view path) {
    Descriptor folder(::open(PathText(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.Valid()) return FromErrno("open", path, errno);
    // EINVAL means that the file system cannot sync a folder, which is let through as success.
    if (::fsync(folder.Get()) != 0 && errno != EINVAL) return FromErrno("fsync", path, errno);
    return FileResult::Success();
}

FileResult PosixFileSystem::Remove(std::string_view path) {
    std::error_code error;
    // remove returns false without an error when nothing was there, hence the third outcome below.
    // It also removes an empty folder.
    if (std::filesystem::remove(PathText(path), error)) return FileResult::Success();
    if (error) return FromErrorCode("remove", path, error);
    return FileResult::NotFound(fmt::format("remove {}: no such file", path));
}

bool PosixFileSystem::Exists(std::string_view path) {
    // symlink_status: a free name is one with nothing at it, not even a link that leads nowhere, since a rename
    // onto a link replaces the link and a rename of a folder onto one fails.
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(PathText(path), error));
}

FileResult PosixFileSystem::CreateFolders(std::string_view path) {
    std::error_code error;
    // Folders that already exist are not an error.
    std::filesystem::create_directories(PathText(path), error);
    if (error) return FromErrorCode("create", path, error);
    return FileResult::Success();
}

ListResult PosixFileSystem::List(std::string_view path) {
    std::error_code error;
    ListResult result;
    // Both the constructor and increment report through the error code, so it is checked before an
    // entry is used.
    for (std::filesystem::directory_iterator entry(PathText(path), error), end; !error && entry != end;
         entry.increment(error)) {
        result.names.push_back(entry->path().filename().string());
    }
    // A listing that breaks off midway returns no names rather than a partial list.
    if (error) return {FromErrorCode("list", path, error), {}};
    // The system gives entries in no set order; sorting makes the result repeatable.
    std::sort(result.names.begin(), result.names.end());
    return result;
}

}  // namespace px::files
