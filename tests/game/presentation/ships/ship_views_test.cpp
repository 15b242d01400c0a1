#include "game/presentation/ships/ship_views.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/ui/inspection.h"
#include "engine/ui/ui_fixture.h"
#include "game/bootstrapping/content_folder.h"
#include "game/bootstrapping/game_content_records.h"
#include "game/presentation/battle/battle_views.h"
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
        EXPECT_TRUE(ship.fireOrigin && ship.pointerAnchor && ship.focusCamera) << ship.id;
        EXPECT_FALSE(ship.focusCamera->GetNode().ActiveSelf()) << ship.id;
    }
}

// The extractors circle the crystal at the origin: the shipped content's widest orbit, with an extractor's art on it,
// passes clear of the art of every ship that stands where the scene puts it. The rocket and drone hubs stand at their
// fixed places close under the crystal, and the ring passes behind their tops.
TEST(ShipLooksTest, TheExtractorsRingPassesClearOfEveryShipButTheHubs) {
    const auto folder = game::FindContentFolder();
    ASSERT_TRUE(folder.has_value());
    const float ring =
        game::ReadGameContentRecords(*folder).extractor.orbitRadiusRange.y + battle::ExtractorArtSize / 2;
    for (const ShipLook& look : ShipLooks) {
        if (look.id == ids::BuildingIds::RocketHubBuilding || look.id == ids::BuildingIds::DroneHubBuilding) continue;
        const Vec2 nearest = glm::max(glm::abs(look.position) - Vec2{ShipArtSize / 2}, Vec2{0});
        EXPECT_GT(glm::length(nearest), ring) << look.id;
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
