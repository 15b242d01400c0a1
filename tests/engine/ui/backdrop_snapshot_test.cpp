/*
 * Steps a small interface frame by frame and checks when a heavy shade and what lies under it are
 * baked into a texture, and when the frame is drawn straight. Three canvases are stacked by
 * sorting order: the game, the shade carrying the snapshot, and a pop-up. Every box has its own
 * colour, so the vertices in the frame's list or in the texture show what was drawn where. A bake
 * needs a frame in which nothing relevant changed since the one before, which is why the tests
 * step once to change something and again to let it rest.
 */
#include "engine/ui/backdrop_snapshot.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/graphics.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_fixture.h"

namespace px::testing {
namespace {

using ui::BackdropSnapshot;

// A base class of its own, listed before UiFixture: bases are constructed in the order they are
// listed, so graphics exists by the time its address is handed to UiFixture.
struct GraphicsParts {
    render::testing::FakeRenderDevice device;
    render::testing::FakeRasterizer rasterizer;
    render::Graphics graphics{device, rasterizer, [](std::string_view) { return std::optional<std::string>(); }};
};

// Puts a small number into the red channel, which makes each box recognisable by its vertex
// colour.
Color Shade(int value, float alpha = 1) {
    return {static_cast<float>(value) / 255.0f, 0, 0, alpha};
}

// The game below (a canvas standing for the world and the interface), a heavy shade over the whole window with a
// snapshot of what it covers, and a pop-up above it.
class BackdropSnapshotTest : public ::testing::Test, public GraphicsParts, public UiFixture {
protected:
    BackdropSnapshotTest() : UiFixture({.graphics = &graphics}) {}

    scene::Node& below = MakeCanvas("Below", 0);
    Swatch& game = Box(below, "Game", ui::RectTransform::Stretch()).Add<Swatch>({.color = Shade(1)});
    scene::Node& shadeCanvas = MakeCanvas("Shade", 1);
    // The snapshot sits on the shade's own canvas at order 1, so the game at 0 falls under it and
    // the pop-up at 2 stays out.
    BackdropSnapshot& snapshot = shadeCanvas.Add<BackdropSnapshot>({.background = Shade(9), .refresh = 0.5});
    scene::Node& fading = Box(shadeCanvas, "Fade", ui::RectTransform::Stretch());
    ui::CanvasGroup& fade = fading.Add<ui::CanvasGroup>({});
    Swatch& shade = Box(fading, "Dim", ui::RectTransform::Stretch()).Add<Swatch>({.color = Shade(2, 0.9f)});
    scene::Node& above = MakeCanvas("Above", 2);
    Swatch& popUp = Box(above, "PopUp", PixelBox(100, 100, 200, 200)).Add<Swatch>({.color = Shade(3)});

    const Color32 gameColor = Shade(1).ToColor32();
    const Color32 shadeColor = Shade(2, 0.9f).ToColor32();
    const Color32 popUpColor = Shade(3).ToColor32();

    // The texture of each quad of the frame.
    std::vector<render::TextureId> QuadTextures() const {
        // A quad has six indices, two triangles of three, so a batch contributes its texture once
        // for each six.
        std::vector<render::TextureId> textures;
        for (const render::DrawBatch& batch : list.Batches())
            textures.insert(textures.end(), batch.indexCount / 6, batch.texture);
        return textures;
    }
    // Returns 0 while the device holds no target, so it can be called before the first bake.
    render::TextureId Target() const { return device.targets.empty() ? 0 : device.targets.begin()->first; }
};

TEST_F(BackdropSnapshotTest, AShadeAtRestShowsOneQuadOfTheFrameUnderItRefreshedNowAndThen) {
    Step();
    EXPECT_EQ(snapshot.Bakes(), 0) << "the first frame cannot tell whether it rests";
    EXPECT_THAT(DrawnColors(), ::testing::ElementsAre(gameColor, shadeColor, popUpColor));

    Step();
    ASSERT_EQ(snapshot.Bakes(), 1);
    ASSERT_EQ(device.targets.size(), 1u);
    EXPECT_EQ(device.targets.begin()->second, glm::ivec2(1016, 2208)) << "the window's size";
    // Four vertices a quad: eight mean two quads, without the pop-up.
    EXPECT_EQ(device.lastDrawnInto.Vertices().size(), 8u) << "the game and the shade went into it";
    EXPECT_THAT(QuadTextures(), ::testing::ElementsAre(Target(), render::WhiteTexture));
    EXPECT_EQ(list.Vertices()[0].position, glm::vec2(0, 0));
    // Vertices 0 and 2 are opposite corners, so together they show that the first quad spans the
    // window. Vertex 4 then begins the second quad.
    EXPECT_EQ(list.Vertices()[2].position, glm::vec2(1016, 2208));
    EXPECT_EQ(list.Vertices()[4].color, popUpColor) << "the pop-up is drawn live over it";
    EXPECT_NEAR(graphics.OffscreenArea(), 2 * 1016.0 * 2208.0, 1);
    // Drawing into another list gives the three real quads, 12 vertices, even while the frame
    // itself shows the snapshot.
    render::DrawList inspected;
    ui.Draw(inspected);
    EXPECT_EQ(inspected.Vertices().size(), 12u) << "a list besides the frame is drawn whole";

    // What lies under the shade moves on, seen at a tenth; the pop-up above is always live.
    game.SetColor(Shade(5));
    popUp.SetColor(Shade(6));
    // Twenty steps make a third of a second, so a step is a sixtieth. The 15 that follow bring the
    // total to 35, just past the 30 that the refresh of 0.5 needs.
    for (int i = 0; i < 20; ++i) {
        Step();
        EXPECT_TRUE(snapshot.ShowedSnapshot());
        EXPECT_EQ(list.Vertices()[4].color, Shade(6).ToColor32());
    }
    EXPECT_EQ(snapshot.Bakes(), 1) << "a third of a second on the same snapshot";
    for (int i = 0; i < 15; ++i) Step();
    EXPECT_EQ(snapshot.Bakes(), 2) << "half a second on, drawn again";
    EXPECT_EQ(device.lastDrawnInto.Vertices()[0].color, Shade(5).ToColor32());
    EXPECT_TRUE(snapshot.ShowedSnapshot());
}

TEST_F(BackdropSnapshotTest, WhileTheShadeFadesOrTheWindowChangesTheFrameIsDrawnStraight) {
    fade.SetAlpha(0);
    Step();
    Step();
    EXPECT_EQ(snapshot.Bakes(), 0) << "nothing shown is nothing to rest";
    EXPECT_THAT(DrawnColors(), ::testing::ElementsAre(gameColor, popUpColor));
    // The tenth step reaches full alpha but is itself a change, so it is drawn straight too. The
    // bake comes with the next step, when the alpha has stayed the same.
    for (int i = 1; i <= 10; ++i) {
        fade.SetAlpha(0.1f * static_cast<float>(i));
        Step();
        EXPECT_FALSE(snapshot.ShowedSnapshot()) << i;
        EXPECT_EQ(list.Vertices().size(), 12u) << "the game, the shade and the pop-up, at step " << i;
    }
    EXPECT_EQ(snapshot.Bakes(), 0) << "a fade-in costs no bakes";
    Step();
    EXPECT_EQ(snapshot.Bakes(), 1) << "and one once it ends";

    fade.SetAlpha(0.95f);
    Step();
    EXPECT_FALSE(snapshot.ShowedSnapshot()) << "the first step of a fade-out is drawn straight";
    EXPECT_EQ(list.Vertices().size(), 12u);
    Step();
    EXPECT_TRUE(snapshot.ShowedSnapshot()) << "as it rests again";
    EXPECT_EQ(snapshot.Bakes(), 2);

    // A second pop-up opens: the shade moves up over the first, which the snapshot did not hold.
    shadeCanvas.Get<ui::Canvas>()->SetSortingOrder(3);
    Step();
    EXPECT_FALSE(snapshot.ShowedSnapshot()) << "the canvases under the shade changed";
    // The last colour is left open because the shade is still faded to 0.95 and no longer equals
    // shadeColor.
    EXPECT_THAT(DrawnColors(), ::testing::ElementsAre(gameColor, popUpColor, ::testing::_)) << "it under the shade";
    Step();
    EXPECT_EQ(snapshot.Bakes(), 3);
    EXPECT_EQ(device.lastDrawnInto.Vertices().size(), 12u) << "the first pop-up went into it";

    Step({input::Resize{.width = 540, .height = 960}});
    EXPECT_FALSE(snapshot.ShowedSnapshot()) << "a new window size";
    Step();
    EXPECT_EQ(snapshot.Bakes(), 4);
    // The texture has to match the window, so a resize replaces it instead of adding a second one.
    ASSERT_EQ(device.targets.size(), 1u) << "the old texture is freed";
    EXPECT_EQ(device.targets.begin()->second, glm::ivec2(540, 960));

    shadeCanvas.SetActive(false);
    Step();
    EXPECT_THAT(DrawnColors(), ::testing::ElementsAre(gameColor, popUpColor));
    EXPECT_TRUE(device.targets.empty()) << "a hidden shade keeps no texture";
    shadeCanvas.SetActive(true);
    // Hiding the shade also dropped what was known about the frame before, so it has to rest again
    // before another bake.
    Step();
    EXPECT_FALSE(snapshot.ShowedSnapshot()) << "shown again, it starts straight";
}

TEST_F(BackdropSnapshotTest, WithoutTexturesToDrawIntoTheFrameIsDrawnStraight) {
    // When the device cannot make a target, the frame must still show all three quads however long
    // it rests, rather than wait for a texture.
    device.makesTargets = false;
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_EQ(snapshot.Bakes(), 0);
    EXPECT_THAT(DrawnColors(), ::testing::ElementsAre(gameColor, shadeColor, popUpColor));
}

}  // namespace
}  // namespace px::testing
