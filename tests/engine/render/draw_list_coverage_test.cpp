/*
 * Checks CoveredArea, which adds up the pixels that a DrawList's geometry covers, cut to the
 * screen and to each batch's clip. A table covers rectangles, and a second test covers triangles
 * that fill half their bounding box.
 */
#include "engine/render/draw_list_coverage.h"

#include <gtest/gtest.h>

namespace px::render {
namespace {

constexpr Rect Screen{0, 0, 100, 50};

struct Case {
    const char* what;
    std::vector<Rect> quads;
    std::optional<Rect> clip;
    double area;
};

TEST(DrawListCoverage, CountsEachQuadsPixelsOnTheScreenAndWithinItsClip) {
    const Case cases[] = {
        {"a quad inside", {{10, 10, 20, 10}}, std::nullopt, 200},
        {"a pixel drawn twice counts twice", {{10, 10, 20, 10}, {15, 10, 20, 10}}, std::nullopt, 400},
        {"off the left and the bottom", {{-10, 40, 20, 20}}, std::nullopt, 100},
        {"larger than the screen", {{-50, -50, 300, 300}}, std::nullopt, 5000},
        {"wholly off the screen", {{100, 0, 10, 10}, {0, -20, 10, 10}}, std::nullopt, 0},
        {"cut by its batch's clip", {{0, 0, 100, 50}}, Rect{90, 40, 20, 20}, 100},
        {"a clip off the screen", {{0, 0, 100, 50}}, Rect{200, 0, 10, 10}, 0},
    };
    for (const Case& test : cases) {
        DrawList list;
        // The clip goes in first because it applies to what is added after it; the second test
        // relies on this to keep its first triangle unclipped.
        list.SetClip(test.clip);
        for (const Rect& quad : test.quads) list.AddRect(WhiteTexture, BlendMode::Alpha, quad, {0, 0, 1, 1}, {});
        EXPECT_DOUBLE_EQ(CoveredArea(list, Screen), test.area) << test.what;
    }
}

TEST(DrawListCoverage, CountsTrianglesAsTheyAreAndEachBatchWithItsOwnClip) {
    DrawList list;
    const Vertex corner[3] = {{{0, 0}, {}, {}}, {{40, 0}, {}, {}}, {{0, 40}, {}, {}}};
    const uint32_t triangle[3] = {0, 1, 2};
    list.AddTriangles(WhiteTexture, BlendMode::Additive, corner, triangle);
    // Half of 40 * 40 gives 800 for the whole triangle. The clip square's far corner has x + y =
    // 20, below the slanted side at 40, so the square is covered in full and adds 10 * 10 = 100.
    list.SetClip(Rect{0, 0, 10, 10});
    list.AddTriangles(WhiteTexture, BlendMode::Additive, corner, triangle);
    EXPECT_DOUBLE_EQ(CoveredArea(list, Screen), 800 + 100);
}

}  // namespace
}  // namespace px::render
