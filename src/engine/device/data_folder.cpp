#include "engine/device/data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace px::device {
namespace {

std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string ErrnoText(int error) {
    return std::generic_category().message(error);
}

// Making and removing a file proves more than access(2), which root passes even on a read-only mount. The file's
// name is as long as the longest the game writes, so that a folder whose path leaves no room for that name is refused
// here rather than failing that file's every write.
void CheckWritable(const std::filesystem::path& folder) {
    constexpr std::string_view Prefix = ".write-test-";
    constexpr std::string_view Unique = "XXXXXX";
    static_assert(DataFolder::LongestFileName >= Prefix.size() + Unique.size());
    std::string probe =
        (folder / (std::string(Prefix) + std::string(DataFolder::LongestFileName - Prefix.size() - Unique.size(), '-') +
                   std::string(Unique)))
            .string();
    const int fd = ::mkostemp(probe.data(), O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // Playing on without saving would lose the player's progress without a word, so the game does not start.
        throw DataFolderError(
            fmt::format("The data folder {} is not writable ({}): the game could not save there. "
                        "Make it writable, or choose another with --data-dir DIR",
                        folder.string(), ErrnoText(error)));
    }
    ::close(fd);
    ::unlink(probe.c_str());
}

}  // namespace

DataFolderEnvironment DataFolderEnvironment::FromProcess() {
    return {.xdgDataHome = EnvironmentValue("XDG_DATA_HOME"), .home = EnvironmentValue("HOME")};
}

std::filesystem::path DataFolder::Resolve(const std::optional<std::filesystem::path>& explicitFolder,
                                          const DataFolderEnvironment& environment) {
    if (explicitFolder) {
        if (explicitFolder->empty())
            throw DataFolderError("The data folder's path is empty; choose one with --data-dir DIR");
        return *explicitFolder;
    }
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (std::filesystem::path xdg = environment.xdgDataHome; xdg.is_absolute()) return xdg / "morvantis";
    if (!environment.home.empty()) return std::filesystem::path(environment.home) / ".local/share/morvantis";
    throw DataFolderError("Cannot find a data folder: neither XDG_DATA_HOME nor HOME is set; pass --data-dir DIR");
}

DataFolder::DataFolder(std::filesystem::path folder) : path_(std::move(folder)) {
    if (path_.empty()) throw DataFolderError("The data folder's path is empty; choose one with --data-dir DIR");
    std::error_code error;
    std::filesystem::create_directories(path_, error);
    if (error)
        throw DataFolderError(fmt::format("Cannot create the data folder {}: {}", path_.string(), error.message()));
    if (!std::filesystem::is_directory(path_, error)) {
        throw DataFolderError(fmt::format("The data folder {} is not a folder", path_.string()));
    }
    CheckWritable(path_);

    const std::filesystem::path lockFile = path_ / LockFileName;
    lockFd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lockFd_ < 0) {
        const int openError = errno;
        throw DataFolderError(fmt::format("Cannot open {}: {}", lockFile.string(), ErrnoText(openError)));
    }
    // flock locks belong to the open file description, so a second DataFolder in this process is refused too.
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        const int lockError = errno;
        ::close(std::exchange(lockFd_, -1));
        if (lockError == EWOULDBLOCK) {
            throw DataFolderError(fmt::format("Another copy of Morvantis is already using {}", path_.string()));
        }
        throw DataFolderError(fmt::format("Cannot lock {}: {}", lockFile.string(), ErrnoText(lockError)));
    }
}

DataFolder::~DataFolder() {
    if (lockFd_ >= 0) ::close(lockFd_);
}

DataFolder::DataFolder(DataFolder&& other) noexcept
    : path_(std::move(other.path_)), lockFd_(std::exchange(other.lockFd_, -1)) {}

DataFolder& DataFolder::operator=(DataFolder&& other) noexcept {
    if (this != &other) {
        if (lockFd_ >= 0) ::close(lockFd_);
        path_ = std::move(other.path_);
        lockFd_ = std::exchange(other.lockFd_, -1);
    }
    return *this;
}

}  // namespace px::device
