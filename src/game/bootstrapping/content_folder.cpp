/*
 * Locates content/ by climbing from the executable's folder, then from the current folder, and
 * reads one drawing out of it as text.
 */
#include "game/bootstrapping/content_folder.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace px::game {

namespace {

std::optional<std::filesystem::path> SearchUpwards(std::filesystem::path from) {
    std::error_code error;
    // At most six folders are tried, the start included. From /a/b the candidates are
    // /a/b/content, /a/content and /content; the root is its own parent, which ends the loop.
    for (int level = 0; level < 6 && !from.empty(); ++level) {
        std::filesystem::path candidate = from / "content";
        // Requiring art/ inside keeps an unrelated folder named content from matching.
        if (std::filesystem::is_directory(candidate / "art", error)) return candidate;
        if (!from.has_parent_path() || from.parent_path() == from) break;
        from = from.parent_path();
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> FindContentFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        if (auto found = SearchUpwards(program.parent_path())) return found;
    }
    const std::filesystem::path current = std::filesystem::current_path(error);
    if (!error) return SearchUpwards(current);
    return std::nullopt;
}

std::optional<std::string> ReadArt(const std::filesystem::path& contentFolder, std::string_view name) {
    std::ifstream file(contentFolder / "art" / (std::string(name) + ".svg"), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    // An empty file gives an empty string, not nullopt.
    return std::move(text).str();
}

}  // namespace px::game
