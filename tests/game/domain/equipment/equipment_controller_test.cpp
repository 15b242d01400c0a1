/*
 * Checks that the level of an equipment item decides which modifiers act on a damage value, and
 * how a modifier is put into words. The fixture's Add creates an item from a configuration and, if
 * given, a saved level, and Damage reads the value that results from the items present, 1 when
 * none applies. The last test calls the description function directly.
 */
#include "game/domain/equipment/equipment_controller.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "equipment_fixture.h"
#include "game/domain/equipment/modifier_description.h"

namespace px::equipment {
namespace {

using processing_pipelines::Mode;

class EquipmentControllerTest : public ::testing::Test, public testing::EquipmentFixture {};

TEST_F(EquipmentControllerTest, EachLevelReplacesThePreviousLevelsModifiers) {
    EquipmentConfig config = testing::Item("gauntlet", "set", 3);
    // Levels are indexed by level number, with entry 0 for the locked item, so level 1 takes its
    // modifiers from levels[1].
    config.levels[1].modifiers[0].value = BigDouble(0.05);
    config.levels[2].modifiers[0].value = BigDouble(0.08);
    const auto item = Add(config);
    EXPECT_FALSE(item->IsUnlocked().Value());
    EXPECT_DOUBLE_EQ(Damage(), 1);

    item->LevelUp();
    EXPECT_TRUE(item->IsUnlocked().Value());
    EXPECT_DOUBLE_EQ(Damage(), 1.05);
    item->LevelUp();
    // If the modifier of level 1 had stayed, this would be 1 + 0.05 + 0.08 = 1.13.
    EXPECT_DOUBLE_EQ(Damage(), 1.08);

    item->Dispose();
    EXPECT_DOUBLE_EQ(Damage(), 1);
}

TEST_F(EquipmentControllerTest, ASavedLevelAppliesItsModifiersAtInitialisation) {
    const auto saved = Add(testing::Item("gauntlet", "set", 3), 2);
    EXPECT_DOUBLE_EQ(Damage(), 1.02);
    // Comparing addresses shows that the item hands out the entry in its own configuration and not
    // a copy.
    EXPECT_EQ(&saved->CurrentLevelConfig(), &saved->Config().levels[2]);
    // A configuration that lost levels keeps the item at its top.
    const auto beyond = Add(testing::Item("visor", "set", 1), 5);
    EXPECT_EQ(beyond->Level().Value(), 1);
    EXPECT_DOUBLE_EQ(Damage(), 1.03);
}

TEST_F(EquipmentControllerTest, LevelUpAtTheTopFailsAndChangesNothing) {
    const auto item = Add(testing::Item("gauntlet", "set", 3), 3);
    EXPECT_EQ(item->Config().MaxLevel(), 3);
    try {
        item->LevelUp();
        FAIL();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Cannot level up equipment gauntlet because it is already at max level 3");
    }
    EXPECT_EQ(item->Level().Value(), 3);
}

TEST_F(EquipmentControllerTest, DescribesTheHeadlineStatOfLevelOneForLevelsZeroAndOne) {
    const auto item = Add(testing::Item("gauntlet", "set", 2));
    EXPECT_EQ(item->GetStatDescription(0), item->GetStatDescription(1));
    EXPECT_EQ(item->GetStatDescription(2), "Damage: +2%");
}

TEST(DescribeModifier, AdditiveInTheGeneralFormAndPercentagesInTheSuffixForm) {
    struct Case {
        BigDouble value;
        Mode mode;
        std::string text;
    };
    // The additive modes print the value itself. AddToMultiplier holds a fraction, so 0.25 is 25%,
    // while Multiply holds the whole factor, so 1 is taken off first and 1.25 is also 25%. A value
    // of 20 is 2000%, shortened to 2k%.
    for (const Case& c :
         {Case{BigDouble(1500), Mode::Add, "Power: +1500"}, Case{BigDouble(0.5), Mode::AddPostMultiply, "Power: +0.5"},
          Case{BigDouble(1e16), Mode::Add, "Power: +1E+16"}, Case{BigDouble(1.5, 300), Mode::Add, "Power: +1.5E+300"},
          Case{BigDouble(0.25), Mode::AddToMultiplier, "Power: +25%"},
          Case{BigDouble(1.25), Mode::Multiply, "Power: +25%"},
          Case{BigDouble(20), Mode::AddToMultiplier, "Power: +2k%"}}) {
        EXPECT_EQ(DescribeModifier("Power", c.value, c.mode, "gauntlet"), c.text);
    }
    // The cast makes a mode that the function does not handle, and it throws instead of returning
    // some default text.
    EXPECT_THROW(DescribeModifier("Power", BigDouble(1), static_cast<Mode>(7), "gauntlet"), std::out_of_range);
}

}  // namespace
}  // namespace px::equipment
