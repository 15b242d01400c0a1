/*
 * Reads circle bounds and the document size out of SVG text, with near misses placed among the
 * real circles.
 */
#include "engine/render/svg_reading.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace px::render {
namespace {

TEST(SvgReading, FindsEachCircleWhateverOrderItsAttributesComeIn) {
    const char* svg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="512" height="256" viewBox="0 0 512 256">
  <defs><radialGradient id="halo" cx="50%" cy="50%" r="50%"><stop offset="0"/></radialGradient></defs>
  <circle cx="60.5" cy="32.25" r="12.5" fill="url(#halo)"/>
  <circle fill="#FFFFFF" r="2" opacity="0.9" cy="100" cx="10"/>
  <ellipse cx="127" cy="274" rx="57" ry="45"/>
  <circle cx="5" cy="5"/>
  <circle cx="5" cy="5" r="0"/>
</svg>)svg";
    // Each box starts at centre minus radius and is two radii wide: 60.5 - 12.5 = 48, 32.25 - 12.5
    // = 19.75, side 25.
    EXPECT_THAT(SvgCircleBounds(svg), ::testing::ElementsAre(Rect{48, 19.75f, 25, 25}, Rect{8, 98, 4, 4}))
        << "a gradient is no circle, nor an ellipse, nor one without a radius";
    EXPECT_EQ(SvgSize(svg), (Vec2{512, 256}));
    // Without width and height the size comes from the last two viewBox numbers, whether commas or
    // spaces part them.
    EXPECT_EQ(SvgSize(R"(<svg viewBox="0 0 64, 32">)"), (Vec2{64, 32}));
}

}  // namespace
}  // namespace px::render
