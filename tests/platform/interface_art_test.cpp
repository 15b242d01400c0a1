#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/sdl/sdl_rasterizer.h"

namespace px::sdl {
namespace {

std::filesystem::path InterfaceArtFolder() {
    for (std::filesystem::path folder = std::filesystem::current_path();; folder = folder.parent_path()) {
        if (std::filesystem::is_directory(folder / "content" / "art")) return folder / "content" / "art";
        if (folder == folder.parent_path()) return {};
    }
}

class InterfaceArt : public testing::Test {
protected:
    void SetUp() override {
        art_ = InterfaceArtFolder();
        ASSERT_FALSE(art_.empty()) << "no content/art above " << std::filesystem::current_path();
        std::string error;
        rasterizer_ = SdlRasterizer::Create(FontFolders(art_.parent_path()), error);
        ASSERT_TRUE(rasterizer_) << error;
    }

    std::optional<render::Image> Rasterize(const std::string& name, int size) {
        std::ifstream file(art_ / (name + ".svg"));
        std::stringstream svg;
        svg << file.rdbuf();
        return rasterizer_->RasterizeSvg(svg.str(), {size, size});
    }

    std::filesystem::path art_;
    std::unique_ptr<SdlRasterizer> rasterizer_;
};

// The borders docs/content.md states for the kit, in SVG units, with each file's size.
struct NineSlice {
    const char* name;
    int width, height;
    int left, top, right, bottom;
};
constexpr NineSlice NineSlices[] = {
    {"ui-panel", 128, 128, 48, 48, 48, 48},
    {"ui-sheet", 160, 160, 64, 64, 64, 64},
    {"ui-card", 112, 112, 40, 40, 40, 40},
    {"ui-well", 112, 112, 40, 40, 40, 40},
    {"ui-panel-shadow", 176, 176, 72, 72, 72, 72},
    {"ui-card-selected", 144, 144, 56, 56, 56, 56},
    {"ui-button-claim", 128, 128, 40, 57, 40, 46},
    {"ui-button-neutral", 128, 128, 40, 57, 40, 46},
    {"ui-button-inactive", 128, 128, 40, 57, 40, 46},
    {"ui-button-outline", 128, 128, 40, 57, 40, 46},
    {"ui-button-outline-pressed", 128, 128, 40, 57, 40, 46},
    {"ui-button-bevel", 128, 128, 40, 57, 40, 46},
    {"ui-button-bevel-pressed", 128, 128, 40, 57, 40, 46},
    {"ui-button-face", 128, 128, 40, 57, 40, 46},
    {"ui-button-shine", 128, 128, 40, 57, 40, 46},
    {"ui-tab-bar", 128, 128, 48, 48, 48, 48},
    {"ui-tab-selected", 112, 112, 40, 48, 40, 40},
    {"ui-nav-bar", 64, 64, 0, 8, 0, 0},
    {"ui-pill", 96, 72, 36, 36, 36, 36},
    {"ui-progress-track", 128, 36, 20, 18, 20, 18},
    {"ui-progress-fill", 128, 36, 20, 18, 24, 18},
};

// The largest change of slope between three neighbouring pixels, over colour and alpha. A stretched band may hold
// a flat colour or an even ramp (slope zero or constant); a corner's curve, an outline or a gloss edge inside it
// would be smeared by the stretch.
int Bend(const render::Image& image, int x, int y, int dx, int dy) {
    const Color32 a = image.At(x - dx, y - dy), b = image.At(x, y), c = image.At(x + dx, y + dy);
    auto bend = [](int p, int q, int r) { return std::abs(p - 2 * q + r); };
    // Colour only counts where the pixels show.
    const int colour =
        std::min({a.a, b.a, c.a}) < 8 ? 0 : std::max({bend(a.r, b.r, c.r), bend(a.g, b.g, c.g), bend(a.b, b.b, c.b)});
    return std::max(colour, bend(a.a, b.a, c.a));
}

TEST_F(InterfaceArt, NineSlicesStretchOnlyWhereTheyAreEven) {
    constexpr int Tolerance = 4;
    for (const NineSlice& slice : NineSlices) {
        SCOPED_TRACE(slice.name);
        const std::optional<render::Image> image = Rasterize(slice.name, std::max(slice.width, slice.height));
        ASSERT_TRUE(image);
        ASSERT_EQ(image->width, slice.width);
        ASSERT_EQ(image->height, slice.height);
        int worstAcross = 0, worstDown = 0;
        // The middle columns stretch sideways over every row; the middle rows stretch downwards over every column.
        // Pills and bars have no middle rows: they keep their height and stretch only in length.
        for (int y = 0; y < image->height; ++y)
            for (int x = slice.left + 1; x < image->width - slice.right - 1; ++x)
                worstAcross = std::max(worstAcross, Bend(*image, x, y, 1, 0));
        for (int y = slice.top + 1; y < image->height - slice.bottom - 1; ++y)
            for (int x = 0; x < image->width; ++x) worstDown = std::max(worstDown, Bend(*image, x, y, 0, 1));
        EXPECT_LE(worstAcross, Tolerance) << "something uneven lies between the left and right borders";
        EXPECT_LE(worstDown, Tolerance) << "something uneven lies between the top and bottom borders";
    }
}

// A star cut by the tile's edge would show a seam where the tiles meet.
TEST_F(InterfaceArt, StarLayersTileWithoutSeams) {
    for (const char* name : {"bg-stars-far", "bg-stars-mid", "bg-stars-near"}) {
        SCOPED_TRACE(name);
        for (int size : {512, 256}) {
            const std::optional<render::Image> image = Rasterize(name, size);
            ASSERT_TRUE(image);
            int edgeAlpha = 0, inkPixels = 0;
            for (int y = 0; y < image->height; ++y) {
                for (int x = 0; x < image->width; ++x) {
                    const int alpha = image->At(x, y).a;
                    const bool edge = x == 0 || y == 0 || x == image->width - 1 || y == image->height - 1;
                    if (edge) edgeAlpha = std::max(edgeAlpha, alpha);
                    inkPixels += alpha > 64;
                }
            }
            EXPECT_LE(edgeAlpha, 2) << "at " << size;
            EXPECT_GT(inkPixels, 0) << "at " << size;
        }
    }
}

// Tinted and added, so white with the glow's fall-off: a gradient the rasteriser drops leaves a flat disc or none.
TEST_F(InterfaceArt, GlowIsWhiteAndFallsOffFromItsCentre) {
    const std::optional<render::Image> glow = Rasterize("ui-glow", 256);
    ASSERT_TRUE(glow);
    const struct {
        float radius;
        int alpha;
    } profile[] = {{0, 255}, {0.25f, 153}, {0.5f, 64}, {0.75f, 15}, {1, 0}};
    for (const auto& point : profile) {
        const int x = std::min(128 + static_cast<int>(point.radius * 128), 255);
        EXPECT_NEAR(glow->At(x, 128).a, point.alpha, 12) << "at radius " << point.radius;
    }
    EXPECT_EQ(glow->At(0, 0).a, 0);
    for (const char* name : {"ui-glow", "fx-ring", "fx-spark", "fx-glint"}) {
        const std::optional<render::Image> image = Rasterize(name, 128);
        ASSERT_TRUE(image);
        int darkest = 255, peak = 0;
        for (int y = 0; y < image->height; ++y) {
            for (int x = 0; x < image->width; ++x) {
                const Color32 c = image->At(x, y);
                peak = std::max<int>(peak, c.a);
                if (c.a > 16) darkest = std::min({darkest, int(c.r), int(c.g), int(c.b)});
            }
        }
        EXPECT_GE(darkest, 245) << name << " is not white, so a tint would not give its colour";
        EXPECT_GE(peak, 200) << name;
    }
}

}  // namespace
}  // namespace px::sdl
