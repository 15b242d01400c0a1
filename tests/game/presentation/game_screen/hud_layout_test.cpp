#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/bootstrapping/whole_game_test.h"
#include "game/presentation/equipment/crafting_save.h"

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

// The narrowest canvas, a small phone's, the widest, and a large phone's.
INSTANTIATE_TEST_SUITE_P(Windows, HudLayoutTest,
                         ::testing::Values(glm::ivec2{442, 960}, glm::ivec2{540, 960}, glm::ivec2{720, 960},
                                           glm::ivec2{1080, 1920}),
                         [](const ::testing::TestParamInfo<glm::ivec2>& window) {
                             return std::to_string(window.param.x) + "x" + std::to_string(window.param.y);
                         });

}  // namespace
}  // namespace px::presentation::game_screen
