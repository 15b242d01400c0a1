/*
 * Checks a scrolling star field at two levels: the layer arithmetic through static functions that
 * need no scene, and whole frames through a fake render device whose draw list is then read back.
 * The fixture sets up one camera and publishes it through a shared asset, from which the field
 * takes it. A test moves that camera, steps a frame and looks at the quads, in that order, because
 * the list describes the frame last drawn. The last test follows the sky from its first, directly
 * drawn frame to the baked picture that replaces it.
 */
#include "game/presentation/starfield/star_field.h"

#include <memory>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/cameras/parallax_background.h"
#include "engine/render/draw_list_coverage.h"
#include "engine/render/fake_render.h"
#include "engine/render/graphics.h"
#include "engine/scene/lifecycle_recorder.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/world/camera_2d.h"
#include "engine/world/world.h"

namespace px::presentation::starfield {
namespace {

TEST(StarFieldLayers, ALayerFollowsItsShareOfTheCameraAndWrapsIntoOneTile) {
    EXPECT_EQ(StarLayerRenderer::Origin({0, 0}, 0.5f, {0, 0}, 0, 10), (Vec2{0, 0}));
    // The arguments are the camera's position, the layer's share of it, the drift per second, the
    // time and the tile size. Here half of (4, 2) gives (2, 1).
    EXPECT_EQ(StarLayerRenderer::Origin({4, 2}, 0.5f, {0, 0}, 0, 10), (Vec2{2, 1}));
    // 30 wraps to 0 in a tile of 10, and -6 wraps to 4.
    EXPECT_EQ(StarLayerRenderer::Origin({30, -6}, 1, {0, 0}, 0, 10), (Vec2{0, 4})) << "wrapped, never negative";
    // Three seconds of drift give (3, -3), which wraps to (3, 7).
    EXPECT_EQ(StarLayerRenderer::Origin({0, 0}, 0.5f, {1, -1}, 3, 10), (Vec2{3, 7})) << "the drift adds up over time";
}

TEST(StarFieldLayers, AStarsQuadIsItsCircleWithAMarginJoinedWithTheOnesItTouchesAndCutToTheTile) {
    using ::testing::ElementsAre;
    // Rectangles are position and size in fractions of the tile. The margin is added on each side:
    // 0.5 - 0.125 = 0.375, and the width grows to 0.125 + 2 * 0.125 = 0.375.
    EXPECT_THAT(StarLayerRenderer::Spots({{0.5f, 0.5f, 0.125f, 0.125f}}, 0.125f),
                ElementsAre(Rect{0.375f, 0.375f, 0.375f, 0.375f}));
    // The second would reach 0.875 + 0.25 = 1.125, so its width and height are cut to 0.125.
    EXPECT_THAT(StarLayerRenderer::Spots({{0, 0.5f, 0.25f, 0.25f}, {0.875f, 0.875f, 0.25f, 0.25f}}, 0),
                ElementsAre(Rect{0, 0.5f, 0.25f, 0.25f}, Rect{0.875f, 0.875f, 0.125f, 0.125f}))
        << "apart, and cut where the tile ends";
    // The third spans 0.2 to 0.6 and so overlaps both others. Joining has to go on after a
    // rectangle has grown, or two would be left overlapping.
    EXPECT_THAT(
        StarLayerRenderer::Spots({{0, 0, 0.25f, 0.25f}, {0.5f, 0.5f, 0.25f, 0.25f}, {0.2f, 0.2f, 0.4f, 0.4f}}, 0),
        ElementsAre(Rect{0, 0, 0.75f, 0.75f}))
        << "the first two meet only through the third";
}

// Art that FakeRasterizer draws as opaque blocks: the star tiles hold a few circles, the rest are plain.
std::optional<std::string> Art(std::string_view name) {
    if (name == "stars") return R"(<svg width="100" height="100"><circle cx="50" cy="50" r="5"/></svg>)";
    if (name.starts_with("bg-stars")) {
        std::string svg = R"(<svg width="100" height="100">)";
        // Neither 37 nor 61 shares a factor with 100, so the 20 circles get distinct positions
        // that are the same on each run.
        for (int i = 0; i < 20; ++i)
            svg += fmt::format(R"(<circle cx="{}" cy="{}" r="1"/>)", i * 37 % 100, i * 61 % 100);
        return svg + "</svg>";
    }
    return R"(<svg width="64" height="64">)";
}

// A world drawn through a camera 20 units high on a 1016 x 2208 screen.
struct StarFieldTest : ::testing::Test, px::testing::EngineFixture {
    render::testing::FakeRenderDevice device;
    render::testing::FakeRasterizer rasterizer;
    render::Graphics graphics{device, rasterizer, Art};
    // Members are built in the order they are declared, so this handler is registered before the
    // world exists. It starts a new frame at the draw stage, which keeps quads of earlier steps
    // out of the list.
    rx::Subscription beginFrame = engine.OnStage(app::Stage::Draw, [this] { graphics.BeginFrame(); });
    world::World world{{.engine = engine, .graphics = &graphics}};
    std::shared_ptr<cameras::CameraReactiveAsset> camera = std::make_shared<cameras::CameraReactiveAsset>();
    world::Camera2D& lens = Kept().CreateRoot("Camera").Add<world::Camera2D>({.size = 10});
    // A reference to the live list, so its contents change with each step.
    const render::DrawList& list = graphics.List();

    StarFieldTest() { camera->SetValue(scene::Ref<world::Camera2D>(lens)); }

    // The centre of each quad on the screen.
    std::vector<Vec2> QuadCentres() const {
        std::vector<Vec2> centres;
        // A quad is four vertices, of which 0 and 2 are opposite corners; their mean is the
        // centre. Adding 3 to the index, rather than taking 3 from the size, keeps an empty list
        // from wrapping the unsigned value.
        for (size_t i = 0; i + 3 < list.Vertices().size(); i += 4)
            centres.push_back((list.Vertices()[i].position + list.Vertices()[i + 2].position) * 0.5f);
        return centres;
    }
};

MATCHER_P(NearPoint, point, "") {
    return std::abs(arg.x - point.x) < 0.01f && std::abs(arg.y - point.y) < 0.01f;
}

TEST_F(StarFieldTest, EachStarIsDrawnWhereItsTileShowsItAndMovesByTheLayersShareOfThePan) {
    StarLayerRenderer& layer = Kept().CreateRoot("Stars").Add<StarLayerRenderer>(
        {.layer = {.sprite = "stars", .tileSize = 8, .parallax = 0.5f}});
    // The view spans 9.2 x 20 units: the tiles' centres at x = ±4 and y = ±4 lie in it, those at y = ±12 do not.
    Step();
    const auto onScreen = [this](Vec2 world) { return lens.WorldToScreen(world); };
    EXPECT_THAT(QuadCentres(),
                ::testing::UnorderedElementsAre(NearPoint(onScreen({-4, -4})), NearPoint(onScreen({4, -4})),
                                                NearPoint(onScreen({-4, 4})), NearPoint(onScreen({4, 4}))));
    EXPECT_EQ(layer.QuadsDrawn(), 4);
    const render::Vertex& corner = list.Vertices()[0];
    const render::Vertex& opposite = list.Vertices()[2];
    // 2,208 pixels over 20 units make 110.4 pixels per unit, so the tile is looked up at its size
    // on the screen, 883.2 pixels.
    const std::optional<render::SpriteFrame> tile = graphics.Sprites().Find("stars", 8 * 110.4f);
    ASSERT_TRUE(tile);
    EXPECT_THAT((corner.uv + opposite.uv) * 0.5f, NearPoint(tile->region.uv.Center()))
        << "the middle of the tile's texture, as the star sits in the middle of the tile";
    const float side = opposite.position.x - corner.position.x;
    // The circle's diameter is a tenth of the tile, 0.8 units. The margin is counted in pixels of
    // the tile's texture, so it is scaled to the screen, once for each side.
    EXPECT_NEAR(side, 0.8f * 110.4f + 2 * StarLayerRenderer::Margin * 8 * 110.4f / tile->size.x, 0.01f)
        << "its circle and the margin, not the tile";

    // Half the camera's move: the grid moves 1 unit up, so the stars stand at y = -3 and 5.
    lens.SetPosition({0, 2});
    Step();
    EXPECT_THAT(QuadCentres(),
                ::testing::UnorderedElementsAre(NearPoint(onScreen({-4, -3})), NearPoint(onScreen({4, -3})),
                                                NearPoint(onScreen({-4, 5})), NearPoint(onScreen({4, 5}))));
}

// The sideways share comes from a parallax background above each nebula, the upward one from the field: together
// they put a nebula at its place plus its share of the camera's position.
TEST_F(StarFieldTest, EachNebulaFollowsItsShareOfTheCameraOnBothAxes) {
    scene::Node& space = Kept().CreateRoot("Space");
    BuildStarField(space, camera);
    const StarField::Settings settings = StarField::Default(camera);
    for (const Vec2 at : {Vec2{0, 0}, Vec2{10, 4}, Vec2{-6, -30}}) {
        lens.SetPosition(at);
        Step();
        size_t index = 0;
        for (scene::Node& follower : space.FindDescendant("Sky")->Children()) {
            // The sky has other children too. Nebulae are matched to the settings by order, and
            // the count after the loop shows that none is missing.
            if (follower.Name() != "NebulaParallax") continue;
            ASSERT_LT(index, settings.nebulae.size());
            const StarField::Nebula& nebula = settings.nebulae[index++];
            EXPECT_NE(follower.Get<cameras::ParallaxBackground>(), nullptr);
            const Vec2 expected = nebula.position + at * nebula.parallax;
            EXPECT_THAT(follower.FindDescendant("Nebula")->WorldPosition(), NearPoint(expected)) << nebula.sprite;
        }
        EXPECT_EQ(index, settings.nebulae.size());
    }
}

TEST_F(StarFieldTest, TheSkyIsOneBakedScreenAndTheStarsASmallShareOfIt) {
    StarField& field = Kept().CreateRoot("Space").Add<StarField>(StarField::Default(camera));
    const Rect screen{0, 0, 1016, 2208};
    Step();
    // Nothing is baked yet on the first frame, so the layers overlap and cover more than three
    // screens. The next step shows the baked picture instead.
    EXPECT_GT(render::CoveredArea(list, screen), 3 * 1016 * 2208) << "the gradient and the nebulae, drawn straight";
    Step();
    ASSERT_NE(field.Sky(), nullptr);
    EXPECT_EQ(field.Sky()->Bakes(), 1);
    ASSERT_FALSE(list.Batches().empty());
    // The first batch must use the device's render target, which holds the bake; drawn later, the
    // sky would cover the stars.
    EXPECT_EQ(list.Batches()[0].texture, device.targets.begin()->first) << "the sky comes first";
    EXPECT_GT(field.StarQuads(), 20);
    // The baked sky covers one whole screen, which leaves a fifth of a screen for all the rest.
    EXPECT_LT(render::CoveredArea(list, screen), 1.2 * 1016 * 2208) << "the sky, the stars and the glints";

    // Stars drift on their own: the sky stays baked while they move.
    for (int i = 0; i < 120; ++i) Step();
    // A second bake here would mean that moving stars make the sky be drawn again.
    EXPECT_EQ(field.Sky()->Bakes(), 1);
    EXPECT_TRUE(field.Sky()->ShowedBake());
}

}  // namespace
}  // namespace px::presentation::starfield
