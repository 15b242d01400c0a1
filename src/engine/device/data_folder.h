#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace px::device {

// Why the data folder cannot be used; what() is one line fit to show the player.
class DataFolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The environment variables the default data folder depends on; empty when unset.
struct DataFolderEnvironment {
    std::string xdgDataHome;
    std::string home;

    static DataFolderEnvironment FromProcess();
};

// The folder the game keeps its files in, created, checked writable and locked against a second copy of the game
// for as long as this object lives. Move-only.
class DataFolder {
public:
    // The explicit folder if given, else $XDG_DATA_HOME/morvantis when XDG_DATA_HOME is an absolute path, else
    // $HOME/.local/share/morvantis. Throws DataFolderError when none of these is known.
    static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& explicitFolder,
                                         const DataFolderEnvironment& environment);

    // Creates the folder with its parents, checks that files with the longest name can be made in it and takes an
    // exclusive lock on its lock file. Throws DataFolderError when it cannot, "Another copy of Morvantis is already
    // using DIR" when the lock is held (also by another DataFolder of this process).
    explicit DataFolder(std::filesystem::path folder);
    ~DataFolder();
    DataFolder(DataFolder&& other) noexcept;
    DataFolder& operator=(DataFolder&& other) noexcept;

    const std::filesystem::path& Path() const { return path_; }

    static constexpr std::string_view LockFileName = "morvantis.lock";
    // No file the game keeps in the folder has a longer name, its temporary and set-aside names included; the
    // writability check makes a file of this length.
    static constexpr size_t LongestFileName = 40;

private:
    std::filesystem::path path_;
    int lockFd_ = -1;
};

}  // namespace px::device
