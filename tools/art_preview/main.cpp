// Draws every SVG of the art folder the way the game rasterises it, into one contact-sheet PNG: each sprite at 256
// and at 56 pixels, and each nine-slice stretched to a few sizes, so that art can be checked against what SDL_image
// really renders rather than what a browser shows.
//
//   art-preview [ART_FOLDER] [OUT.png] [NAME_PART]
//
// Defaults: the content/art above the current folder, art-preview.png, every file; NAME_PART keeps only the files
// whose names contain it.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/image.h"
#include "platform/headless/offscreen_renderer.h"
#include "platform/sdl/sdl_rasterizer.h"

namespace {

using px::Color32;
using px::render::Image;

// Nine-slice borders in SVG units (left, top, right, bottom); docs/content.md is where they are stated for the kit.
struct Border {
    int left, top, right, bottom;
};
// Keyed by file name without extension. A file listed here gets a second, stretched drawing
// besides its cell, and Together::Slice draws nothing for a name that is missing. The transparent
// comparator allows lookups by other string types.
const std::map<std::string, Border, std::less<>> NineSlices = {
    {"ui-panel", {48, 48, 48, 48}},
    {"ui-sheet", {64, 64, 64, 64}},
    {"ui-card", {40, 40, 40, 40}},
    {"ui-well", {40, 40, 40, 40}},
    {"ui-panel-shadow", {72, 72, 72, 72}},
    {"ui-card-selected", {56, 56, 56, 56}},
    {"ui-button-claim", {40, 57, 40, 46}},
    {"ui-button-neutral", {40, 57, 40, 46}},
    {"ui-button-inactive", {40, 57, 40, 46}},
    {"ui-tab-bar", {48, 48, 48, 48}},
    {"ui-tab-selected", {40, 48, 40, 40}},
    {"ui-nav-bar", {0, 8, 0, 0}},
    {"ui-pill", {36, 36, 36, 36}},
    {"ui-progress-track", {20, 18, 20, 18}},
    {"ui-progress-fill", {20, 18, 24, 18}},
};

// Climbs from the current folder until a parent holds content/art. The root is its own parent,
// which ends the search with an empty path that main reports.
std::filesystem::path FindArtFolder() {
    for (std::filesystem::path folder = std::filesystem::current_path();; folder = folder.parent_path()) {
        if (std::filesystem::is_directory(folder / "content" / "art")) return folder / "content" / "art";
        if (folder == folder.parent_path()) return {};
    }
}

// A file that cannot be opened yields an empty string, not an error; the failure shows up when
// that text is rasterised.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A number attribute of the root element, e.g. width="128"; zero when absent.
int Attribute(const std::string& svg, const std::string& name) {
    // The leading space keeps "width" from matching inside "stroke-width". The 3 skips the space,
    // the equals sign and the opening quote, so for width="128" the number is read from the 1, and
    // atoi stops at the closing quote.
    const size_t at = svg.find(" " + name + "=\"");
    return at == std::string::npos ? 0 : std::atoi(svg.c_str() + at + name.size() + 3);
}

// Straight-alpha "over".
void Blend(Image& target, int x, int y, Color32 c) {
    // Clipping here lets callers draw past the edges of the target, as the mock screen does with a
    // nebula that starts at x = -100.
    if (x < 0 || y < 0 || x >= target.width || y >= target.height || c.a == 0) return;
    const Color32 d = target.At(x, y);
    const float a = c.a / 255.0f;
    // The target keeps whatever share of its own alpha the source leaves uncovered. Red 255 at
    // alpha 128 over opaque black gives a = 0.502 and outA = 1, so the stored red is 128. Dividing
    // by outA in mix turns the weighted sum back into straight colour.
    const float outA = a + d.a / 255.0f * (1 - a);
    auto mix = [&](uint8_t s, uint8_t t) {
        return static_cast<uint8_t>(std::lround((s * a + t * (d.a / 255.0f) * (1 - a)) / std::max(outA, 1e-6f)));
    };
    target.Set(x, y, {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), static_cast<uint8_t>(std::lround(outA * 255))});
}

// Blends instead of overwriting, so a translucent colour would tint what is there. The calls below
// pass alpha 255 and so replace it.
void Fill(Image& target, int x0, int y0, int w, int h, Color32 c) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) Blend(target, x, y, c);
}

// Bilinear lookup with u and v in source pixels, where pixel centres lie at .5: u = 1.0 gives x =
// 0.5, an even mix of pixels 0 and 1. Positions outside the image repeat its border pixels. The
// image needs at least one pixel each way for the clamp to be valid.
Color32 Sample(const Image& image, float u, float v) {
    const float x = std::clamp(u - 0.5f, 0.0f, image.width - 1.0f);
    const float y = std::clamp(v - 0.5f, 0.0f, image.height - 1.0f);
    const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    const int x1 = std::min(x0 + 1, image.width - 1), y1 = std::min(y0 + 1, image.height - 1);
    const float fx = x - x0, fy = y - y0;
    float out[4] = {};
    const Color32 p[4] = {image.At(x0, y0), image.At(x1, y0), image.At(x0, y1), image.At(x1, y1)};
    const float w[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
    for (int i = 0; i < 4; ++i) {
        // Colours are weighted by alpha as well as by distance; otherwise the hidden colour of
        // transparent pixels would leave a fringe around the art.
        out[0] += p[i].r * p[i].a * w[i];
        out[1] += p[i].g * p[i].a * w[i];
        out[2] += p[i].b * p[i].a * w[i];
        out[3] += p[i].a * w[i];
    }
    if (out[3] <= 0) return {0, 0, 0, 0};
    return {static_cast<uint8_t>(out[0] / out[3]), static_cast<uint8_t>(out[1] / out[3]),
            static_cast<uint8_t>(out[2] / out[3]), static_cast<uint8_t>(std::lround(out[3]))};
}

// Source rectangle (sx, sy, sw, sh) stretched over the target rectangle.
void Stretch(Image& target, const Image& source, float sx, float sy, float sw, float sh, int tx, int ty, int tw,
             int th) {
    // Empty bands are normal input: the zero borders of ui-nav-bar and a nine-slice with no room
    // for its middle both end here.
    if (tw <= 0 || th <= 0 || sw <= 0 || sh <= 0) return;
    // Each target pixel's centre is mapped into the source, so at equal size u falls on x + 0.5
    // and pixels are copied unchanged. Sample clamps to the whole image, not to the source
    // rectangle, so the edge of a slice can mix with its neighbour.
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x)
            Blend(target, tx + x, ty + y, Sample(source, sx + (x + 0.5f) * sw / tw, sy + (y + 0.5f) * sh / th));
}

// Cuts source and target at the borders into nine parts: corners keep their size, sides stretch
// one way and the centre both ways. ui-pill at 260 by 72 has columns of 36, 188 and 36 pixels and
// rows of 36, 0 and 36, so its middle row is skipped. The source must be rasterised at the SVG's
// own size, or the borders would cut in the wrong places. A target smaller than its borders makes
// the corners overlap.
void DrawNineSlice(Image& target, const Image& source, Border b, int x, int y, int w, int h) {
    const float sxs[4] = {0, float(b.left), float(source.width - b.right), float(source.width)};
    const float sys[4] = {0, float(b.top), float(source.height - b.bottom), float(source.height)};
    const int txs[4] = {x, x + b.left, x + w - b.right, x + w};
    const int tys[4] = {y, y + b.top, y + h - b.bottom, y + h};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            Stretch(target, source, sxs[c], sys[r], sxs[c + 1] - sxs[c], sys[r + 1] - sys[r], txs[c], tys[r],
                    txs[c + 1] - txs[c], tys[r + 1] - tys[r]);
}

// Takes one byte as one character, so text should be ASCII. The pen stays a float, so fractions of
// an advance add up along the line and are not lost at each glyph.
void DrawText(Image& target, px::render::Rasterizer& rasterizer, const std::string& text, int x, int baseline) {
    float pen = static_cast<float>(x);
    for (char ch : text) {
        const auto glyph = rasterizer.RasterizeGlyph(px::render::FontWeight::SemiBold, 18, ch, 0);
        if (glyph) {
            for (int gy = 0; gy < glyph->image.height; ++gy)
                for (int gx = 0; gx < glyph->image.width; ++gx) {
                    Color32 c = glyph->image.At(gx, gy);
                    // The glyph image supplies coverage through its alpha; the label colour
                    // replaces its own.
                    c = {0xB4, 0xBC, 0xEE, c.a};
                    Blend(target, static_cast<int>(pen + glyph->offset.x) + gx,
                          baseline + static_cast<int>(glyph->offset.y) + gy, c);
                }
        }
        // Runs for characters without a glyph too, such as a space, and falls back to 8 pixels
        // when no advance is known.
        pen += rasterizer.Advance(px::render::FontWeight::SemiBold, 18, ch).value_or(8);
    }
}

// The art put together roughly as a screen uses it, to judge how they sit with one another.
class Together {
public:
    // Holds references to the image and the rasterizer, so both must outlive this object.
    Together(Image& target, px::render::Rasterizer& rasterizer, std::filesystem::path art)
        : target_(target), rasterizer_(rasterizer), art_(std::move(art)) {}

    void Sprite(const std::string& name, int x, int y, int w, int h) {
        // Rasterises at the longer side, so that stretching does not have to enlarge a small
        // image: 1024 by 1536 asks for a 1536 box. A sprite that fails to load is left out without
        // a message.
        if (const auto image = Load(name, std::max(w, h)))
            Stretch(target_, *image, 0, 0, float(image->width), float(image->height), x, y, w, h);
    }
    void Slice(const std::string& name, int x, int y, int w, int h) {
        const std::string svg = ReadText(art_ / (name + ".svg"));
        const auto image = rasterizer_.RasterizeSvg(svg, {Attribute(svg, "width"), Attribute(svg, "height")});
        const auto border = NineSlices.find(name);
        if (image && border != NineSlices.end()) DrawNineSlice(target_, *image, border->second, x, y, w, h);
    }
    void Label(const std::string& text, int x, int baseline) { DrawText(target_, rasterizer_, text, x, baseline); }

private:
    std::optional<Image> Load(const std::string& name, int size) {
        return rasterizer_.RasterizeSvg(ReadText(art_ / (name + ".svg")), {size, size});
    }
    Image& target_;
    px::render::Rasterizer& rasterizer_;
    std::filesystem::path art_;
};

// Paints back to front, so the order of the calls is the layering. Offsets are fixed pixels chosen
// for the 1024 by 1536 area that main passes; another size moves the sheet and the bars but does
// not rescale the contents.
void DrawTogether(Together& t, int x0, int y0, int width, int height) {
    t.Sprite("bg-space", x0, y0, width, height);
    t.Sprite("bg-nebula-violet", x0 + width - 620, y0, 620, 620);
    t.Sprite("bg-nebula-blue", x0 - 100, y0 + 200, 600, 600);
    for (int ty = 0; ty < height; ty += 512)
        for (int tx = 0; tx < width; tx += 512)
            for (const char* layer : {"bg-stars-far", "bg-stars-mid", "bg-stars-near"})
                t.Sprite(layer, x0 + tx, y0 + ty, 512, 512);
    // top bar
    for (int i = 0; i < 3; ++i) {
        t.Slice("ui-pill", x0 + 40 + i * 300, y0 + 30, 260, 72);
        t.Sprite(i == 0   ? "currency-shards"
                 : i == 1 ? "currency-hard"
                          : "currency-soft",
                 x0 + 30 + i * 300, y0 + 22, 88, 88);
    }
    t.Slice("ui-progress-track", x0 + 40, y0 + 140, 600, 36);
    t.Slice("ui-progress-fill", x0 + 42, y0 + 142, 380, 32);
    t.Sprite("fx-glint", x0 + 380, y0 + 128, 60, 60);
    t.Sprite("fx-ring", x0 + 700, y0 + 130, 200, 200);
    t.Sprite("fx-chip", x0 + 920, y0 + 150, 40, 40);
    t.Sprite("fx-spark", x0 + 960, y0 + 220, 40, 40);
    // sheet with cards, buttons and tabs
    const int sx = x0 + 40, sy = y0 + 360, sw = width - 80, sh = height - 400;
    // Drawn before the sheet, so that it shows just around it: 24 pixels larger on every side and
    // shifted 12 down.
    t.Slice("ui-panel-shadow", sx - 24, sy - 24 + 12, sw + 48, sh + 48);
    t.Slice("ui-sheet", sx, sy, sw, sh);
    t.Sprite("ui-button-close", sx + sw - 48 - 120, sy + 40, 120, 120);
    t.Slice("ui-button-claim", sx + 48, sy + 190, 520, 140);
    t.Slice("ui-button-inactive", sx + 600, sy + 190, 300, 140);
    t.Slice("ui-button-neutral", sx + 380, sy + 350, 300, 140);
    const char* icons[] = {"icon-aim", "extractor", "icon-speed", "icon-burst"};
    for (int i = 0; i < 5; ++i) {
        const int cx = sx + 48 + i * 170, cy = sy + 520;
        t.Slice(i == 4 ? "ui-well" : "ui-card", cx, cy, 150, 150);
        // icons has four entries for five cells; the last cell takes the lock, and the test on i
        // keeps icons[4] from being read.
        t.Sprite(i == 4 ? "icon-lock" : icons[i], cx + 30, cy + 30, 90, 90);
        // The frame goes over the card and reaches 16 pixels past it on each side: 150 + 32 = 182.
        if (i == 1) t.Slice("ui-card-selected", cx - 16, cy - 16, 182, 182);
        if (i == 1 || i == 2) t.Sprite("ui-alert-dot", cx + 120, cy - 12, 40, 40);
    }
    t.Slice("ui-panel", sx + 48, sy + 700, sw - 96, 160);
    t.Slice("ui-well", sx + 80, sy + 730, 300, 100);
    t.Slice("ui-tab-bar", sx + 48, sy + 880, sw - 96, 110);
    t.Slice("ui-tab-selected", sx + 56, sy + 888, (sw - 96) / 2 - 8, 94);
    t.Label("Upgrades", sx + 200, sy + 945);
    t.Label("Crew", sx + 620, sy + 945);
    // bottom navigation
    t.Slice("ui-nav-bar", x0, y0 + height - 170, width, 170);
    const char* tabs[] = {"icon-shop", "icon-heroes", "icon-talents", "icon-explore", "icon-equipment"};
    // Multiplying before dividing spreads the rounding: with a width of 1024 the steps start at 0,
    // 188, 377, 566 and 755.
    for (int i = 0; i < 5; ++i) t.Sprite(tabs[i], x0 + 40 + i * (width - 80) / 5 + 40, y0 + height - 150, 110, 110);
}

}  // namespace

int main(int argc, char** argv) {
    // Arguments are positional, so a name part can be given only after both the folder and the
    // output file.
    const std::filesystem::path art = argc > 1 ? std::filesystem::path(argv[1]) : FindArtFolder();
    const std::filesystem::path out = argc > 2 ? argv[2] : "art-preview.png";
    if (art.empty() || !std::filesystem::is_directory(art)) {
        std::fprintf(stderr, "No art folder: give one, or start from inside the project\n");
        return 1;
    }
    std::string error;
    // The fonts are looked up from the parent of the art folder, so a folder given by hand needs
    // them beside it as well.
    auto rasterizer = px::sdl::SdlRasterizer::Create(px::sdl::FontFolders(art.parent_path()), error);
    if (!rasterizer) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::vector<std::filesystem::path> files;
    // The name part is compared with the full file name, extension included, and is
    // case-sensitive.
    for (const auto& entry : std::filesystem::directory_iterator(art))
        if (entry.path().extension() == ".svg" &&
            (argc <= 3 || entry.path().filename().string().find(argv[3]) != std::string::npos))
            files.push_back(entry.path());
    // Directory order is unspecified; sorting keeps each sprite in the same place from run to run.
    std::sort(files.begin(), files.end());

    constexpr int Cell = 340, Columns = 6, SliceRow = 300;
    const int plain = static_cast<int>(files.size());
    int slices = 0;
    for (const auto& file : files) slices += NineSlices.contains(file.stem().string());
    // Rounds up, so a part-filled row still gets its height: 7 files give (7 + 5) / 6 = 2 rows.
    const int plainRows = (plain + Columns - 1) / Columns;
    const int sliceColumns = 2;
    const int sliceRows = (slices + sliceColumns - 1) / sliceColumns;
    // The art together, when the whole folder is shown.
    const int togetherHeight = argc > 3 ? 0 : 1536;
    // From top to bottom the sheet holds the grid of cells, the nine-slice rows and the mock
    // screen, 340 * 6 = 2040 pixels wide. The drawing below relies on these same heights for its
    // offsets.
    Image sheet(Cell * Columns, plainRows * Cell + sliceRows * SliceRow + togetherHeight);
    Fill(sheet, 0, 0, sheet.width, sheet.height, {0x1A, 0x1F, 0x52, 255});

    int failures = 0, index = 0, sliceIndex = 0;
    for (const auto& file : files) {
        const std::string name = file.stem().string();
        const std::string svg = ReadText(file);
        const int cx = (index % Columns) * Cell, cy = (index / Columns) * Cell;
        Fill(sheet, cx + 2, cy + 2, Cell - 4, Cell - 4, {0x12, 0x12, 0x48, 255});
        // A lighter patch behind the small sprite, which is drawn 8 pixels inside it: 56 + 16 =
        // 72.
        Fill(sheet, cx + 262, cy + 200, 72, 72, {0x2E, 0x34, 0x68, 255});
        DrawText(sheet, *rasterizer, name, cx + 8, cy + Cell - 14);
        const auto big = rasterizer->RasterizeSvg(svg, {256, 256});
        const auto small = rasterizer->RasterizeSvg(svg, {56, 56});
        if (!big || !small) {
            std::fprintf(stderr, "%s does not rasterise\n", file.filename().c_str());
            // One bad file does not stop the run. Its cell keeps the name without a picture, and
            // the exit code becomes 1 after the sheet is saved.
            ++failures;
        } else {
            Stretch(sheet, *big, 0, 0, float(big->width), float(big->height), cx + 4, cy + 4, big->width, big->height);
            Stretch(sheet, *small, 0, 0, float(small->width), float(small->height), cx + 270, cy + 208, small->width,
                    small->height);
        }
        ++index;
        const auto border = NineSlices.find(name);
        // index has already moved on, so skipping the rest for plain sprites does not disturb the
        // grid.
        if (border == NineSlices.end()) continue;
        // Nine-slices at their own size, then stretched wide, tall and small.
        const int sx = (sliceIndex % sliceColumns) * (sheet.width / sliceColumns);
        const int sy = plainRows * Cell + (sliceIndex / sliceColumns) * SliceRow;
        ++sliceIndex;
        DrawText(sheet, *rasterizer, name, sx + 8, sy + 22);
        // At the SVG's own size, so that border units are pixels.
        const int w = Attribute(svg, "width"), h = Attribute(svg, "height");
        const auto native = rasterizer->RasterizeSvg(svg, {w, h});
        if (!native) continue;
        int x = sx + 8;
        const int y = sy + 32;
        Stretch(sheet, *native, 0, 0, float(w), float(h), x, y, w, h);
        x += w + 16;
        const int sizes[][2] = {{420, 140}, {150, 250}, {200, 100}};
        for (const auto& size : sizes) {
            // Leaves at least 4 pixels for the middle, so the corners cannot overlap sideways.
            // ui-panel-shadow needs 72 + 72 + 4 = 148.
            const int sw = std::max(size[0], border->second.left + border->second.right + 4);
            // Bars and pills keep their height; only their length stretches.
            const int sh = h < 80 ? h : std::max(size[1], border->second.top + border->second.bottom + 4);
            // Each half of the sheet is 1020 wide. A 256-wide SVG puts the third size at 882, and
            // 882 + 200 would run into the next column, so it is dropped.
            if (x + sw > sx + sheet.width / sliceColumns) break;
            // The cap of 260 keeps the drawing, which starts 32 below the top of its slot, inside
            // the 300 of the row.
            DrawNineSlice(sheet, *native, border->second, x, y, sw, std::min(sh, SliceRow - 40));
            x += sw + 16;
        }
    }
    if (togetherHeight > 0) {
        Together together(sheet, *rasterizer, art);
        DrawTogether(together, 0, sheet.height - togetherHeight, 1024, togetherHeight);
        // Star tiles run past the mock screen's right side.
        Fill(sheet, 1024, sheet.height - togetherHeight, sheet.width - 1024, togetherHeight, {0x1A, 0x1F, 0x52, 255});
    }
    if (!px::headless::SavePng(sheet, out, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::printf("%d files, %d nine-slices, %s\n", plain, slices, out.c_str());
    // The exit code reflects files that failed at 256 or 56 pixels. The image has been written by
    // then, so a script may find a usable sheet even after a 1.
    return failures == 0 ? 0 : 1;
}
