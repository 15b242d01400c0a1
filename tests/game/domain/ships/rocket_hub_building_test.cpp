/*
 * Drives a rocket hub through firing, impact and follow-up attacks, with the attack log as the
 * witness. Ticking the hub launches rockets, a zero-length controller tick puts them in the log,
 * and a longer one lets them hit. A hit makes the hub queue follow-ups, which need one more
 * zero-length tick to be logged. Hub() must run before a test reads the stats, since it creates
 * them anew for each hub.
 */
#include "game/domain/ships/rocket_hub_building.h"

#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "game/domain/battle_test_support.h"

namespace px::ships {
namespace {

using battle_testing::MakeStatProperty;

// 2 rockets a second of damage 7; 0.5 damage per engineer; prestige row 1 multiplies damage by 2.
class RocketHubBuildingTest : public testing::Test {
protected:
    std::unique_ptr<RocketHubBuilding> Hub(int32_t savedTier, int32_t pebbles = 4) {
        auto config = std::make_shared<RocketHubBuildingConfig>();
        config->id = "RocketHubBuilding";
        config->tierUpShardCosts = {{"shards", BigDouble(0)}, {"shards", BigDouble(0)}};
        config->damagePerTick = BigDouble(7);
        config->ticksPerSecond = 2;
        config->attackTravelSpeed = 1000;
        config->engineerDamageAdditiveBonus = 0.5f;
        // Damage and rate start at 0 and get their values from Initialize. The 3 comes back as the
        // damage of the double explosion, and pebbles sets how many pebbles surround an impact.
        stats_ = {MakeStatProperty<BigDouble>(BigDouble(0)),
                  MakeStatProperty<float>(0.0f),
                  MakeStatProperty<float>(1.0f),
                  MakeStatProperty<BigDouble>(BigDouble(3)),
                  MakeStatProperty<int32_t>(pebbles),
                  MakeStatProperty<BigDouble>(BigDouble(1))};
        const prestige::PrestigeBuildingConfig table{"RocketHubBuilding", {{}, {BigDouble(1), BigDouble(2)}}};
        auto hub = std::make_unique<RocketHubBuilding>(config, table, inventory_, attacks_,
                                                       std::vector<LevelUpgradePtr>{}, stats_, target_, savedTier, 1);
        hub->Initialize();
        return hub;
    }

    battle_testing::BattleRuntime runtime_;
    std::shared_ptr<battle_testing::FakeTarget> target_ = std::make_shared<battle_testing::FakeTarget>();
    std::shared_ptr<attacks::AttacksController> attacks_ = battle_testing::MakeAttacks(target_);
    battle_testing::AttackLog log_{*attacks_};
    std::shared_ptr<inventory::InventoryItemCollection> inventory_ =
        std::make_shared<inventory::InventoryItemCollection>();
    RocketHubBuilding::Stats stats_;
};

TEST_F(RocketHubBuildingTest, LongTickFiresEveryDueRocketAtOnePointAndCarriesTheRest) {
    auto hub = Hub(1);
    hub->Tick(1.2f);
    // 1.2 s at 2 rockets a second is 2.4. The progress shows the whole count, including the two
    // rockets fired in this tick.
    EXPECT_FLOAT_EQ(hub->ProgressToNextAttack().Value(), 2.4f);
    attacks_->Tick(0);
    // Both due rockets go out as one batch and share one random target point, at most 2.5 from the
    // origin.
    ASSERT_EQ(log_.added.size(), 1u);
    ASSERT_EQ(log_.added[0].size(), 2u);
    const attacks::Attack& first = log_.added[0][0];
    EXPECT_EQ(first.type, attacks::AttackType::Explosion);
    EXPECT_EQ(first.damage, BigDouble(7));
    EXPECT_EQ(first.targetPosition, log_.added[0][1].targetPosition);
    EXPECT_LE(glm::length(first.targetPosition), 2.5f);

    hub->Tick(0.29f);  // 0.49 s since the last rocket
    attacks_->Tick(0);
    EXPECT_EQ(log_.added.size(), 1u);
    // The carried 0.2 s plus 0.29 s and 0.02 s make 0.51 s, just over the 0.5 s between rockets.
    // Had the first tick dropped its rest, nothing would fire here.
    hub->Tick(0.02f);
    attacks_->Tick(0);
    EXPECT_EQ(log_.added.size(), 2u);
}

TEST_F(RocketHubBuildingTest, OwnRocketHitAddsADoubleExplosionAndARingThatStartNothingMore) {
    auto hub = Hub(1);
    // Exactly one rocket is due after half a second, so the follow-ups belong to a single impact.
    hub->Tick(0.5f);
    attacks_->Tick(0);
    attacks_->Tick(1);  // the rocket hits
    attacks_->Tick(0);
    ASSERT_EQ(log_.added.size(), 2u);
    const std::vector<attacks::Attack>& followUps = log_.added[1];
    // One double explosion, first in the batch, then the four pebbles.
    ASSERT_EQ(followUps.size(), 5u);
    const Vec2 impact = log_.added[0][0].targetPosition;

    EXPECT_EQ(followUps[0].presentationSource, "RocketDoubleExplosion");
    EXPECT_EQ(followUps[0].damage, BigDouble(3));
    // The double explosion lands at a random point up to 0.5 from the impact; the small addition
    // absorbs rounding.
    EXPECT_LE(glm::length(followUps[0].targetPosition - impact), 0.5f + 1e-5f);
    // Four pebbles stand a quarter turn apart, counter-clockwise from the top, at a distance of
    // 0.75.
    const Vec2 ring[] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};  // up, left, down, right
    for (int i = 0; i < 4; ++i) {
        const attacks::Attack& pebble = followUps[static_cast<size_t>(i) + 1];
        EXPECT_EQ(pebble.type, attacks::AttackType::Pebble);
        EXPECT_EQ(pebble.source, "RocketHubBuilding");
        EXPECT_EQ(pebble.presentationSource, "PebbleSplit");
        EXPECT_FLOAT_EQ(pebble.timeToHitTargetSeconds, 0.5f);
        EXPECT_NEAR(pebble.targetPosition.x - impact.x, ring[i].x * 0.75f, 1e-5f) << i;
        EXPECT_NEAR(pebble.targetPosition.y - impact.y, ring[i].y * 0.75f, 1e-5f) << i;
    }

    // One second is longer than the pebbles' 0.5 s flight. Their hits must not spawn further
    // attacks, or one rocket would keep a chain going without end.
    attacks_->Tick(1);  // the follow-ups hit
    attacks_->Tick(0);
    EXPECT_EQ(log_.added.size(), 2u);
}

TEST_F(RocketHubBuildingTest, NoPebblesStillRollsTheDoubleExplosion) {
    auto hub = Hub(1, 0);
    hub->Tick(0.5f);
    attacks_->Tick(0);
    attacks_->Tick(1);
    attacks_->Tick(0);
    // A ring of zero pebbles must not suppress the batch: it is still sent, holding the double
    // explosion alone.
    ASSERT_EQ(log_.added.size(), 2u);
    ASSERT_EQ(log_.added[1].size(), 1u);
    EXPECT_EQ(log_.added[1][0].presentationSource, "RocketDoubleExplosion");
}

TEST_F(RocketHubBuildingTest, LockedHubNeitherCountsNorFires) {
    auto hub = Hub(0);
    // An unlocked hub would fire ten rockets in this time. Tier 0 must not store the time either,
    // so the progress stays at 0.
    hub->Tick(5);
    attacks_->Tick(0);
    EXPECT_TRUE(log_.added.empty());
    EXPECT_EQ(hub->ProgressToNextAttack().Value(), 0);
}

TEST_F(RocketHubBuildingTest, EngineersAddDamageScaledByThePrestigeRow) {
    auto hub = Hub(1);
    EXPECT_EQ(stats_.damage->Value(), BigDouble(7));
    EXPECT_EQ(stats_.ticksPerSecond->Value(), 2.0f);
    inventory_->Add("rocket-hub-engineer", int32_t{3});
    // Three engineers at 0.5 each, doubled by the prestige row, add 3 to the base of 7. The row
    // does not touch the base.
    EXPECT_EQ(stats_.damage->Value(), BigDouble(7 + 0.5 * 3 * 2));
    // Disposing takes the hub's contributions off the stats, which fall back to the 0 they were
    // created with.
    hub->Dispose();
    EXPECT_EQ(stats_.damage->Value(), BigDouble(0));
}

}  // namespace
}  // namespace px::ships
