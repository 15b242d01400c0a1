/*
 * Drives the crew tab of the ship pop-up by taps and reads back what the screen shows. The fixture
 * fills the sample fleet's hero slots, builds the pop-up and opens the second tab, so each test
 * starts with the mothership's crew in view. The tests then follow the crew cards, the bonus line
 * and the sliding hero panel through picks and ship changes.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../domain/heroes/hero_fixture.h"
#include "common/scene_management/scene_root.h"
#include "common/views/pooled_reactive_asset_reference_components_manager.h"
#include "engine/ui/inspection.h"
#include "game/domain/heroes/building_modifier_hero_collection_controller.h"
#include "game/kit/kit_fixture.h"
#include "game/presentation/ship_detail/ship_detail_pop_up_scene.h"
#include "game/presentation/ship_detail/ship_detail_sample_fleet.h"

namespace px::presentation::ship_detail {
namespace {

using processing_pipelines::Mode;

// The pop-up's crew tab over the sample fleet, the mothership crewed by a manager and a commander (both unlocked
// at level 1: +10% and +25%), the drone hub by nobody.
struct ShipCrewTabTest : ::testing::Test, px::testing::KitFixture, px::heroes::testing::HeroFixture {
    ShipCrewTabTest() {
        canvas.Add<scene_management::SceneRoot>();
        for (const auto& [id, rarity, mode, value] : {std::tuple{"mate", "manager", Mode::AddToMultiplier, 0.1},
                                                      std::tuple{"chief", "commander", Mode::Multiply, 1.25}}) {
            px::heroes::BuildingModifierHeroConfig config = px::heroes::testing::Hero(id, "Mothership", rarity);
            config.displayName = id;
            config.levels[1].modifiers[0] = {
                .id = "Damage", .displayName = "Damage", .value = BigDouble(value), .mode = mode};
            inventory->Add<int32_t>(std::string("hero-shard-") + id, 1);
            Add(config, {.isUnlocked = true, .level = 1, .starLevel = 1});
        }
        // The collection gets every ship id, crewed or not, since a test also steps to a ship with
        // nobody aboard.
        std::vector<std::string> ships;
        for (const auto& [id, ship] : fleet.ships) ships.push_back(id);
        fleet.assets.heroes.collection->SetValue(std::make_shared<px::heroes::BuildingModifierHeroCollectionController>(
            std::make_shared<px::heroes::BuildingModifierHeroCollectionConfig>(), heroes, ships, stats));
        fleet.assets.heroes.pooledViews->SetValue(manager);
        fleet.assets.heroes.inventory->SetValue(inventory);
        // Built only once the hero slots hold their values; the crew tab has to be asked for,
        // because the default settings leave it out.
        BuildShipDetailPopUp(canvas, fleet.assets, {.crewTab = true});
        Step();
        TapOn("Tab1");
        Step();
    }
    ~ShipCrewTabTest() override { manager->Dispose(); }

    // The crew cards as seen, left to right.
    std::vector<ui::InspectedNode> Crew() const {
        std::vector<ui::InspectedNode> crew;
        for (const ui::InspectedNode& node : ui::Inspect(ui))
            if (node.name == "CrewHero") crew.push_back(node);
        return crew;
    }
    // The cards are looked up anew on each tap, as a pick may have changed the screen. The size
    // check ends only this helper on failure, not the calling test.
    void TapCrew(size_t index) {
        const std::vector<ui::InspectedNode> crew = Crew();
        ASSERT_LT(index, crew.size());
        Tap(crew[index].rect.Min() + Vec2{crew[index].rect.width, crew[index].rect.height} / 2.0f);
    }

    ShipDetailSampleFleet fleet;
    std::shared_ptr<views::PooledReactiveAssetReferenceComponentsManager> manager =
        std::make_shared<views::PooledReactiveAssetReferenceComponentsManager>();
};

TEST_F(ShipCrewTabTest, ListsTheShipsHeroesCommandersFirstWithTheirBonus) {
    const std::vector<ui::InspectedNode> crew = Crew();
    ASSERT_EQ(crew.size(), 2u);
    EXPECT_EQ(crew[0].text, "Lv 1") << "the commander's card";
    // The two bonuses add up, 10 + 25 = 35; compounding them would give 1.1 * 1.25 = 1.375, or
    // +37.5%.
    EXPECT_EQ(Seen("CrewBonus").text, "Crew bonus +35%");
    EXPECT_FALSE(canvas.FindDescendant("CrewDetail")->ActiveSelf());
    // Two steps lead past the research ship to the drone hub. A ship change goes back to the first
    // tab, hence the second tap on the crew tab below.
    TapOn("NextShip");
    TapOn("NextShip");
    Step();
    EXPECT_EQ(fleet.controller->SelectedBuilding().Value(), fleet.Ship("DroneHubBuilding"));
    TapOn("Tab1");
    EXPECT_TRUE(Crew().empty());
    EXPECT_EQ(Seen("CrewBonus").text, "Crew bonus +0%");
}

// A pick slides the panel in, another pick keeps it in with the new hero, the same pick again slides it out; a
// ship change hides it at once and drops the pick.
TEST_F(ShipCrewTabTest, PicksSlideTheHeroPanelAndAShipChangeHidesItAtOnce) {
    scene::Node& panel = *canvas.FindDescendant("CrewDetail");
    TapCrew(0);
    Wait(0.4);
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_EQ(Seen("HeroName").text, "chief");
    TapCrew(1);
    Wait(0.4);
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_EQ(Seen("HeroName").text, "mate");
    // One frame after this tap the panel is still active; it goes inactive only when the slide
    // ends, within 0.4 s.
    TapCrew(1);
    Step();
    EXPECT_TRUE(panel.ActiveSelf()) << "sliding out";
    Wait(0.4);
    EXPECT_FALSE(panel.ActiveSelf());

    TapCrew(0);
    Wait(0.4);
    TapOn("NextShip");
    // No Wait comes before this check: the ship change must hide the panel without a slide.
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_EQ(fleet.assets.heroes.crewSelectedHero->Value(), nullptr);
}

}  // namespace
}  // namespace px::presentation::ship_detail
