#include "game/presentation/ships/ship_views.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/ui/inspection.h"
#include "engine/ui/ui_fixture.h"
#include "game/presentation/ships/fake_ships.h"

namespace px::presentation::ships {
namespace {

struct ShipViewsTest : ::testing::Test, px::testing::UiFixture {
    void Wait(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) Step();
    }
    ShipAssets assets;
    scene::Node& map = Kept().CreateRoot("Map");
    std::vector<ShipViewParts> parts = BuildShipViews(map, assets, {.ui = ui});
};

TEST_F(ShipViewsTest, EveryShipHasItsPlaceTapAreaAndFireOrigin) {
    ASSERT_EQ(parts.size(), ids::BuildingIds::All.size());
    for (const ShipViewParts& ship : parts) {
        EXPECT_EQ(ship.root->WorldPosition(), LookOf(ship.id).position) << ship.id;
        EXPECT_EQ(ship.button->GetNode().Name(), ship.id);
        EXPECT_TRUE(ship.fireOrigin && ship.pointerAnchor) << ship.id;
    }
}

TEST_F(ShipViewsTest, ABuiltStrikerShowsItsRodsAndABuiltLaserItsHead) {
    auto striker = std::make_shared<testing::FakeStriker>();
    auto laser = std::make_shared<testing::FakeAttackShip>("LaserBuilding", "ship-laser");
    assets.Ship(striker->Config().id)->SetValue(striker);
    assets.Ship(laser->Config().id)->SetValue(laser);
    Step();
    striker->Unlock();
    laser->Unlock();
    Wait(3);
    for (int i = 0; i < 5; ++i) {
        const scene::Node* rod = map.FindDescendant("Rod" + std::to_string(i));
        ASSERT_TRUE(rod);
        EXPECT_TRUE(rod->ActiveInHierarchy()) << i;
    }
    EXPECT_TRUE(map.FindDescendant("LaserHead")->ActiveInHierarchy()) << "the reveal shows what was read locked";
    EXPECT_FALSE(map.FindDescendant("Block0")->ActiveInHierarchy());
    scene::Node& laserShip = *map.FindDescendant("Ship_LaserBuilding");
    EXPECT_EQ(laserShip.FindDescendant("Body")->Get<world::SpriteRenderer>()->Sprite(), "ship-laser-part-base")
        << "its barrel turns on its own";
}

}  // namespace
}  // namespace px::presentation::ships
