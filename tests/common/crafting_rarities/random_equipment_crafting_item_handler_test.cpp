/*
 * Checks how the handler turns placeholder items into real crafting items and how the draw behind
 * it picks a rarity by weight. The handler and a separate draw read the same fixture stats, so
 * what the handler seeds in Initialize can be seen through the draw. Each rarity holds four
 * consecutive item ids, which lets a drawn id tell the rarity it came from.
 */
#include "common/crafting_rarities/random_equipment_crafting_item_handler.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/crafting_rarities/crafting_item_ids.h"
#include "common/inventory/inventory_item.h"
#include "core/random/engine_random.h"
#include "rarity_fixture.h"

namespace px::crafting_rarities {
namespace {

using inventory::InventoryItem;
using inventory::StackableInventoryItem;

class RandomEquipmentCraftingItemHandlerTest : public ::testing::Test {
protected:
    px::testing::EngineRandom engineRandom;
    testing::RarityFixture fixture;
    // A fixed seed repeats the same draws in each run. It is declared before the handler, which
    // keeps a pointer to it, and so is destroyed after it.
    Random random{7};
    RandomEquipmentCraftingItemHandler handler{fixture.stats, fixture.rarities, &random};
    RandomCraftingItemDraw draw{fixture.stats, fixture.rarities};
};

TEST_F(RandomEquipmentCraftingItemHandlerTest, SeedsTheBaseWeightsWhileInitialised) {
    EXPECT_EQ(draw.Weights(), (std::vector<int32_t>{0, 0, 0, 0}));
    handler.Initialize();
    EXPECT_EQ(draw.Weights(), (std::vector<int32_t>{10, 10, 10, 10}));
    // A modifier counts from the next draw on.
    auto legendary = fixture.weightStats[3]->Add(30);
    // The added 30 lifts the last weight from 10 to 40 and the total to 70, so the chances are
    // 10/70 three times and 40/70 once.
    EXPECT_EQ(draw.Chances(), (std::vector<double>{1.0 / 7, 1.0 / 7, 1.0 / 7, 4.0 / 7}));
    legendary.Dispose();
    // The modifier is already gone, so this shows that Dispose takes back the handler's own 10
    // from each stat.
    handler.Dispose();
    EXPECT_EQ(draw.Weights(), (std::vector<int32_t>{0, 0, 0, 0}));
}

TEST_F(RandomEquipmentCraftingItemHandlerTest, DrawsMatchTheShownChances) {
    // Only the rarity at index 3 has weight, and its items start at 4 * 3 = 12, so each draw must
    // give one of 12 to 15.
    fixture.SetWeights({0, 0, 0, 1});
    for (int i = 0; i < 20; ++i) {
        const std::string id = draw.Draw(random).Id();
        EXPECT_TRUE(id >= "equipment-crafting-item-12" && id <= "equipment-crafting-item-15") << id;
    }
    fixture.SetWeights({0, 0, 0, 0});
    // With no weight at all the first rarity takes the whole chance, so a draw still yields an
    // item.
    EXPECT_EQ(draw.Chances(), (std::vector<double>{1, 0, 0, 0}));
    for (int i = 0; i < 20; ++i) {
        const std::string id = draw.Draw(random).Id();
        EXPECT_TRUE(id >= "equipment-crafting-item-0" && id <= "equipment-crafting-item-3") << id;
    }
}

TEST_F(RandomEquipmentCraftingItemHandlerTest, ResolvesPlaceholdersAndMergesById) {
    handler.Initialize();
    const std::vector<InventoryItem> items{
        StackableInventoryItem<int32_t>(std::string(RandomCraftingItemId), 3),
        StackableInventoryItem<int32_t>("soft-currency", 5),
    };
    // How the three units fall on the ids depends on the draws, so only their sum is checked;
    // merging by id may leave fewer than three stacks.
    int craftingUnits = 0;
    for (const InventoryItem& item : handler.Resolve(items)) {
        const auto* stack = item.AsStack<int32_t>();
        ASSERT_NE(stack, nullptr);
        if (stack->Id() == "soft-currency") {
            EXPECT_EQ(stack->Amount(), 5);
        } else {
            EXPECT_TRUE(IsCraftingItem(stack->Id()));
            EXPECT_NE(stack->Id(), RandomCraftingItemId);
            craftingUnits += stack->Amount();
        }
    }
    EXPECT_EQ(craftingUnits, 3);
    // Nothing of the first result lingers in the next.
    const std::vector<InventoryItem> plain{StackableInventoryItem<int32_t>("hero-xp", 2)};
    EXPECT_EQ(handler.Resolve(plain), plain);
}

TEST_F(RandomEquipmentCraftingItemHandlerTest, RefusesBadPlaceholdersAndMissingRarities) {
    // The placeholder's id is right but its amount is a float, and the handler refuses it instead
    // of converting it.
    const std::vector<InventoryItem> floatPlaceholder{
        StackableInventoryItem<float>(std::string(RandomCraftingItemId), 1.0f)};
    EXPECT_THROW((void)handler.Resolve(floatPlaceholder), std::invalid_argument);

    RandomCraftingItemDraw none(fixture.stats, std::make_shared<EquipmentCraftingItemRarities>());
    try {
        (void)none.Draw(random);
        ADD_FAILURE() << "drew from no rarity";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Failed to resolve random crafting item.");
    }
    // Here the rarities exist but their weight stats do not. A missing stat throws, unlike a
    // weight of 0, which is a valid value.
    RandomCraftingItemDraw unseeded(std::make_shared<StatPropertiesById>(), fixture.rarities);
    EXPECT_THROW((void)unseeded.Draw(random), std::out_of_range);
}

}  // namespace
}  // namespace px::crafting_rarities
