/*
 * Covers the bonus a ship gets from the levels of its heroes, and the mirror that writes hero
 * states into the save. Tests add heroes to the shared fixture first and then build the collection
 * over them. Adding shards or xp to the inventory changes a hero, and the effect is read from the
 * chosen row, the Damage stat or the save record.
 */
#include "game/domain/heroes/building_modifier_hero_collection_controller.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/domain/heroes/building_modifier_hero_collection_save_data_controller.h"
#include "hero_fixture.h"

namespace px::heroes {
namespace {

using processing_pipelines::Mode;

class BuildingModifierHeroCollectionControllerTest : public ::testing::Test, public testing::HeroFixture {
protected:
    std::unique_ptr<BuildingModifierHeroCollectionController> Collection() {
        // The laser's rows in this order: minimum 0 (nothing), 5 (+500), then 1 (+100).
        auto config = std::make_shared<BuildingModifierHeroCollectionConfig>();
        config->heroSetConfigs = {
            {.buildingId = "LaserBuilding",
             .setLevelConfigs = {{.minHeroLevel = 0},
                                 {.minHeroLevel = 5, .modifiers = {{"Damage", BigDouble(500), Mode::Add}}},
                                 {.minHeroLevel = 1, .modifiers = {{"Damage", BigDouble(100), Mode::Add}}}}}};
        auto collection = std::make_unique<BuildingModifierHeroCollectionController>(config, heroes, ships, stats);
        collection->Initialize();
        return collection;
    }

    // The ships the collection knows: a lookup or a hero that names another one throws.
    std::vector<std::string> ships{"Mothership", "LaserBuilding"};
};

TEST_F(BuildingModifierHeroCollectionControllerTest, TheLowestHeroLevelPicksTheLastQualifyingRow) {
    const auto first = Add(testing::Hero("first"), {.isUnlocked = true, .level = 2, .starLevel = 2});
    const auto second = Add(testing::Hero("second"));
    const auto collection = Collection();
    EXPECT_EQ(collection->GetHeroesForBuilding("LaserBuilding").size(), 2u);
    EXPECT_TRUE(collection->GetHeroesForBuilding("Mothership").empty());
    // A known ship without a set still has a property to watch, and its value is null.
    EXPECT_EQ(collection->GetSetBonusForBuilding("Mothership").Value(), nullptr);

    // A locked hero counts with level 0: only the row of minimum 0 applies.
    const auto& laser = collection->GetSetBonusForBuilding("LaserBuilding");
    ASSERT_NE(laser.Value(), nullptr);
    EXPECT_EQ(laser.Value()->minHeroLevel, 0);
    // The 20 is the first hero's own share at level 2, as the row of minimum 0 has no modifiers.
    EXPECT_DOUBLE_EQ(Damage(), 20);

    int notified = 0;
    // The subscription starts with the current value, which Skip(1) drops, so only later rows are
    // counted.
    rx::Subscription watching = laser.AsObservable().Skip(1).Subscribe([&](const SetLevelConfig*) { ++notified; });
    inventory->Add<int32_t>("hero-shard-second", 1);
    // One shard unlocks the second hero at level 1, now the lowest level. That meets the minimums
    // 0 and 1 but not 5, so the set adds 100 to the heroes' own 20 + 10.
    EXPECT_EQ(laser.Value()->minHeroLevel, 1);
    EXPECT_DOUBLE_EQ(Damage(), 20 + 10 + 100);
    EXPECT_EQ(notified, 1);
    // The row of minimum 1 still comes last; an unchanged row is not announced again.
    inventory->Add<int32_t>("hero-xp", 100);
    ASSERT_TRUE(second->TryLevelUp());
    EXPECT_EQ(laser.Value()->minHeroLevel, 1);
    EXPECT_EQ(notified, 1);
    EXPECT_DOUBLE_EQ(Damage(), 20 + 20 + 100);

    collection->Dispose();
    // Dispose takes back the set's 100 and leaves what the two heroes give themselves, 20 each at
    // level 2.
    EXPECT_DOUBLE_EQ(Damage(), 40);
    EXPECT_THROW(collection->GetSetBonusForBuilding("Moon"), std::out_of_range);
}

TEST_F(BuildingModifierHeroCollectionControllerTest, AHeroOfAnUnknownShipFailsConstruction) {
    Add(testing::Hero("lost", "Moon"));
    try {
        Collection();
        FAIL();
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Invalid buildingID Moon for hero lost");
    }
}

TEST_F(BuildingModifierHeroCollectionControllerTest, TheSaveMirrorRecordsEveryHeroAndKeepsOthers) {
    const auto hero = Add(testing::Hero("vesna"));
    auto record = std::make_shared<BuildingModifierHeroCollectionSaveData>();
    // No hero of this id is in the collection, and its saved progress must survive the mirror's
    // writes.
    record->heroesById["retired"] = {.isUnlocked = true, .level = 3, .starLevel = 1};
    BuildingModifierHeroCollectionSaveDataController mirror(heroes, record);
    int changes = 0;
    rx::Subscription counting = mirror.OnSaveDataChangedAsObservable().Subscribe([&](const rx::Unit&) { ++changes; });
    mirror.Initialize();
    EXPECT_EQ(changes, 1);
    // A locked hero is recorded too, with the default values.
    EXPECT_EQ(record->heroesById.at("vesna"), BuildingModifierHeroSaveData());
    EXPECT_EQ(record->heroesById.at("retired").level, 3);

    inventory->Add<int32_t>("hero-shard-vesna", 1);
    EXPECT_EQ(record->heroesById.at("vesna"),
              (BuildingModifierHeroSaveData{.isUnlocked = true, .level = 1, .starLevel = 1}));
    // Initialize announced one change, and the unlock brought three more, as many as the fields it
    // sets.
    EXPECT_EQ(changes, 4);
    mirror.Dispose();
}

}  // namespace
}  // namespace px::heroes
