/*
 * Turns SVG text and font glyphs into RGBA8 images, and measures type for layout. Create finds and
 * reads one font file per weight before it starts SDL_ttf; after that the glyph and metric calls
 * go through Font, which opens a font on first use and keeps it. The open fonts read from the
 * bytes in fontData_, so those must stay unchanged until the destructor has closed the fonts. SDL
 * surfaces pass through ToImage and are freed here, so callers receive plain images.
 */
#include "platform/sdl/sdl_rasterizer.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "core/log/log.h"
#include "engine/text/utf8.h"

namespace px::sdl {

namespace {

// Indexed by render::FontWeight, so the order must follow that type. A weight added without a name
// here would leave a null pointer.
constexpr const char* FontNames[render::FontWeightCount] = {"Inter-Medium", "Inter-SemiBold", "Inter-ExtraBold",
                                                            "Inter-Black"};

// The folder order decides first and the extension second: a .ttf in an earlier folder beats an
// .otf in a later one. With the error_code overload a folder that does not exist counts as no
// match instead of throwing.
std::optional<std::filesystem::path> FindFont(std::span<const std::filesystem::path> folders, std::string_view name) {
    std::error_code error;
    for (const std::filesystem::path& folder : folders) {
        for (const char* extension : {".otf", ".ttf"}) {
            std::filesystem::path candidate = folder / (std::string(name) + extension);
            if (std::filesystem::is_regular_file(candidate, error)) return candidate;
        }
    }
    return std::nullopt;
}

std::optional<std::vector<uint8_t>> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    std::ifstream file(path, std::ios::binary);
    // Must come before the buffer is made: on an error file_size returns the largest value of its
    // type, which is no size to allocate.
    if (error || size == 0 || !file) return std::nullopt;
    // In one read: a font is a few hundred kilobytes, and reading it a character at a time slows the launch.
    std::vector<uint8_t> bytes(size);
    // A file that yields fewer bytes than its size fails the read, so a partial font is not
    // returned.
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

// Copies a surface of any format into RGBA8.
std::optional<render::Image> ToImage(SDL_Surface* surface) {
    // Rasterised art comes in RGBA8 already: converting it would hold a third copy of a large image at once.
    SDL_Surface* converted = surface->format->format == SDL_PIXELFORMAT_RGBA32
                                 ? surface
                                 : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!converted) return std::nullopt;
    render::Image image(converted->w, converted->h);
    SDL_LockSurface(converted);
    for (int y = 0; y < converted->h; ++y) {
        // Copied row by row because SDL may pad the rows: at 3 pixels wide a row holds 12 bytes,
        // yet the pitch may be 16. The image has no padding.
        const auto* row = static_cast<const uint8_t*>(converted->pixels) + static_cast<ptrdiff_t>(y) * converted->pitch;
        std::copy_n(row, static_cast<size_t>(converted->w) * 4,
                    image.pixels.begin() + static_cast<ptrdiff_t>(y) * converted->w * 4);
    }
    SDL_UnlockSurface(converted);
    // Only the converted copy is freed here; the surface passed in stays the caller's.
    if (converted != surface) SDL_FreeSurface(converted);
    return image;
}

std::string Utf8(std::initializer_list<char32_t> codepoints) {
    std::string text;
    for (char32_t codepoint : codepoints) text::AppendUtf8(text, codepoint);
    return text;
}

// A failed measurement gives 0, which Kerning takes as no answer.
int TextWidth(TTF_Font* font, const std::string& text) {
    int width = 0;
    int height = 0;
    return TTF_SizeUTF8(font, text.c_str(), &width, &height) == 0 ? width : 0;
}

}  // namespace

// An environment variable that is set but empty counts as unset, and HOME is looked at only
// without XDG_DATA_HOME. The folders are not checked for existence, as FindFont passes over those
// that hold no match.
std::vector<std::filesystem::path> FontFolders(const std::filesystem::path& contentFolder) {
    std::vector<std::filesystem::path> folders{contentFolder / "fonts"};
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
        folders.emplace_back(std::filesystem::path(data) / "fonts");
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        folders.emplace_back(std::filesystem::path(home) / ".local/share/fonts");
    }
    for (const char* folder : {"/usr/local/share/fonts", "/usr/share/fonts/opentype/inter",
                               "/usr/share/fonts/truetype/inter", "/usr/share/fonts/OTF", "/usr/share/fonts/TTF"}) {
        folders.emplace_back(folder);
    }
    return folders;
}

std::unique_ptr<SdlRasterizer> SdlRasterizer::Create(std::span<const std::filesystem::path> fontFolders,
                                                     std::string& error) {
    std::unique_ptr<SdlRasterizer> rasterizer(new SdlRasterizer());
    for (int weight = 0; weight < render::FontWeightCount; ++weight) {
        const std::optional<std::filesystem::path> path = FindFont(fontFolders, FontNames[weight]);
        std::optional<std::vector<uint8_t>> bytes;
        if (path) bytes = ReadFile(*path);
        // A file that was found but is empty or unreadable ends up here too, and later folders are
        // not tried for it.
        if (!bytes) {
            error = fmt::format("The font {} is missing: install fonts-inter or put {}.otf in content/fonts/",
                                FontNames[weight], FontNames[weight]);
            return nullptr;
        }
        rasterizer->fontData_[static_cast<size_t>(weight)] = std::move(*bytes);
    }
    if (TTF_Init() != 0) {
        error = fmt::format("The type library does not start: {}", TTF_GetError());
        return nullptr;
    }
    // Tells the destructor to call TTF_Quit; the early returns above leave it false, so that a
    // library that did not start is not stopped.
    rasterizer->ttfStarted_ = true;
    return rasterizer;
}

SdlRasterizer::~SdlRasterizer() {
    // Fonts have to close before TTF_Quit, and while fontData_ is still there, which holds because
    // members are destroyed after this body. Sizes that failed to open are stored as null.
    for (auto& [key, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* SdlRasterizer::Font(render::FontWeight weight, int pixelSize, int outline) {
    // Weight from bit 40, outline from bit 20, size in the low bits: weight 1 at 32 pixels with
    // outline 2 gives (1 << 40) | (2 << 20) | 32. Size and outline must stay below 1048576 (2 to
    // the 20th) to keep the fields apart.
    const uint64_t key = (static_cast<uint64_t>(weight) << 40) | (static_cast<uint64_t>(outline) << 20) |
                         static_cast<uint64_t>(pixelSize);
    if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    const std::vector<uint8_t>& data = fontData_[static_cast<size_t>(weight)];
    TTF_Font* font = nullptr;
    if (pixelSize > 0 && !data.empty()) {
        // The 1 hands the stream to SDL_ttf, which closes it with the font; the bytes behind it
        // are not copied and remain in fontData_.
        font = TTF_OpenFontRW(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), 1, pixelSize);
        // The outline is a setting of the open font, which is why it is part of the key: changing
        // it on a shared font would alter the plain glyphs.
        if (font && outline > 0) TTF_SetFontOutline(font, outline);
        if (!font)
            log::Error("Cannot open the font {} at {} pixels: {}", FontNames[static_cast<size_t>(weight)], pixelSize,
                       TTF_GetError());
    }
    // A failure is stored as well, so the same size is neither tried nor logged again.
    fonts_.emplace(key, font);
    return font;
}

std::optional<render::Image> SdlRasterizer::RasterizeSvg(std::string_view svg, glm::ivec2 maxSize) {
    // SDL_image leaks a little on text that is no SVG at all.
    if (svg.find("<svg") == std::string_view::npos || maxSize.x <= 0 || maxSize.y <= 0) return std::nullopt;
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!source) return std::nullopt;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, maxSize.x, maxSize.y);
    // The loader leaves the stream open, so it is closed here whether or not a surface came back.
    SDL_RWclose(source);
    if (!surface) return std::nullopt;
    std::optional<render::Image> image = ToImage(surface);
    SDL_FreeSurface(surface);
    return image;
}

std::optional<render::FontMetrics> SdlRasterizer::Metrics(render::FontWeight weight, int pixelSize) {
    TTF_Font* font = Font(weight, pixelSize, 0);
    if (!font) return std::nullopt;
    // SDL_ttf gives the descent as a negative number below the baseline; it is negated into a
    // distance, so -8 becomes 8.
    return render::FontMetrics{static_cast<float>(TTF_FontAscent(font)), static_cast<float>(-TTF_FontDescent(font)),
                               static_cast<float>(TTF_FontLineSkip(font))};
}

std::optional<float> SdlRasterizer::Advance(render::FontWeight weight, int pixelSize, char32_t codepoint) {
    TTF_Font* font = Font(weight, pixelSize, 0);
    // Empty means that the font lacks the character, which a caller can tell apart from an advance
    // of 0.
    if (!font || !TTF_GlyphIsProvided32(font, codepoint)) return std::nullopt;
    int advance = 0;
    if (TTF_GlyphMetrics32(font, codepoint, nullptr, nullptr, nullptr, nullptr, &advance) != 0) return std::nullopt;
    return static_cast<float>(advance);
}

// Empty when the font cannot supply the glyph, but a GlyphImage without pixels when the glyph
// exists and leaves no ink, as a space does.
std::optional<render::GlyphImage> SdlRasterizer::RasterizeGlyph(render::FontWeight weight, int pixelSize,
                                                                char32_t codepoint, int outline) {
    TTF_Font* font = Font(weight, pixelSize, outline);
    if (!font || !TTF_GlyphIsProvided32(font, codepoint)) return std::nullopt;
    int minX = 0;
    if (TTF_GlyphMetrics32(font, codepoint, &minX, nullptr, nullptr, nullptr, nullptr) != 0) return std::nullopt;
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255});
    if (!surface) return render::GlyphImage{};
    const std::optional<render::Image> full = ToImage(surface);
    SDL_FreeSurface(surface);
    if (!full) return render::GlyphImage{};

    // The surface spans the line from the ascent (plus the outline) down; keep only the ink.
    int left = full->width;
    int top = full->height;
    int right = -1;
    int bottom = -1;
    // The bounds start inverted, so the first inked pixel sets all four, and right stays -1 when
    // there is none.
    for (int y = 0; y < full->height; ++y) {
        for (int x = 0; x < full->width; ++x) {
            if (full->At(x, y).a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < left) return render::GlyphImage{};
    // A clear white border, so that a glyph drawn between pixels filters against white rather than black.
    render::Image ink(right - left + 3, bottom - top + 3);
    for (int y = 0; y < ink.height; ++y) {
        for (int x = 0; x < ink.width; ++x) {
            const int sourceX = left + x - 1;
            const int sourceY = top + y - 1;
            // The border falls outside the ink and may fall outside the surface: with left at 0, x
            // = 0 gives sourceX -1, which must not reach At.
            const bool inside = sourceX >= left && sourceX <= right && sourceY >= top && sourceY <= bottom;
            // White with coverage in alpha.
            ink.Set(x, y, {255, 255, 255, inside ? full->At(sourceX, sourceY).a : uint8_t{0}});
        }
    }
    // The surface's top is the plain font's ascent above the baseline, raised by the outline.
    const int ascent = TTF_FontAscent(Font(weight, pixelSize, 0));
    const Vec2 origin{static_cast<float>(std::min(minX, 0) - outline), static_cast<float>(-ascent - outline)};
    // The extra 1 accounts for the border. With an ascent of 30, an outline of 2 and the first ink
    // in row 5, the top lies at -32 + 5 - 1 = -28 from the baseline.
    return render::GlyphImage{std::move(ink), origin + Vec2(left - 1, top - 1)};
}

float SdlRasterizer::Kerning(render::FontWeight weight, int pixelSize, char32_t previous, char32_t next) {
    TTF_Font* font = Font(weight, pixelSize, 0);
    if (!font || !TTF_GlyphIsProvided32(font, previous) || !TTF_GlyphIsProvided32(font, next)) return 0;
    // The library applies the font's kerning (GPOS with HarfBuzz) when it measures a run, and offers no pair
    // query for it: measure the pair against its two halves.
    int previousMinX = 0;
    int previousAdvance = 0;
    int nextMinX = 0;
    TTF_GlyphMetrics32(font, previous, &previousMinX, nullptr, nullptr, nullptr, &previousAdvance);
    TTF_GlyphMetrics32(font, next, &nextMinX, nullptr, nullptr, nullptr, nullptr);
    const int pair = TextWidth(font, Utf8({previous, next}));
    const int alone = TextWidth(font, Utf8({next}));
    if (pair == 0 || alone == 0) return 0;
    // A measured width begins at the pen, or further left if the first glyph reaches there, so the
    // min terms take that overhang out. With an advance of 20, a next glyph 19 wide whose minX is
    // -1, and a pair 36 wide, the kerning is 36 - 19 - 20 + 0 + 1 = -2.
    const int kerning = pair - alone - previousAdvance + std::min(previousMinX, 0) - std::min(nextMinX, 0);
    // Limited to half the size either way, so at 32 pixels a pair moves by 16 at most.
    return static_cast<float>(std::clamp(kerning, -pixelSize / 2, pixelSize / 2));
}

}  // namespace px::sdl
