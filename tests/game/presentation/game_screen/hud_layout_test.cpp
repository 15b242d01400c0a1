#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/bootstrapping/whole_game_test.h"
#include "game/domain/ids/building_ids.h"
#include "game/kit/theme.h"
#include "game/presentation/equipment/crafting_save.h"
#include "game/presentation/ships/ship_views.h"

namespace px::presentation::game_screen {
namespace {

// A late game's widest amounts: the widest two-letter suffix with its widest mantissa, and whole currencies past
// a million, which have no suffix beyond "k".
game_save::GameSaveData WideAmounts() {
    game_save::GameSaveData save = equipment::CraftingSave();
    auto& items = *save.inventorySaveData;
    items.bigNumberStackableItemAmounts["shards"] = ToSaveableBigNumber(BigDouble(9.99, 286));
    for (const auto& [id, amount] :
         {std::pair{"hard-currency", 999'949}, {"singularity", 999'949}, {"soft-currency", 1'234'567}}) {
        items.intStackableItemAmounts[id] = amount;
        items.hasOwnedItem[id] = true;
    }
    return save;
}

game_save::GameSaveData StoredSave(const std::string& name) {
    std::ifstream file(std::string(PX_SAVE_FIXTURES_DIR) + "/" + name + ".save", std::ios::binary);
    const saving::Bytes bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return saving::Decode<game_save::GameSaveData>(bytes);
}

class HudLayoutTest : public game::testing::WholeGameTest, public ::testing::WithParamInterface<glm::ivec2> {
protected:
    Rect Place(std::string_view name) const {
        scene::Node* node = Find(name);
        EXPECT_TRUE(node && node->ActiveInHierarchy()) << name << " is not shown";
        return node ? ui::RectOf(*node)->PixelRect().value_or(Rect{}) : Rect{};
    }
};

TEST_P(HudLayoutTest, TheCountersHoldTheWidestAmountsOnOneLineAndCoverNoControlUnderThem) {
    ASSERT_NO_FATAL_FAILURE(StartGame({.save = WideAmounts(), .window = GetParam()}));
    Seconds(2);
    std::vector<std::pair<std::string, Rect>> placed;
    for (const char* counter :
         {"shardsCounter", "hard-currencyCounter", "singularityCounter", "soft-currencyCounter"}) {
        placed.emplace_back(counter, Place(counter));
        scene::Node* value = Find(counter) ? Find(counter)->FindDescendant("Value") : nullptr;
        ASSERT_TRUE(value && value->Get<ui::Label>());
        ui::Label& amount = *value->Get<ui::Label>();
        const std::optional<Vec2> text = amount.PreferredSize({1e6f, 0}, game->Ui());
        ASSERT_TRUE(text);
        EXPECT_LE(text->x, ui::RectOf(*value)->Size().x) << counter << " wraps " << amount.Text();
    }
    for (const char* control :
         {"LevelText", "LevelProgress", "DamageStatButton", "SettingsButton", "TimedAdBoostButton"})
        placed.emplace_back(control, Place(control));
    for (size_t a = 0; a < placed.size(); ++a) {
        for (size_t b = a + 1; b < placed.size(); ++b)
            EXPECT_FALSE(placed[a].second.Overlaps(placed[b].second)) << placed[a].first << " and " << placed[b].first;
    }

    // The second row of controls starts level on both sides.
    EXPECT_FLOAT_EQ(Place("TimedAdBoostButton").y, Place("SettingsButton").y);
    EXPECT_FLOAT_EQ(Place("TimedAdBoostButton").height, Place("SettingsButton").height);
}

// With the optional features on, every control down the sides and every slot one may turn up in lies clear of the
// whole fleet, which is in sight and an easy tap.
TEST_P(HudLayoutTest, NoSideControlCoversAShipAndEveryShipIsInSightAndAnEasyTap) {
    const glm::ivec2 window = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartGame({.save = StoredSave("day-30"), .window = window, .game = {.withLiveOps = true}}));
    Seconds(3);
    const float unitsPerPixel = 2208.0f / static_cast<float>(window.y);
    const Vec2 screen{window};
    std::vector<std::pair<std::string, Rect>> controls;
    for (const char* control :
         {"Level", "DamageStatButton", "SettingsButton", "TimedAdBoostButton", "InstantIncomeOfferButton",
          "LiveOpsButtonHolder", "BattlePassButtonHolder", "MissionWidget"}) {
        scene::Node* node = Find(control);
        ASSERT_TRUE(node) << control;
        controls.emplace_back(control, ui::RectOf(*node)->PixelRect().value_or(Rect{}));
    }
    for (std::string_view id : ids::BuildingIds::All) {
        const Rect ship = Place(id);
        // The art, a little smaller than the tap area round it.
        const Vec2 centre = (ship.Min() + ship.Max()) / 2.0f;
        const Vec2 art = ship.Size() * (ships::ShipArtSize / ships::ShipTapAreaSize);
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(centre - art / 2.0f, Vec2{0, 0})) &&
                    glm::all(glm::lessThanEqual(centre + art / 2.0f, screen)))
            << id << " is out of sight";
        EXPECT_GE(ship.height * unitsPerPixel, kit::theme::MinTouch - 0.5f) << id;
        for (const auto& [name, rect] : controls) EXPECT_FALSE(rect.Overlaps(ship)) << name << " covers " << id;
    }
}

// The ship pop-up frames its ship between the top bar's counters, in two rows on the narrowest canvas, and its
// sheet, with the steps to the neighbours at the ship's height.
TEST_P(HudLayoutTest, TheShipPopUpFramesItsShipClearOfTheCountersAndTheSheet) {
    ASSERT_NO_FATAL_FAILURE(StartGame({.save = StoredSave("day-30"), .window = GetParam()}));
    Seconds(3);
    TapOn("Mothership");
    Seconds(2);
    ASSERT_TRUE(Find("ShipDetailPopUp") && Find("ShipDetailPopUp")->ActiveInHierarchy());
    const Rect ship = Place("Mothership");
    const Vec2 centre = (ship.Min() + ship.Max()) / 2.0f;
    const Vec2 art = ship.Size() * (ships::ShipArtSize / ships::ShipTapAreaSize);
    for (const char* counter : {"shardsCounter", "hard-currencyCounter", "singularityCounter", "soft-currencyCounter"})
        EXPECT_GE(centre.y - art.y / 2, Place(counter).Max().y) << "the nose under " << counter;
    EXPECT_LE(centre.y + art.y / 2, Place("Sheet").y) << "the flames under the sheet";
    for (const char* step : {"PreviousShip", "NextShip"}) {
        const Rect button = Place(step);
        EXPECT_NEAR(button.y + button.height / 2, centre.y, 1) << step;
    }
}

// The narrowest canvas, a small phone's, the widest, and a large phone's.
INSTANTIATE_TEST_SUITE_P(Windows, HudLayoutTest,
                         ::testing::Values(glm::ivec2{442, 960}, glm::ivec2{540, 960}, glm::ivec2{720, 960},
                                           glm::ivec2{1080, 1920}),
                         [](const ::testing::TestParamInfo<glm::ivec2>& window) {
                             return std::to_string(window.param.x) + "x" + std::to_string(window.param.y);
                         });

}  // namespace
}  // namespace px::presentation::game_screen
