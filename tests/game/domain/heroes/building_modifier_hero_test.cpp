/*
 * Takes heroes through unlocking, levels and star levels, and checks what happens to the
 * inventory, the shared "Damage" stat and the observable flags. Shards unlock a hero and pay for
 * star levels, "hero-xp" pays for levels, and the star level caps the level, so a hero levels to
 * its cap, raises its star level and levels on. Heroes come from the fixture's Add, already
 * initialised; a test then changes the inventory or the tier and reads the hero again. A shortage
 * gives a false return, while a call that the hero's state rules out throws std::logic_error.
 */
#include "game/domain/heroes/building_modifier_hero.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hero_fixture.h"

namespace px::heroes {
namespace {

// Inside px::heroes the name testing means px::heroes::testing, so GoogleTest's namespace needs
// its leading colons. GoogleTest builds a new object for each test, so no inventory or stat
// carries over.
class BuildingModifierHeroTest : public ::testing::Test, public testing::HeroFixture {};

TEST_F(BuildingModifierHeroTest, TheFirstShardUnlocksAtLevelOneAndKeepsTheShard) {
    const auto waiting = Add(testing::Hero("vesna"));
    EXPECT_FALSE(waiting->IsUnlocked().Value());
    // A locked hero already reports its cap as reached, so this flag alone does not mean that a
    // hero has been raised.
    EXPECT_TRUE(waiting->IsMaxLevel().Value());
    EXPECT_DOUBLE_EQ(Damage(), 0);

    std::vector<std::string> order;
    rx::SubscriptionBag watching;
    // A property replays its current value to a new subscriber; Skip(1) drops that one, so order
    // holds changes alone.
    watching += waiting->IsUnlocked().AsObservable().Skip(1).Subscribe([&](bool) { order.push_back("unlocked"); });
    watching += waiting->Level().AsObservable().Skip(1).Subscribe([&](int32_t) { order.push_back("level"); });
    watching += waiting->StarLevel().AsObservable().Skip(1).Subscribe([&](int32_t) { order.push_back("star"); });
    // The inventory change itself triggers the unlock, with no call on the hero.
    inventory->Add<int32_t>("hero-shard-vesna", 1);
    EXPECT_EQ(order, (std::vector<std::string>{"unlocked", "level", "star"}));
    EXPECT_EQ(waiting->Level().Value(), 1);
    EXPECT_EQ(waiting->StarLevel().Value(), 1);
    // The shard for star level 1 is a threshold and is not spent, unlike the 3 shards that star
    // level 2 takes.
    EXPECT_EQ(Amount("hero-shard-vesna"), 1);
    EXPECT_DOUBLE_EQ(Damage(), 10);

    // A shard held at start-up unlocks during initialisation.
    inventory->Add<int32_t>("hero-shard-oru", 2);
    const auto held = Add(testing::Hero("oru"));
    EXPECT_EQ(held->Level().Value(), 1);
    // Both heroes feed the same stat: 10 from vesna and 10 from oru.
    EXPECT_DOUBLE_EQ(Damage(), 20);
}

TEST_F(BuildingModifierHeroTest, LevelsUpToTheCapThenRaisesTheStarLevel) {
    const auto hero = Add(testing::Hero("vesna"), {.isUnlocked = true, .level = 1, .starLevel = 1});
    EXPECT_DOUBLE_EQ(Damage(), 10);
    EXPECT_FALSE(hero->CanLevelUp().Value());
    EXPECT_FALSE(hero->TryLevelUp());
    EXPECT_EQ(hero->Level().Value(), 1);

    // The price is in the row of the level being reached: going from 1 to 2 costs the 2 of row 2
    // and leaves 0.
    inventory->Add<int32_t>("hero-xp", 2);
    EXPECT_TRUE(hero->CanLevelUp().Value());
    ASSERT_TRUE(hero->TryLevelUp());
    EXPECT_EQ(Amount("hero-xp"), 0);
    EXPECT_DOUBLE_EQ(Damage(), 20);
    EXPECT_TRUE(hero->IsMaxLevel().Value());
    EXPECT_FALSE(hero->CanLevelUp().Value());
    // EXPECT_THROW would compare the type alone; the caught error also lets the message and the
    // hero id in it be checked.
    try {
        hero->TryLevelUp();
        FAIL();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Cannot level up a max level hero. vesna");
    }

    EXPECT_FALSE(hero->CanStarLevelUp().Value());
    inventory->Add<int32_t>("hero-shard-vesna", 3);
    EXPECT_TRUE(hero->CanStarLevelUp().Value());
    // Star level 2 lifts the cap from 2 to 4. The hero stays at level 2, so it is no longer capped
    // and its damage is still 20.
    ASSERT_TRUE(hero->TryStarLevelUp());
    EXPECT_EQ(Amount("hero-shard-vesna"), 0);
    EXPECT_FALSE(hero->IsMaxLevel().Value());
    EXPECT_TRUE(hero->IsMaxStarLevel().Value());
    EXPECT_DOUBLE_EQ(Damage(), 20);
    inventory->Add<int32_t>("hero-xp", 3);
    EXPECT_TRUE(hero->CanLevelUp().Value());
}

// Within one level change the cap is known before the level-up flag is recomputed: reaching the very last row
// reads no row beyond it, and whoever hears CanLevelUp sees the cap already.
TEST_F(BuildingModifierHeroTest, TheCapIsKnownBeforeTheLevelUpFlagChanges) {
    const auto hero = Add(testing::Hero("vesna"), {.isUnlocked = true, .level = 3, .starLevel = 2});
    // Enough that paying leaves the flag true until the level changes.
    inventory->Add<int32_t>("hero-xp", 100);
    ASSERT_TRUE(hero->CanLevelUp().Value());
    std::vector<bool> capSeen;
    // The callback reads the cap at the moment the flag changes. A single true entry means that
    // the flag changed once, after level 4 had been recognised as the last.
    rx::Subscription watching = hero->CanLevelUp().AsObservable().Skip(1).Subscribe(
        [&](bool) { capSeen.push_back(hero->IsMaxLevel().Value()); });
    ASSERT_TRUE(hero->TryLevelUp());
    EXPECT_EQ(hero->Level().Value(), 4);
    EXPECT_FALSE(hero->CanLevelUp().Value());
    EXPECT_FALSE(hero->IsAvailableInGacha().Value());
    EXPECT_EQ(capSeen, std::vector<bool>{true});
}

TEST_F(BuildingModifierHeroTest, StarLevelMisuseThrowsAndShortageChangesNothing) {
    // Level 1 is below the cap of 2. The hero has no shards either, so the throw shows that the
    // cap is tested before the shards.
    const auto below = Add(testing::Hero("below"), {.isUnlocked = true, .level = 1, .starLevel = 1});
    EXPECT_THROW(below->TryStarLevelUp(), std::logic_error);
    const auto top = Add(testing::Hero("top"), {.isUnlocked = true, .level = 4, .starLevel = 2});
    try {
        top->TryStarLevelUp();
        FAIL();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Cannot star level up a max star level hero. top");
    }
    // At its cap and short of shards, the hero is in a valid state for the call, so the answer is
    // false and not an exception.
    const auto capped = Add(testing::Hero("capped"), {.isUnlocked = true, .level = 2, .starLevel = 1});
    EXPECT_FALSE(capped->TryStarLevelUp());
    EXPECT_EQ(capped->StarLevel().Value(), 1);
}

TEST_F(BuildingModifierHeroTest, AvailableFromItsShipsTierUntilFullyRaised) {
    BuildingModifierHeroConfig config = testing::Hero("vesna");
    config.buildingToBeUnlockedTier = 2;
    const auto hero = Add(config);
    // Level 4 with star level 2 is the end of both lists, which keeps this hero out at either
    // tier.
    const auto raised = Add(testing::Hero("raised"), {.isUnlocked = true, .level = 4, .starLevel = 2});
    EXPECT_FALSE(hero->IsAvailableInGacha().Value());
    EXPECT_FALSE(raised->IsAvailableInGacha().Value());
    tier.Set(2);
    EXPECT_TRUE(hero->IsAvailableInGacha().Value());
    EXPECT_FALSE(raised->IsAvailableInGacha().Value());
}

// A save from a configuration that had more rows keeps the hero at the last rows instead of failing start-up.
TEST_F(BuildingModifierHeroTest, SavedLevelsBeyondTheRowsAreTakenAsTheLastRows) {
    const auto hero = Add(testing::Hero("vesna"), {.isUnlocked = true, .level = 9, .starLevel = 7});
    EXPECT_EQ(hero->Level().Value(), 4);
    EXPECT_EQ(hero->StarLevel().Value(), 2);
    EXPECT_FALSE(hero->IsAvailableInGacha().Value());
    // Row 4 supplies the damage, 4 × 10, so the clamped level is also the one that reaches the
    // stat.
    EXPECT_DOUBLE_EQ(Damage(), 40);
}

TEST_F(BuildingModifierHeroTest, DescribesLevelOneForALockedHero) {
    BuildingModifierHeroConfig config = testing::Hero("vesna");
    // Index 1 is level 1, because row 0 is a blank.
    config.levels[1].modifiers[0].value = BigDouble(1500);
    const auto hero = Add(config);
    EXPECT_EQ(hero->GetStatDescriptionForCurrentLevel(), "Damage: +1500");
    EXPECT_EQ(hero->GetStatDescription(0), hero->GetStatDescription(1));
}

}  // namespace
}  // namespace px::heroes
