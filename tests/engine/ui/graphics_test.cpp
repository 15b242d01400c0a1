/*
 * Draws images and labels through the interface and checks the vertices, colours and textures that
 * reach the frame's list. The window is resized in some tests to show that art and text follow the
 * scale, halving on a window of half the size. Quads have four vertices running clockwise from the
 * top left, which the index arithmetic relies on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/draw_list_coverage.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui_fixture.h"

namespace px::testing {
namespace {

using ui::RectTransform;

class GraphicsTest : public ::testing::Test, public TextUiFixture {
protected:
    scene::Node& canvas = MakeCanvas("Canvas");

    std::vector<Vec2> Positions() const {
        std::vector<Vec2> positions;
        for (const auto& vertex : list.Vertices()) positions.push_back(vertex.position);
        return positions;
    }
};

TEST_F(GraphicsTest, GradientRunsFromTopToBottomTimesTheTint) {
    auto& image =
        Box(canvas, "Panel", PixelBox(0, 0, 100, 100))
            .Add<ui::Image>({.color = Color{1, 1, 1, 0.5f},
                             .gradient = ui::Gradient{.from = Color::Hex(0x272E6E), .to = Color::Hex(0x171B4A)}});
    // The gradient is multiplied by the image's own colour, here white at half alpha, so its
    // colours stay and their alpha becomes 0.5.
    Redraw();
    const auto vertices = list.Vertices();
    ASSERT_EQ(vertices.size(), 4u);
    EXPECT_EQ(vertices[0].color, Color::Hex(0x272E6E, 0.5f).ToColor32());  // top left
    EXPECT_EQ(vertices[3].color, Color::Hex(0x171B4A, 0.5f).ToColor32());  // bottom left
    image.SetGradient(ui::Gradient{.from = Color::Hex(0xFF0000), .to = Color::Hex(0x0000FF), .horizontal = true});
    Redraw();
    // With a horizontal gradient the top right vertex already has the end colour, where a vertical
    // one would give it the start colour.
    EXPECT_EQ(list.Vertices()[1].color, Color::Hex(0x0000FF, 0.5f).ToColor32());  // top right
}

TEST_F(GraphicsTest, NineSliceKeepsItsCornersAtTheArtsScale) {
    // The panel's art is 128 units with corners of 32; drawn 400 × 200 on a half-size window.
    Box(canvas, "Panel", PixelBox(0, 0, 800, 400)).Add<ui::Image>({.sprite = "panel", .sliceArtSize = 128});
    // Halving the window turns the 800 by 400 box into 400 by 200 pixels and the corners of 32
    // into 16.
    Step({input::Resize{.width = 508, .height = 1104}});
    const auto positions = Positions();
    // Nine patches share a grid of 4 by 4 vertices instead of having four each, which would make
    // 36.
    ASSERT_EQ(positions.size(), 16u);
    // The first row of the grid: the corner ends 32 units (16 pixels) in, the far corner 16 pixels short.
    EXPECT_THAT(std::vector<float>({positions[0].x, positions[1].x, positions[2].x, positions[3].x}),
                ::testing::ElementsAre(0, 16, 384, 400));
    EXPECT_THAT(std::vector<float>({positions[0].y, positions[4].y, positions[8].y, positions[12].y}),
                ::testing::ElementsAre(0, 16, 184, 200));
    ASSERT_EQ(list.Batches().size(), 1u);
    EXPECT_NE(list.Batches()[0].texture, render::WhiteTexture);
}

TEST_F(GraphicsTest, NineSliceWithoutItsCentreDrawsOnlyItsBorder) {
    // Corners of 32 around an 800 × 400 rectangle leave a middle of 736 × 336 out.
    Box(canvas, "Shadow", PixelBox(0, 0, 800, 400))
        .Add<ui::Image>({.sprite = "panel", .sliceArtSize = 128, .fillCentre = false});
    Redraw();
    // Measures the covered area rather than counting quads, so it holds however the border is
    // divided: 320000 less 247296 leaves 72704.
    EXPECT_DOUBLE_EQ(render::CoveredArea(list, {0, 0, 1016, 2208}), 800.0 * 400 - 736.0 * 336);
}

TEST_F(GraphicsTest, SpritesAndTextDrawFromLivePagesAfterTheAtlasIsCleared) {
    Box(canvas, "Icon", PixelBox(0, 0, 64, 64)).Add<ui::Image>({.sprite = "icon"});
    Box(canvas, "Name", PixelBox(0, 100, 400, 64)).Add<ui::Label>({.text = "Ab"});
    Step();
    // Neither the icon nor the label changes, so nothing but the cleared atlas tells them to fetch
    // their images again.
    sprites.SetScreenScale(1);
    sprites.SetScreenScale(2);  // a new scale clears the atlas and frees its pages
    Step();
    ASSERT_FALSE(list.Batches().empty());
    for (const auto& batch : list.Batches()) EXPECT_TRUE(device.textures.contains(batch.texture)) << batch.texture;
}

TEST_F(GraphicsTest, LabelIsSetAtThePixelSizeItIsShownAt) {
    Box(canvas, "Name", PixelBox(0, 0, 800, 100))
        .Add<ui::Label>({.text = "AB", .size = 40, .horizontal = text::HorizontalAlign::Left});
    Step();
    ASSERT_EQ(list.Vertices().size(), 8u);
    // Vertex 4 is the first of the second glyph, so the difference is one character's advance.
    EXPECT_FLOAT_EQ(list.Vertices()[4].position.x - list.Vertices()[0].position.x, 20);  // half of 40 a character
    Step({input::Resize{.width = 508, .height = 1104}});
    ASSERT_EQ(list.Vertices().size(), 8u);
    // On the half-size window the same label advances 10 pixels, which is a glyph set at 20 rather
    // than one of 40 scaled down.
    EXPECT_FLOAT_EQ(list.Vertices()[4].position.x - list.Vertices()[0].position.x, 10);
}

TEST_F(GraphicsTest, LabelTextMayChangeEveryFrameAndReportsItWithoutMarkup) {
    auto& label = Box(canvas, "Count", PixelBox(0, 0, 800, 100)).Add<ui::Label>({.text = "<color=#5BE7FF>1</color>"});
    // Read before any frame has run, so the plain text does not depend on the label having been
    // drawn.
    EXPECT_EQ(label.PlainText(), "1");
    // The texts differ in length and in kind, with an unclosed tag, no markup and a sprite, so
    // quads left from the one before would show in the final count.
    for (const char* text : {"<color=#5BE7FF>22", "333", "<sprite name=icon> 4"}) {
        label.SetText(text);
        Step();
    }
    // The sprite tag adds nothing to the plain text, but the space after it is kept.
    EXPECT_EQ(label.PlainText(), " 4");
    EXPECT_EQ(list.Vertices().size(), 2 * 4u);  // the inline sprite and the 4: a space has no ink
}

}  // namespace
}  // namespace px::testing
