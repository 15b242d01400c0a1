/*
 * Checks an offscreen renderer pixel by pixel, by drawing lists of rectangles and reading the
 * frame back. The fixture picks the SDL drivers through environment variables and then creates a
 * fresh 64 by 48 renderer for each test. Two of the tests draw the same scene twice, once straight
 * onto the frame and once by way of a texture, and compare the pictures within a small rounding
 * tolerance. A frame has to be read after Draw and before Present, because presenting discards it.
 */
#include <algorithm>
#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/render/texture_atlas.h"
#include "platform/headless/offscreen_renderer.h"

namespace px::headless {
namespace {

// The most any colour channel of a pixel differs between two pictures of one size.
int WorstChannelDifference(const render::Image& one, const render::Image& other) {
    // The loops run over the size of the first picture, so the second must be at least as large.
    // Alpha is not compared, and an empty first picture gives 0.
    int worst = 0;
    for (int y = 0; y < one.height; ++y) {
        for (int x = 0; x < one.width; ++x) {
            const Color32 a = one.At(x, y);
            const Color32 b = other.At(x, y);
            worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
    }
    return worst;
}

// Runs on the accelerated offscreen renderer, and on the software one it falls back to.
class OffscreenRenderTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // SDL takes its hints from the environment, so both variables have to be settled before
        // Create starts it.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        if (GetParam()) {
            setenv("SDL_RENDER_DRIVER", "software", 1);
        } else {
            // Clears a value inherited from the shell as well, so that the default run does not
            // silently become a second software run.
            unsetenv("SDL_RENDER_DRIVER");
        }
        std::string error;
        renderer = OffscreenRenderer::Create({64, 48}, error);
        // A fatal failure here makes GoogleTest skip the test body, so the tests can use the
        // renderer without checking it again.
        ASSERT_TRUE(renderer) << error;
        // Only the software run can name its renderer; the default one depends on the machine.
        if (GetParam()) EXPECT_EQ(renderer->RendererName(), "software");
    }

    // The environment belongs to the whole process, so a driver left set would reach tests that
    // run later in it.
    void TearDown() override { unsetenv("SDL_RENDER_DRIVER"); }

    std::unique_ptr<OffscreenRenderer> renderer;
};

TEST_P(OffscreenRenderTest, DrawsQuadsFromTexturesWithBlendingAndClipping) {
    render::RenderDevice& device = renderer->Device();
    EXPECT_EQ(device.PixelSize(), glm::ivec2(64, 48));
    render::TextureAtlas atlas(device, {.pageSize = 64});
    render::Image red(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) red.Set(x, y, {255, 0, 0, 255});
    }
    const std::optional<render::AtlasRegion> region = atlas.Add(red);
    ASSERT_TRUE(region);

    render::DrawList list;
    // Fills x 0..31 with the red texture. The white tint multiplies each channel by one and leaves
    // the texture's colours alone.
    list.AddRect(region->texture, render::BlendMode::Alpha, {0, 0, 32, 48}, region->uv, {255, 255, 255, 255});
    // Fills x 32..63 with blue at alpha 128. Over the black clear colour that gives 255 * 128 /
    // 255 = 128 in the blue channel.
    list.AddRect(render::WhiteTexture, render::BlendMode::Alpha, {32, 0, 32, 48}, {0, 0, 1, 1}, {0, 0, 255, 128});
    // Adds to what is there instead of replacing it: (255, 0, 0) plus (0, 255, 0) is yellow in the
    // top left 16 by 16 pixels.
    list.AddRect(render::WhiteTexture, render::BlendMode::Additive, {0, 0, 16, 16}, {0, 0, 1, 1}, {0, 255, 0, 255});
    // Limits the next rectangle, which covers the whole frame, to x 40..49 and y 30..39. Pixel
    // (45, 35) turns white, while (55, 35) keeps its half blue.
    list.SetClip(Rect{40, 30, 10, 10});
    list.AddRect(render::WhiteTexture, render::BlendMode::Alpha, {0, 0, 64, 48}, {0, 0, 1, 1}, {255, 255, 255, 255});
    // Takes the place of the first clip. The two areas share no pixel, so if they were intersected
    // nothing more would be drawn and (4, 42) would stay red.
    list.SetClip(Rect{2, 40, 6, 6});
    // The tint multiplies the texture: red (255, 0, 0) times cyan (0, 255, 255) is 0 in every
    // channel, so the clipped area turns black.
    list.AddRect(region->texture, render::BlendMode::Alpha, {0, 0, 64, 48}, region->uv, {0, 255, 255, 255});
    device.Draw(list, Color::Hex(0x000000));

    const std::optional<render::Image> frame = device.ReadPixels();
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->width, 64);
    // Two steps of slack per channel absorb the different rounding of the renderers.
    const auto near = [](Color32 a, Color32 b) {
        return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
    };
    EXPECT_TRUE(near(frame->At(20, 20), {255, 0, 0, 255})) << "the texture";
    EXPECT_TRUE(near(frame->At(5, 5), {255, 255, 0, 255})) << "green added onto red";
    EXPECT_TRUE(near(frame->At(36, 20), {0, 0, 128, 255})) << "half blue over black";
    EXPECT_TRUE(near(frame->At(45, 35), {255, 255, 255, 255})) << "inside the clip";
    EXPECT_TRUE(near(frame->At(55, 35), {0, 0, 128, 255})) << "outside the clip";
    EXPECT_TRUE(near(frame->At(4, 42), {0, 0, 0, 255})) << "red texture times cyan, clipped";
    EXPECT_TRUE(near(frame->At(10, 42), {255, 0, 0, 255})) << "outside the second clip";

    device.Present();
    EXPECT_FALSE(device.ReadPixels()) << "a presented frame is gone";
}

// A picture drawn into a texture and shown with one quad is the picture drawn straight onto the frame.
TEST_P(OffscreenRenderTest, DrawsIntoATextureThatShowsWhatItDrew) {
    render::RenderDevice& device = renderer->Device();
    render::DrawList sky;
    // Opaque and as large as the frame, so the clear colour shows in neither picture.
    sky.AddRect(render::WhiteTexture, render::BlendMode::Alpha, {0, 0, 64, 48}, {0, 0, 1, 1}, {7, 10, 31, 255});
    sky.AddRect(render::WhiteTexture, render::BlendMode::Additive, {10, 5, 30, 30}, {0, 0, 1, 1}, {122, 43, 224, 90});
    sky.AddRect(render::WhiteTexture, render::BlendMode::Alpha, {30, 20, 30, 20}, {0, 0, 1, 1}, {20, 136, 216, 120});
    device.Draw(sky, Color::Hex(0x000000));
    // Has to be read now, since the next Draw replaces the frame.
    const std::optional<render::Image> straight = device.ReadPixels();
    ASSERT_TRUE(straight);

    const std::optional<render::TextureId> target = device.CreateTarget(64, 48);
    ASSERT_TRUE(target);
    ASSERT_TRUE(device.DrawInto(*target, sky, Color::Hex(0x000000)));
    render::DrawList frame;
    frame.AddRect(*target, render::BlendMode::Alpha, {0, 0, 64, 48}, {0, 0, 1, 1}, {});
    // The clear colour is white on purpose: if blending had left the target partly transparent,
    // white would show through and the comparison would fail.
    device.Draw(frame, Color::Hex(0xFFFFFF));
    const std::optional<render::Image> baked = device.ReadPixels();
    ASSERT_TRUE(baked);
    EXPECT_LE(WorstChannelDifference(*straight, *baked), 2) << "every pixel as drawn straight";

    // An ordinary texture is a valid id but was not created as a target, so drawing into it has to
    // be refused. The same goes below for a target that has been destroyed.
    const std::optional<render::TextureId> still = device.CreateTexture(8, 8);
    ASSERT_TRUE(still);
    EXPECT_FALSE(device.DrawInto(*still, sky, Color::Hex(0x000000))) << "only a target takes drawing";
    device.DestroyTexture(*target);
    EXPECT_FALSE(device.DrawInto(*target, sky, Color::Hex(0x000000)));
}

// A frame that already shows a baked texture, drawn with a heavy shade over it into a second texture, shows as
// drawn straight: the snapshot under a pop-up.
TEST_P(OffscreenRenderTest, AFrameWithABakedSkyUnderAShadeDrawsIntoATextureAsStraight) {
    render::RenderDevice& device = renderer->Device();
    render::DrawList sky;
    sky.AddRect(render::WhiteTexture, render::BlendMode::Alpha, {0, 0, 64, 48}, {0, 0, 1, 1}, {7, 10, 31, 255});
    sky.AddRect(render::WhiteTexture, render::BlendMode::Additive, {10, 5, 30, 30}, {0, 0, 1, 1}, {122, 43, 224, 90});
    const std::optional<render::TextureId> skyTarget = device.CreateTarget(64, 48);
    ASSERT_TRUE(skyTarget);
    ASSERT_TRUE(device.DrawInto(*skyTarget, sky, Color::Hex(0x000000)));

    render::DrawList game;
    // The list refers to the sky by its id, so the sky target has to live until both the straight
    // frame and the snapshot are drawn.
    game.AddRect(*skyTarget, render::BlendMode::Alpha, {0, 0, 64, 48}, {0, 0, 1, 1}, {});
    game.AddRect(render::WhiteTexture, render::BlendMode::Additive, {20, 10, 20, 20}, {0, 0, 1, 1},
                 {255, 200, 40, 200});
    game.AddRect(render::WhiteTexture, render::BlendMode::Alpha, {0, 0, 64, 8}, {0, 0, 1, 1}, {240, 240, 255, 255});
    // Round a hole, as the shade goes round the pop-up's face.
    for (const Rect& band : {Rect{0, 0, 64, 16}, Rect{0, 16, 24, 16}, Rect{44, 16, 20, 16}, Rect{0, 32, 64, 16}})
        game.AddRect(render::WhiteTexture, render::BlendMode::Alpha, band, {0, 0, 1, 1}, {5, 6, 26, 235});
    // Fills exactly the hole the four bands leave, x 24..43 and y 16..31. The bands do not
    // overlap, so no pixel is shaded twice; at alpha 235 about 20/255, or 8%, of what lies beneath
    // remains.
    render::DrawList popUp;
    popUp.AddRect(render::WhiteTexture, render::BlendMode::Alpha, {24, 16, 20, 16}, {0, 0, 1, 1}, {60, 70, 160, 255});

    const Color clear = Color::Hex(0x070A1F);
    // A copy, because the game is needed again below without the pop-up.
    render::DrawList straight = game;
    straight.Append(popUp);
    device.Draw(straight, clear);
    const std::optional<render::Image> expected = device.ReadPixels();
    ASSERT_TRUE(expected);

    const std::optional<render::TextureId> snapshot = device.CreateTarget(64, 48);
    ASSERT_TRUE(snapshot);
    // Uses the same clear colour as the straight frame, so that the snapshot starts from the same
    // background.
    ASSERT_TRUE(device.DrawInto(*snapshot, game, clear));
    render::DrawList frame;
    frame.AddRect(*snapshot, render::BlendMode::Alpha, {0, 0, 64, 48}, {0, 0, 1, 1}, {});
    // Appended after the snapshot to keep the order of the straight frame, with the pop-up on top.
    frame.Append(popUp);
    device.Draw(frame, Color::Hex(0xFFFFFF));
    const std::optional<render::Image> shown = device.ReadPixels();
    ASSERT_TRUE(shown);
    EXPECT_LE(WorstChannelDifference(*expected, *shown), 2) << "every pixel as drawn straight";
    device.DestroyTexture(*snapshot);
    device.DestroyTexture(*skyTarget);
}

TEST_P(OffscreenRenderTest, SavesTheFrameAsPng) {
    render::DrawList list;
    // An empty list still makes a frame, filled with the clear colour, and that is enough to save.
    renderer->Device().Draw(list, Color::Hex(0x070A1F));
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "offscreen_frame.png";
    std::string error;
    ASSERT_TRUE(SavePng(*renderer->Device().ReadPixels(), path, error)) << error;
    std::ifstream file(path, std::ios::binary);
    char signature[4] = {};
    file.read(signature, 4);
    // A PNG file starts with a byte that is not text, followed by the letters PNG, so the
    // comparison skips the first of the four bytes.
    EXPECT_EQ(std::string_view(signature + 1, 3), "PNG");
    std::filesystem::remove(path);

    // A picture without pixels and a folder that does not exist are both reported by the return
    // value and not by an exception.
    EXPECT_FALSE(SavePng(render::Image(), path, error));
    EXPECT_FALSE(SavePng(render::Image(2, 2), "/nonexistent-folder/frame.png", error));
    EXPECT_FALSE(error.empty());
}

// Runs each test with both parameter values. The function turns them into the suffixes Default and
// Software, so a failure names its renderer.
INSTANTIATE_TEST_SUITE_P(Renderers, OffscreenRenderTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Software" : "Default";
                         });

}  // namespace
}  // namespace px::headless
