/*
 * Checks glyph, metric, kerning and SVG rasterising against real fonts from the content folder.
 * One rasterizer is created for the whole suite and shared by its tests. Glyph tests scan the
 * returned picture for its inked pixels and compare that box with the baseline, with a pixel or
 * more of tolerance for antialiasing and hinting.
 */
#include "platform/sdl/sdl_rasterizer.h"

#include <gtest/gtest.h>

namespace px::sdl {
namespace {

using render::FontWeight;

class SdlRasterizerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        // The static member is a plain pointer, so ownership is released to it here and ends with
        // the delete in TearDownTestSuite.
        rasterizer = SdlRasterizer::Create(FontFolders("content"), error).release();
        ASSERT_TRUE(rasterizer) << error;
    }
    static void TearDownTestSuite() { delete rasterizer; }

    // The box of a glyph's ink relative to the pen on the baseline.
    static Rect Ink(FontWeight weight, int size, char32_t codepoint, int outline) {
        const std::optional<render::GlyphImage> glyph = rasterizer->RasterizeGlyph(weight, size, codepoint, outline);
        EXPECT_TRUE(glyph);
        const render::Image& image = glyph->image;
        // The box starts inside out, so the first inked pixel sets all four edges. A picture
        // without ink would keep it that way: 10 clear columns give a width of -1 - 10 + 1 = -10.
        // The blank is therefore tested without this helper.
        int left = image.width, top = image.height, right = -1, bottom = -1;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const Color32 pixel = image.At(x, y);
                // The bitwise and is 255 only if all three channels are. It is checked before
                // clear pixels are skipped, so it covers them too.
                EXPECT_EQ(pixel.r & pixel.g & pixel.b, 255) << "glyphs are white, even where clear";
                if (pixel.a == 0) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        // Both edges are inclusive, hence the + 1: ink in columns 3 to 7 is 5 wide. The offset
        // moves the box from picture to pen coordinates, where y grows downwards and anything
        // above the baseline is negative.
        return {glyph->offset.x + float(left), glyph->offset.y + float(top), float(right - left + 1),
                float(bottom - top + 1)};
    }

    static inline SdlRasterizer* rasterizer = nullptr;
};

TEST_F(SdlRasterizerTest, GlyphsSitOnTheBaselineAndOutlinesSurroundThem) {
    const std::optional<render::FontMetrics> metrics = rasterizer->Metrics(FontWeight::Medium, 40);
    ASSERT_TRUE(metrics);
    EXPECT_NEAR(metrics->ascent, 39, 3);
    EXPECT_NEAR(metrics->descent, 10, 3);
    EXPECT_GE(metrics->lineHeight, metrics->ascent + metrics->descent);

    const Rect capital = Ink(FontWeight::Medium, 40, U'H', 0);
    // The sum is the bottom edge of the ink, and 0 is the baseline.
    EXPECT_NEAR(capital.y + capital.height, 0, 1) << "'H' stands on the baseline";
    EXPECT_NEAR(-capital.y, 29, 2) << "cap height of Inter at 40 pixels";
    const Rect descender = Ink(FontWeight::Medium, 40, U'g', 0);
    EXPECT_GT(descender.y + descender.height, 5) << "'g' hangs below it";

    for (char32_t codepoint : {U'H', U'j', U'W'}) {
        const Rect plain = Ink(FontWeight::ExtraBold, 48, codepoint, 0);
        const Rect ring = Ink(FontWeight::ExtraBold, 48, codepoint, 5);
        // An outline of 5 moves the left and top edges out by 5 and adds 10 to the width and
        // height, as it grows on both sides. The sizes get twice the tolerance because two edges
        // can round.
        EXPECT_NEAR(ring.x, plain.x - 5, 1);
        EXPECT_NEAR(ring.y, plain.y - 5, 1);
        EXPECT_NEAR(ring.width, plain.width + 10, 2);
        EXPECT_NEAR(ring.height, plain.height + 10, 2);
    }
    // A blank has no ink but still moves the pen, so its picture is empty while its advance is
    // positive.
    const std::optional<render::GlyphImage> space = rasterizer->RasterizeGlyph(FontWeight::Medium, 40, U' ', 0);
    ASSERT_TRUE(space);
    EXPECT_TRUE(space->image.Empty());
    EXPECT_GT(*rasterizer->Advance(FontWeight::Medium, 40, U' '), 0);
    // A code point the fonts have no glyph for gives no advance at all, which callers can tell
    // apart from a width of 0.
    EXPECT_FALSE(rasterizer->Advance(FontWeight::Medium, 40, U'\U0010FFFD'));
}

TEST_F(SdlRasterizerTest, KernsPairsThatNeedItAndNoOthers) {
    // Negative kerning draws the second letter closer to the first.
    EXPECT_LT(rasterizer->Kerning(FontWeight::Medium, 40, U'A', U'V'), 0);
    EXPECT_LT(rasterizer->Kerning(FontWeight::Medium, 40, U'T', U'o'), 0);
    for (const char32_t* pair : {U"HH", U"jj", U"ff", U"oo", U"1j"}) {
        EXPECT_EQ(rasterizer->Kerning(FontWeight::Medium, 40, pair[0], pair[1]), 0) << char(pair[0]) << char(pair[1]);
    }
}

TEST_F(SdlRasterizerTest, RasterisesSvgWithinTheSizeKeepingItsAspect) {
    constexpr std::string_view Wide =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 200 100">)"
        R"(<rect x="0" y="0" width="100" height="100" fill="#FF0000"/></svg>)";
    // The scale is the smaller of 64 / 200 and 64 / 100, which is 0.32, so the result is 64 by 32.
    // The red half ends at x = 100 * 0.32 = 32: pixel (10, 10) is red and (50, 10) is clear.
    const std::optional<render::Image> image = rasterizer->RasterizeSvg(Wide, {64, 64});
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 64);
    EXPECT_EQ(image->height, 32);
    EXPECT_EQ(image->At(10, 10), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(image->At(50, 10).a, 0);
    EXPECT_FALSE(rasterizer->RasterizeSvg("not an svg at all", {64, 64}));
}

}  // namespace
}  // namespace px::sdl
