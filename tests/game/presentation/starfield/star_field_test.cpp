#include "game/presentation/starfield/star_field.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/scene/lifecycle_recorder.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/world/camera_2d.h"

namespace px::presentation::starfield {
namespace {

TEST(StarFieldLayers, ALayerFollowsItsShareOfTheCameraAndWrapsIntoOneTile) {
    EXPECT_EQ(StarField::LayerOrigin({0, 0}, 0.5f, {0, 0}, 0, 10), (Vec2{0, 0}));
    EXPECT_EQ(StarField::LayerOrigin({4, 2}, 0.5f, {0, 0}, 0, 10), (Vec2{2, 1}));
    EXPECT_EQ(StarField::LayerOrigin({30, -6}, 1, {0, 0}, 0, 10), (Vec2{0, 4})) << "wrapped, never negative";
    EXPECT_EQ(StarField::LayerOrigin({0, 0}, 0.5f, {1, -1}, 3, 10), (Vec2{3, 7})) << "the drift adds up over time";
}

struct StarFieldTest : ::testing::Test, px::testing::EngineFixture {
    std::shared_ptr<cameras::CameraReactiveAsset> camera = std::make_shared<cameras::CameraReactiveAsset>();
    world::Camera2D& lens = Kept().CreateRoot("Camera").Add<world::Camera2D>({.size = 10});
    StarField& field = Kept().CreateRoot("Space").Add<StarField>(StarField::Default(camera));

    StarFieldTest() { camera->SetValue(scene::Ref<world::Camera2D>(lens)); }
};

TEST_F(StarFieldTest, TilesCoverTheViewAndAreReusedWhileItPans) {
    Step();
    const int tiles = field.TileCount();
    EXPECT_GT(tiles, 0);
    for (int i = 0; i < 120; ++i) {
        lens.SetPosition({0.37f * static_cast<float>(i), -0.2f * static_cast<float>(i)});
        Step();
    }
    EXPECT_LE(field.TileCount(), tiles + 6) << "panning makes no new tiles beyond one more row or column";
    lens.SetSize(20);
    Step();
    EXPECT_GT(field.TileCount(), tiles) << "a wider view needs more";
}

}  // namespace
}  // namespace px::presentation::starfield
