#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/rasterizer.h"

struct _TTF_Font;

namespace px::sdl {

// Where fonts are looked for, first match wins: the game's content/fonts/ (to override), then the user's and the
// system's font folders.
std::vector<std::filesystem::path> FontFolders(const std::filesystem::path& contentFolder);

// SVG through SDL_image, type through SDL_ttf. Fonts are read once and opened per pixel size on first use.
class SdlRasterizer final : public render::Rasterizer {
public:
    // Empty, with `error` set to one line, when a weight's font is in none of the folders.
    static std::unique_ptr<SdlRasterizer> Create(std::span<const std::filesystem::path> fontFolders,
                                                 std::string& error);
    ~SdlRasterizer() override;
    SdlRasterizer(const SdlRasterizer&) = delete;
    SdlRasterizer& operator=(const SdlRasterizer&) = delete;

    std::optional<render::Image> RasterizeSvg(std::string_view svg, glm::ivec2 maxSize) override;
    std::optional<render::FontMetrics> Metrics(render::FontWeight weight, int pixelSize) override;
    std::optional<float> Advance(render::FontWeight weight, int pixelSize, char32_t codepoint) override;
    std::optional<render::GlyphImage> RasterizeGlyph(render::FontWeight weight, int pixelSize, char32_t codepoint,
                                                     int outline) override;
    float Kerning(render::FontWeight weight, int pixelSize, char32_t previous, char32_t next) override;

private:
    SdlRasterizer() = default;
    _TTF_Font* Font(render::FontWeight weight, int pixelSize, int outline);

    // The font files' bytes, which the open fonts read from.
    std::array<std::vector<uint8_t>, render::FontWeightCount> fontData_;
    std::unordered_map<uint64_t, _TTF_Font*> fonts_;
    bool ttfStarted_ = false;
};

}  // namespace px::sdl
