#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace px::game {

// The game's content/ folder (art/, audio/, sheets/, config/): found beside the program or in a folder above it
// (a build folder inside the source tree), else in the current folder or one above it.
std::optional<std::filesystem::path> FindContentFolder();

// Reads content/art/NAME.svg; empty when there is no such file. For the sprite cache.
std::optional<std::string> ReadArt(const std::filesystem::path& contentFolder, std::string_view name);

}  // namespace px::game
