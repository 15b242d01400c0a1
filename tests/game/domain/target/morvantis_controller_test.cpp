/*
 * Drives the target controller with real inventory, levels, attacks and damage statistics, and
 * checks how damage turns into lost health, shards and finished levels. Build wires the objects
 * and initializes them; Frame then queues at most one attack and ticks attacks, statistics and
 * target in that order. Tests read the outcome from the health property, the shard count in the
 * inventory and the list of earned-shard events. Those last two can differ, since some damage pays
 * without raising an event.
 */
#include "game/domain/target/morvantis_controller.h"

#include <vector>

#include <gtest/gtest.h>

#include "../battle_test_support.h"
#include "common/inventory/inventory_item_collection.h"
#include "core/random/engine_random.h"

namespace px::target {
namespace {

using processing_pipelines::Mode;

levels::LevelConfig Level(double health, Mode tapMode, double tapValue) {
    levels::LevelConfig level;
    level.morvantisHealth = BigDouble(health);
    level.startScale = 1.0f;
    level.targetScale = 0.5f;
    level.tapDamageModifierMode = tapMode;
    level.tapDamageModifierValue = BigDouble(tapValue);
    return level;
}

class MorvantisControllerTest : public ::testing::Test {
protected:
    px::testing::EngineRandom random_;
    void Build(double savedHealth = 0, int savedLevel = 1) {
        // The empty entry fills index 0, so level 1 has 100 health and level 2 has 1000.
        levelController = std::make_shared<levels::LevelController>(
            std::make_shared<levels::LevelConfigCollection>(std::vector<levels::LevelConfig>{
                {}, Level(100, Mode::Multiply, 0.1), Level(1000, Mode::Multiply, 0.2)}),
            inventory, savedLevel);
        target = std::make_shared<MorvantisController>(inventory, tapStat, damageIncome, levelController, attacks,
                                                       damageStats, canDealDamage, BigDouble(savedHealth));
        // attacks was created with this property while it was still empty; setting it now, before
        // the first tick, lets attacks find the target.
        late->Set(target);
        damageStats->Initialize();
        target->Initialize();
        levelController->LateInitialize();
        // Subscribed last, so shards holds nothing that initialization might have raised.
        shardEvents =
            target->OnShardsEarned().Subscribe([this](const BigDouble& v) { shards.push_back(v.ToDouble()); });
    }
    // The target ticks last, so an attack added here has passed through attacks and statistics
    // before the target settles the frame.
    void Frame(const char* source = nullptr, double damage = 0) {
        if (source != nullptr) attacks->Add(source, attacks::AttackType::None, BigDouble(damage), 0.0f, Vec2(0, 0));
        attacks->Tick(0.1f);
        damageStats->Tick(0.1f);
        target->Tick(0.1f);
    }
    double Health() const { return target->CurrentHealth().Value().ToDouble(); }
    double Inventory() { return inventory->GetStackableItemAmount<BigDouble>("shards").Value().ToDouble(); }

    std::shared_ptr<inventory::InventoryItemCollection> inventory =
        std::make_shared<inventory::InventoryItemCollection>();
    std::shared_ptr<MorvantisController::BigStat> tapStat = battle_testing::MakeStat<BigDouble>();
    std::shared_ptr<MorvantisController::BigStat> damageIncome = battle_testing::MakeStat<BigDouble>();
    std::shared_ptr<rx::Property<std::weak_ptr<IMorvantisController>, battle_testing::LateTarget>> late =
        std::make_shared<rx::Property<std::weak_ptr<IMorvantisController>, battle_testing::LateTarget>>();
    std::shared_ptr<attacks::AttacksController> attacks = std::make_shared<attacks::AttacksController>(late);
    std::shared_ptr<damage_statistics::DamageStatProvider> damageStats =
        std::make_shared<damage_statistics::DamageStatProvider>(
            damage_statistics::DamageStatConfig{
                .damageStats = {{"TapDamage", ""}, {"Weakspot", ""}, {"LaserBuilding", ""}}},
            attacks);
    rx::Property<bool> canDealDamage{true};
    std::shared_ptr<levels::LevelController> levelController;
    std::shared_ptr<MorvantisController> target;
    std::vector<double> shards;
    rx::Subscription shardEvents;
};

// With no damage per second to follow, the tap still deals 5 and announces 5 shards.
TEST_F(MorvantisControllerTest, ATapWithoutDamagePerSecondDealsTheLeast) {
    Build();
    target->OnTapped();
    Frame();

    EXPECT_DOUBLE_EQ(Health(), 95);
    EXPECT_EQ(shards, std::vector<double>{5});
}

TEST_F(MorvantisControllerTest, ATapFollowsTheDamagePerSecondThroughTheLevelsModifier) {
    Build();
    // The hit itself takes 1; the tap takes a tenth of 100, which is 10, so 89 health is left.
    Frame("LaserBuilding", 1);  // the first tick's age is floored at 0.01 s: 100 per second
    target->OnTapped();
    Frame();

    EXPECT_NEAR(Health(), 100 - 1 - 0.1 * 100, 1e-5);
}

// The income stat doubles the shards and not the damage: 10 damage pays 20 and takes 10 health.
TEST_F(MorvantisControllerTest, AnomalyDamagePaysShardsButIsNotPresented) {
    Build();
    damageIncome->Multiply(BigDouble(2.0));
    Frame("Weakspot", 10);

    EXPECT_DOUBLE_EQ(Inventory(), 20);
    EXPECT_DOUBLE_EQ(Health(), 90);
    EXPECT_TRUE(shards.empty());
}

TEST_F(MorvantisControllerTest, DamageOfOneFrameIsSpentAsOneSum) {
    Build();
    int changes = 0;
    rx::Subscription counting = inventory->ObserveAdd().Subscribe([&](const auto&) { ++changes; });
    attacks->Add("LaserBuilding", attacks::AttackType::Laser, BigDouble(3.0), 0.0f, Vec2(0, 0));
    attacks->Add("LaserBuilding", attacks::AttackType::Laser, BigDouble(4.0), 0.0f, Vec2(0, 0));
    Frame();

    EXPECT_EQ(changes, 1);
    EXPECT_EQ(shards, std::vector<double>{7});
}

TEST_F(MorvantisControllerTest, WhileDamageIsBarredItStillPays) {
    Build();
    canDealDamage.Set(false);
    Frame("LaserBuilding", 30);
    EXPECT_DOUBLE_EQ(Health(), 100);
    EXPECT_DOUBLE_EQ(Inventory(), 30);

    canDealDamage.Set(true);
    Frame("LaserBuilding", 30);
    EXPECT_DOUBLE_EQ(Health(), 70);
}

TEST_F(MorvantisControllerTest, OverkillCompletesTheLevelAndRefillsWithinTheTick) {
    Build();
    std::vector<double> healthSeen;
    // Subscribing reports the current 100 at once. The hit of 250 then shows 0, and the next level
    // starts at its full 1000: the 150 left over is dropped, not carried on.
    rx::Subscription watching =
        target->CurrentHealth().Subscribe([&](const BigDouble& h) { healthSeen.push_back(h.ToDouble()); });
    Frame("LaserBuilding", 250);

    EXPECT_EQ(levelController->CurrentLevel().Value(), 2);
    EXPECT_DOUBLE_EQ(Health(), 1000);
    EXPECT_EQ(healthSeen, (std::vector<double>{100, 0, 1000}));
}

TEST_F(MorvantisControllerTest, TheSavedHealthSurvivesTheStart) {
    Build(40, 2);
    EXPECT_DOUBLE_EQ(Health(), 40);
    // Level 2 has 1000 health, so 40 left is 1 - 40/1000 = 0.96 done, and the scale has gone 0.96
    // of the way from 1 to 0.5, which is 0.52.
    EXPECT_FLOAT_EQ(target->Progress().Value(), 0.96f);
    EXPECT_FLOAT_EQ(target->Scale().Value(), 1.0f - 0.96f * 0.5f);
}

TEST_F(MorvantisControllerTest, ANewGameOrAMissingHealthStartsFull) {
    Build(0, 0);
    EXPECT_DOUBLE_EQ(Health(), 100);
    EXPECT_FLOAT_EQ(target->Scale().Value(), 1.0f);
}

TEST_F(MorvantisControllerTest, EachLevelReplacesItsTapModifier) {
    Build();
    EXPECT_DOUBLE_EQ(tapStat->Process(BigDouble(100.0)).ToDouble(), 10);
    levelController->CompleteLevel();
    // 20 is 100 times 0.2 alone; had the modifier of level 1 stayed, both would multiply to 2.
    EXPECT_DOUBLE_EQ(tapStat->Process(BigDouble(100.0)).ToDouble(), 20);
}

TEST_F(MorvantisControllerTest, DamageFromAnUnknownSourceFails) {
    Build();
    // This name is absent from the statistics set up by the fixture.
    EXPECT_THROW(target->Damage("Mothership", BigDouble(1.0)), std::out_of_range);
}

}  // namespace
}  // namespace px::target
