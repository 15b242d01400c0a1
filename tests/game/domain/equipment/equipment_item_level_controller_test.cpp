/*
 * Checks when an item can be levelled up, what that takes from the inventory, and how the answer
 * rolls up to sets and to all equipment. The flags per item and per set follow the inventory at
 * once, while the flag over all equipment changes only at the next Step(). Items and sets are
 * added first, because the first Levels() call builds the controller over them.
 */
#include "game/domain/equipment/equipment_item_level_controller.h"

#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "equipment_fixture.h"

namespace px::equipment {
namespace {

class EquipmentItemLevelControllerTest : public ::testing::Test, public testing::EquipmentFixture {
protected:
    // Built on first use, so a test can fill `equipment` and `sets` beforehand; later calls return
    // the same controller, so the flag references it handed out can be read again.
    EquipmentItemLevelController& Levels() {
        if (!levels_) levels_ = std::make_unique<EquipmentItemLevelController>(inventory, equipment, sets);
        return *levels_;
    }

    std::unique_ptr<EquipmentItemLevelController> levels_;
};

TEST_F(EquipmentItemLevelControllerTest, CraftsOnceTheWholeCostIsHeld) {
    EquipmentConfig config = testing::Item("gauntlet", "set", 2);
    config.levels[1].levelUpCost = testing::Ints({{"equipment-crafting-item-3", 5}});
    const auto item = Add(config);
    inventory->Add<int32_t>("equipment-crafting-item-3", 4);
    const auto& canLevelUp = Levels().CanLevelUp(*item);
    // Asking twice gives the same property object, so a caller can keep the reference and watch
    // its value change.
    EXPECT_EQ(&canLevelUp, &Levels().CanLevelUp(*item));
    EXPECT_FALSE(canLevelUp.Value());
    // With 4 of the 5 items held, the attempt returns false and takes nothing, not even a part of
    // the cost.
    EXPECT_FALSE(Levels().TryLevelUp(*item));
    EXPECT_EQ(Amount("equipment-crafting-item-3"), 4);

    inventory->Add<int32_t>("equipment-crafting-item-3", 1);
    EXPECT_TRUE(canLevelUp.Value());
    EXPECT_TRUE(Levels().TryLevelUp(*item));
    EXPECT_EQ(Amount("equipment-crafting-item-3"), 0);
    EXPECT_TRUE(item->IsUnlocked().Value());
    // The item is now at level 1, and level 2 costs 2 of equipment-crafting-item-0, of which none
    // are held.
    EXPECT_FALSE(canLevelUp.Value());
}

// A later level may cost items the first level does not name: gaining them must show at once.
TEST_F(EquipmentItemLevelControllerTest, FollowsTheCostItemsOfEveryLevel) {
    EquipmentConfig config = testing::Item("gauntlet", "set", 2);
    config.levels[2].levelUpCost = testing::Ints({{"equipment-crafting-item-9", 2}});
    // Saved level 1 makes level 2 the next one to pay for, and its cost names only item 9, while
    // level 1 names item 0.
    const auto item = Add(config, 1);
    const auto& canLevelUp = Levels().CanLevelUp(*item);
    EXPECT_FALSE(canLevelUp.Value());
    inventory->Add<int32_t>("equipment-crafting-item-9", 2);
    EXPECT_TRUE(canLevelUp.Value());
}

TEST_F(EquipmentItemLevelControllerTest, AtTheTopNothingCanBePaidAndLevellingThrows) {
    const auto item = Add(testing::Item("gauntlet", "set", 1), 1);
    inventory->Add<int32_t>("equipment-crafting-item-0", 100);
    EXPECT_FALSE(Levels().CanLevelUp(*item).Value());
    // Too few items give false, but a call at the top level throws, and the 100 items stay.
    EXPECT_THROW(Levels().TryLevelUp(*item), std::logic_error);
    EXPECT_EQ(Amount("equipment-crafting-item-0"), 100);
}

TEST_F(EquipmentItemLevelControllerTest, SetsInSortOrderAndTheOverallFlagAtTheNextUpdate) {
    // Added against their sort order, so the check below can tell sorting by sortIndex from the
    // order of adding.
    AddSet("second", 1);
    AddSet("first", 0);
    const auto a = Add(testing::Item("a", "second", 1));
    const auto b = Add(testing::Item("b", "first", 1));
    const auto c = Add(testing::Item("c", "second", 1));
    const EquipmentBySetId& bySet = Levels().EquipmentBySetIds();
    ASSERT_EQ(bySet.Count(), 2u);
    EXPECT_EQ(bySet.begin()->first, "first");
    // Within a set the items keep the order in which they were added.
    EXPECT_EQ(bySet.At("second"), (std::vector<EquipmentPtr>{a, c}));
    EXPECT_THROW(Levels().CanLevelUpAnyEquipmentInSet("third"), std::invalid_argument);

    const auto& inSecond = Levels().CanLevelUpAnyEquipmentInSet("second");
    const auto& inFirst = Levels().CanLevelUpAnyEquipmentInSet("first");
    EXPECT_FALSE(Levels().CanLevelUpAnyEquipment().Value());
    inventory->Add<int32_t>("equipment-crafting-item-0", 1);
    EXPECT_TRUE(inSecond.Value());
    EXPECT_TRUE(inFirst.Value());
    EXPECT_FALSE(Levels().CanLevelUpAnyEquipment().Value());
    Step();
    EXPECT_TRUE(Levels().CanLevelUpAnyEquipment().Value());

    // Levelling b uses up the single crafting item, so a and c in the other set can't pay any more
    // either.
    ASSERT_TRUE(Levels().TryLevelUp(*b));
    EXPECT_FALSE(inFirst.Value());
    EXPECT_FALSE(inSecond.Value());
    Step();
    EXPECT_FALSE(Levels().CanLevelUpAnyEquipment().Value());
}

}  // namespace
}  // namespace px::equipment
