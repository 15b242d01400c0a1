/*
 * Lays out marked-up strings with a fake rasterizer whose glyph sizes are known, then compares
 * quads, bounds, line counts and chosen sizes with numbers worked out by hand. The glyph cache and
 * the sprite cache put their images into one shared atlas on a fake device, and the layout draws
 * on both caches. A string and its settings go in, and quads come out in drawing order, with no
 * quad for a space, so quad indices skip spaces. The tests cover wrapping, shrinking, colour tags,
 * inline sprites, decoding, alignment, outlines and a change of screen scale.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/render/fake_render.h"
#include "engine/render/sprite_cache.h"
#include "engine/text/glyph_cache.h"

namespace px::text {
namespace {

// Characters are 10 pixels wide at size 20, lines 20 pixels tall (see FakeRasterizer).
class TextLayoutTest : public ::testing::Test {
protected:
    LaidOutText Set(std::string_view markup, TextSettings settings) { return layout.Layout(markup, settings); }

    // The quads' left edges, rounded, for checking positions.
    static std::vector<float> Lefts(const LaidOutText& text) {
        std::vector<float> lefts;
        for (const TextQuad& quad : text.quads) lefts.push_back(quad.rect.x);
        return lefts;
    }

    // The order of these members matters: each is built from ones declared above it, and C++
    // constructs members from top to bottom and destroys them in reverse.
    render::testing::FakeRenderDevice device;
    render::testing::FakeRasterizer rasterizer;
    render::TextureAtlas atlas{device};
    // Two names resolve, one with a square picture and one twice as wide as it is tall. Any other
    // name gives nullopt, which is how the tests get an unknown sprite.
    render::SpriteCache sprites{rasterizer, atlas, [](std::string_view name) -> std::optional<std::string> {
                                    if (name == "icon-star") return R"(<svg width="100" height="100">)";
                                    if (name == "icon-wide") return R"(<svg width="200" height="100">)";
                                    return std::nullopt;
                                }};
    GlyphCache glyphs{rasterizer, atlas};
    TextLayout layout{glyphs, sprites};
};

TEST_F(TextLayoutTest, WrapsAtSpacesWithinTheWidthAndBreaksLongWords) {
    const TextSettings settings{
        .size = 20, .box = {0, 0, 100, 0}, .horizontal = HorizontalAlign::Left, .vertical = VerticalAlign::Top};
    const LaidOutText text = Set("one two three four", settings);
    EXPECT_EQ(text.lineCount, 2);  // "one two" (70) fits, "one two three" (130) does not
    // The second line, "three four", is 10 characters or exactly 100 pixels, so a line as wide as
    // the box still fits.
    EXPECT_EQ(text.bounds.width, 100);
    EXPECT_EQ(text.plainText, "one two three four");
    EXPECT_EQ(text.quads.size(), 15u) << "spaces draw nothing";
    // Quads 0 to 5 are the letters of "one two", which makes quad 6 the first of the next word.
    EXPECT_EQ(text.quads[6].rect.x, 0) << "'three' starts the second line";
    EXPECT_EQ(text.quads[6].rect.y - text.quads[0].rect.y, 20);

    EXPECT_EQ(Set("abcdefghijklmnopqrstuvwxy", settings).lineCount, 3) << "25 characters, 10 a line";
    EXPECT_EQ(Set("one\ntwo", settings).lineCount, 2);
    EXPECT_EQ(Set("one two three four", {.size = 20, .box = {0, 0, 100, 0}, .wrap = false}).lineCount, 1);
    // Unwrapped, the 18 characters take 180 pixels against a box of 100. The text stays on one
    // line and reports the overflow through fits.
    EXPECT_FALSE(Set("one two three four", {.size = 20, .box = {0, 0, 100, 20}, .wrap = false}).fits);
}

TEST_F(TextLayoutTest, ShrinksToTheLargestSizeThatFitsButNotBelowTheMinimum) {
    // 16 characters in 100 pixels: 0.5 * size * 16 <= 100 holds up to size 12.
    const LaidOutText shrunk =
        Set("sixteen letters!", {.size = 40, .box = {0, 0, 100, 50}, .wrap = false, .minSize = 8});
    // Size 12 gives 0.5 * 12 * 16 = 96 pixels, while 13 would give 104.
    EXPECT_EQ(shrunk.size, 12);
    EXPECT_TRUE(shrunk.fits);
    EXPECT_LE(shrunk.bounds.width, 100);

    const LaidOutText floor =
        Set("sixteen letters!", {.size = 40, .box = {0, 0, 100, 50}, .wrap = false, .minSize = 20});
    // At the minimum of 20 the line is 160 pixels wide, so the text is laid out at the minimum
    // anyway and marked as not fitting.
    EXPECT_EQ(floor.size, 20);
    EXPECT_FALSE(floor.fits);

    // With wrapping the height decides: two lines of size 25 take 45 pixels of the 50.
    const LaidOutText wrapped = Set("abcd efgh", {.size = 40, .box = {0, 0, 60, 50}, .minSize = 10});
    EXPECT_EQ(wrapped.lineCount, 2);
    // A four-letter word at size 25 is 50 pixels wide and would reach the box's 60 only at size
    // 30, so the width is not what stops the search here.
    EXPECT_EQ(wrapped.size, 25);
    // The requested size is a ceiling: text with room to spare is not enlarged to fill its box.
    EXPECT_EQ(Set("fits", {.size = 40, .box = {0, 0, 500, 50}, .minSize = 10}).size, 40);
    // Sizes from content that make no sense still lay out.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN compares false with every number, so a plain comparison against limits would let it
    // through; the expected result is size 1.
    EXPECT_EQ(Set("x", {.size = nan, .minSize = nan}).size, 1);
    EXPECT_EQ(Set("x", {.size = 1e30f, .box = {0, 0, 10, 10}, .minSize = 1e30f}).size, GlyphCache::LargestPixelSize);
    // A negative minimum does not start a shrink: three characters at size 40 need 60 pixels, far
    // over the box's 10, yet the size stays 40.
    EXPECT_EQ(Set("abc", {.size = 40, .box = {0, 0, 10, 10}, .minSize = -5}).size, 40);
}

TEST_F(TextLayoutTest, ColourTagsNestAndBrokenMarkupDrawsCleanly) {
    const TextSettings settings{.size = 20, .color = Color::Hex(0x102030)};
    // Closing the inner tag must return to red and closing the outer one to the base colour, so d
    // and e tell a stack of colours from a single saved one. The eight-digit form carries its
    // alpha in the last two digits.
    const LaidOutText nested = Set("a<color=#FF0000>b<color=#00FF0080>c</color>d</color>e", settings);
    ASSERT_EQ(nested.quads.size(), 5u);
    const Color32 base{0x10, 0x20, 0x30, 255};
    const Color32 red{255, 0, 0, 255};
    EXPECT_EQ(nested.quads[0].color, base);
    EXPECT_EQ(nested.quads[1].color, red);
    EXPECT_EQ(nested.quads[2].color, (Color32{0, 255, 0, 0x80}));
    EXPECT_EQ(nested.quads[3].color, red);
    EXPECT_EQ(nested.quads[4].color, base);
    EXPECT_EQ(nested.plainText, "abcde");

    struct Case {
        const char* markup;
        const char* plain;
    };
    // A well-formed colour tag without its closing tag still applies, and a stray closing tag
    // vanishes. Tags that are malformed or unknown stay in the text as ordinary characters and are
    // drawn.
    const Case cases[] = {
        {"<color=#FF0000>open to the end", "open to the end"},
        {"stray</color> close", "stray close"},
        {"<color=#GG0000>bad", "<color=#GG0000>bad"},
        {"<color=#FF0000", "<color=#FF0000"},
        {"<b>bold</b> a < b", "<b>bold</b> a < b"},
        {"<sprite name=>", "<sprite name=>"},
    };
    for (const Case& c : cases) {
        const LaidOutText text = Set(c.markup, settings);
        EXPECT_EQ(text.plainText, c.plain) << c.markup;
        size_t visible = 0;
        // Counting bytes is enough because the cases are plain ASCII; the comparison adds 1 for
        // each character that is not a space.
        for (char ch : std::string_view(c.plain)) visible += ch != ' ';
        EXPECT_EQ(text.quads.size(), visible) << c.markup;
    }
    EXPECT_EQ(Set("<color=#FF0000>red", settings).quads.back().color, red);
    std::string deep;
    // Forty opening tags are matched by forty closing ones, so y has to come out in the base
    // colour even when the nesting goes past what the stack can hold.
    for (int i = 0; i < 40; ++i) deep += "<color=#FF0000>";
    deep += "x";
    for (int i = 0; i < 40; ++i) deep += "</color>";
    deep += "y";
    EXPECT_EQ(Set(deep, settings).quads.back().color, base) << "closing more tags than the stack holds";
}

TEST_F(TextLayoutTest, InlineSpritesSitOnTheLineAndTakeTheirWidth) {
    const TextSettings settings{
        .size = 20, .box = {0, 0, 0, 0}, .horizontal = HorizontalAlign::Left, .vertical = VerticalAlign::Top};
    // Both spellings of the tag are used, name= without quotes and the short form with them. The
    // five quads are a, the wide sprite, b, the star and c.
    const LaidOutText text = Set("a<sprite name=icon-wide>b<sprite=\"icon-star\"><sprite name=icon-none>c", settings);
    ASSERT_EQ(text.quads.size(), 5u);
    EXPECT_EQ(text.plainText, "abc");
    // The sprite is 0.9 of ascent plus descent tall (18), keeps its aspect and is followed by a gap of 2.
    const Rect wide = text.quads[1].rect;
    EXPECT_EQ(wide.x, 10);
    EXPECT_EQ(wide.height, 18);
    EXPECT_EQ(wide.width, 36);
    EXPECT_EQ(text.quads[2].rect.x, 10 + 36 + 2);
    EXPECT_EQ(text.quads[3].rect.width, 18);
    // The star starts at 10 + 38 + 10 = 58 and takes 18 plus its gap of 2, which puts c at 78 with
    // nothing added for the unknown name.
    EXPECT_EQ(text.quads[4].rect.x, 10 + 38 + 10 + 20) << "an unknown sprite takes no room";
    // Centred on the middle of the line's ink: between the baseline (16) and the top of the ascent (0), less
    // the descent.
    EXPECT_EQ(wide.y + wide.height / 2, 16 - (16 - 4) / 2);
}

TEST_F(TextLayoutTest, MultiByteCharactersCountOnceAndMissingOnesFallBack) {
    const LaidOutText text =
        Set("\u00E9t\u00E9 \U0001F680X\xFF", {.size = 20, .box = {0, 0, 0, 0}, .horizontal = HorizontalAlign::Left});
    // There are seven characters, counting the space and the invalid byte, which becomes a
    // replacement character with a quad of its own. The space is the one without a quad, hence the
    // jump from 20 to 40 in the left edges.
    EXPECT_EQ(text.quads.size(), 6u);
    EXPECT_EQ(text.bounds.width, 7 * 10);
    EXPECT_EQ(text.plainText, "\u00E9t\u00E9 \U0001F680X\uFFFD");
    EXPECT_EQ(Lefts(text), (std::vector<float>{0, 10, 20, 40, 50, 60}));
}

TEST_F(TextLayoutTest, AlignsKernsAndOutlinesUnderTheGlyphs) {
    const LaidOutText right = Set("AV", {.size = 20, .box = {100, 0, 100, 40}, .horizontal = HorizontalAlign::Right});
    // The pair is kerned by 2 pixels, so it is 18 wide rather than 20: A starts at 182 and V at
    // 190, against a right edge of 200.
    EXPECT_EQ(Lefts(right), (std::vector<float>{200 - 18, 200 - 10}));
    const LaidOutText centred = Set("ab", {.size = 20, .box = {100, 0, 100, 40}});
    // With no alignment given the text is centred both ways: 20 pixels around the box's middle at
    // 150 start at 140.
    EXPECT_EQ(Lefts(centred), (std::vector<float>{140, 150}));
    EXPECT_EQ(centred.bounds.y, 10) << "a 20-pixel line in the middle of 40";

    const LaidOutText outlined = Set("ab", {.size = 20,
                                            .box = {0, 0, 0, 0},
                                            .horizontal = HorizontalAlign::Left,
                                            .outline = 3,
                                            .outlineColor = Color::Hex(0x0B0C2A)});
    // Quads 0 and 1 are the outlines and 2 and 3 the letters. Putting all outlines first keeps the
    // outline of one letter from covering its neighbour. An outline of 3 reaches out on both
    // sides, so it starts 3 pixels earlier and is 6 wider.
    ASSERT_EQ(outlined.quads.size(), 4u);
    EXPECT_EQ(outlined.quads[0].color, (Color32{0x0B, 0x0C, 0x2A, 255}));
    EXPECT_EQ(outlined.quads[1].rect.x, 10 - 3);
    EXPECT_EQ(outlined.quads[0].rect.width, outlined.quads[2].rect.width + 6);
    EXPECT_EQ(outlined.quads[2].color, (Color32{255, 255, 255, 255}));
}

TEST_F(TextLayoutTest, AScaleChangeRasterisesGlyphsAgainOntoLivePages) {
    const TextSettings settings{.size = 20};
    sprites.SetScreenScale(1);
    ASSERT_FALSE(Set("ab<sprite name=icon-star>", settings).quads.empty());
    const int before = rasterizer.glyphRasterisations;
    sprites.SetScreenScale(2);
    const LaidOutText text = Set("ab<sprite name=icon-star>", settings);
    ASSERT_EQ(text.quads.size(), 3u);
    // The text and its size are unchanged, so the two extra rasterisations, for a and b, come from
    // the new scale alone.
    EXPECT_EQ(rasterizer.glyphRasterisations, before + 2);
    // Quads left over from before the scale change would name textures that the device no longer
    // holds.
    for (const TextQuad& quad : text.quads) EXPECT_TRUE(device.textures.contains(quad.region.texture));
}

}  // namespace
}  // namespace px::text
