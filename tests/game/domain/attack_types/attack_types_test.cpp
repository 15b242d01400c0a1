/*
 * Lets two controllers react to attacks that land: one turns a pebble hit into a split or an
 * explosion, the other turns an explosion into a copied anomaly. Both listen to a real attacks
 * controller and add their results back to the battle, so a chain unfolds over several ticks. The
 * stats start at a neutral 1, and chances and counts are what lies above it. The controllers must
 * be initialized before the attacks they handle are filed.
 */
#include <cmath>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "../battle_test_support.h"
#include "../fake_weakspots.h"
#include "game/domain/attack_types/explosion_attack_type_controller.h"
#include "game/domain/attack_types/pebble_attack_type_controller.h"

namespace px::attack_types {
namespace {

using battle_testing::MakeStat;

class PebbleTest : public ::testing::Test {
protected:
    // Splitting is certain by default, but the split count is still at its neutral value, so no
    // pebble splits until a test raises it. Damage stats are plain factors instead: 0.5 for a
    // split and 3 for an explosion.
    PebbleTest() {
        stats.splitChance->Add(1.0f);  // a chance of 1 over the neutral 1
        stats.splitDamage->Multiply(BigDouble(0.5));
        stats.explosionDamage->Multiply(BigDouble(3.0));
    }
    void Build() {
        pebbles = std::make_shared<PebbleAttackTypeController>(attacks, weakspots, target, stats);
        pebbles->Initialize();
        splitAt = pebbles->OnPebbleSplit().Subscribe([this](Vec2 at) { splits.push_back(at); });
    }
    void Fire(int count = 1) {
        // The attacks have no travel time, so they are filed and land in the first tick after
        // this. The source position to the right of the centre gives the pebble a line to travel
        // along.
        for (int i = 0; i < count; ++i) {
            attacks->Add("OrbitingAttacker", attacks::AttackType::Pebble, BigDouble(10.0), 0.0f, Vec2(3, 0));
        }
    }
    // Ticks until nothing is in flight or queued.
    void Settle() {
        // A split is a new attack with its own travel time, added while a hit is handled, so one
        // tick is not enough. A hundred ticks of one second outlast the longest chain used here.
        for (int i = 0; i < 100; ++i) attacks->Tick(1);
    }

    battle_testing::BattleRuntime runtime;
    std::shared_ptr<battle_testing::FakeTarget> target = std::make_shared<battle_testing::FakeTarget>();
    std::shared_ptr<attacks::AttacksController> attacks = battle_testing::MakeAttacks(target);
    battle_testing::AttackLog log{*attacks};
    std::shared_ptr<battle_testing::FakeWeakspots> weakspots = std::make_shared<battle_testing::FakeWeakspots>();
    PebbleStats stats{MakeStat<float>(),   MakeStat<float>(), MakeStat<BigDouble>(), MakeStat<int32_t>(),
                      MakeStat<int32_t>(), MakeStat<float>(), MakeStat<BigDouble>()};
    std::shared_ptr<PebbleAttackTypeController> pebbles;
    std::vector<Vec2> splits;
    rx::Subscription splitAt;
};

TEST_F(PebbleTest, WithoutSplitsAPebbleJustHits) {
    Build();
    Fire();
    Settle();

    EXPECT_EQ(log.added.size(), 1u);
    EXPECT_TRUE(splits.empty());
    EXPECT_EQ(pebbles->ActivePebbleCount(), 0u);
}

TEST_F(PebbleTest, APebbleSplitsUpToTheMaxAlongItsLine) {
    stats.maxSplitCount->Add(3);
    Build();
    Fire();
    Settle();

    ASSERT_EQ(splits.size(), 3u);
    EXPECT_EQ(splits[0], Vec2(0, 0)) << "the fired pebble lands on the centre";
    const std::vector<attacks::Attack> hits = log.AllHits();
    // One fired pebble and three splits make four hits, although there are three split events: the
    // last pebble lands without splitting.
    ASSERT_EQ(hits.size(), 4u);
    const attacks::Attack& split = hits[1];
    EXPECT_EQ(split.source, "OrbitingAttacker");
    EXPECT_EQ(split.presentationSource, "PebbleSplit");
    EXPECT_EQ(split.type, attacks::AttackType::Pebble);
    EXPECT_DOUBLE_EQ(split.damage.ToDouble(), 5);
    // Each split halves the damage of the pebble it came from, not of the first one: 10, 5, 2.5,
    // then 1.25.
    EXPECT_DOUBLE_EQ(hits[3].damage.ToDouble(), 1.25);
    EXPECT_EQ(split.sourcePosition, Vec2(0, 0));
    const float distance = std::hypot(split.targetPosition.x, split.targetPosition.y);
    EXPECT_LE(distance, 2.5f);
    // Travel time follows from the distance at 10 units per second, so a split landing 2 units
    // away takes 0.2 seconds.
    EXPECT_FLOAT_EQ(split.timeToHitTargetSeconds, distance / 10);
    EXPECT_EQ(pebbles->ActivePebbleCount(), 0u);
}

TEST_F(PebbleTest, OnceItHasSplitEnoughAPebbleMayExplodeInstead) {
    stats.maxSplitCount->Add(3);
    stats.explosionSplitAmountRequired->Add(1);  // 2 over the neutral 1: from the first split on
    Build();
    Fire();
    Settle();
    EXPECT_EQ(splits.size(), 3u) << "with no explosion chance it splits";

    stats.explosionChance->Add(1.0f);
    log.hits.clear();
    Fire();
    Settle();

    const std::vector<attacks::Attack> hits = log.AllHits();
    // The fired pebble and its explosion are the two hits. The explosion takes the place of the
    // split, which ends the chain at the first landing.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[1].type, attacks::AttackType::Explosion);
    EXPECT_EQ(hits[1].presentationSource, "OrbitingAttacker");
    // The factor of 3 applies to the pebble's own damage of 10. The split factor of 0.5 plays no
    // part, as nothing has split yet.
    EXPECT_DOUBLE_EQ(hits[1].damage.ToDouble(), 30);
    EXPECT_EQ(hits[1].targetPosition, Vec2(0, 0));
}

TEST_F(PebbleTest, ActiveAnomaliesRaiseTheSplitChance) {
    stats.splitChance->Add(-1.0f);  // back to no chance of its own
    stats.maxSplitCount->Add(1);
    stats.anomalyCountSplitChanceBonus->Add(0.02f);
    for (int i = 0; i < 5; ++i) weakspots->AddWeakspot(Vec2(0, 0));
    // Five active anomalies at 0.02 each give a split chance of 0.1, with none coming from the
    // split chance stat.
    Build();
    Fire(2000);
    // A single tick lands the 2000 fired pebbles, so the splits counted are those from the first
    // landing.
    attacks->Tick(0);

    // With 2000 tries at 0.1 the standard deviation is about 0.007, so a margin of 0.03 is over
    // four of them and still tells 0.1 from 0.
    EXPECT_NEAR(static_cast<double>(splits.size()) / 2000, 0.1, 0.03);
}

TEST_F(PebbleTest, APebbleFiledBeforeTheControllerListenedFails) {
    attacks->Add("OrbitingAttacker", attacks::AttackType::Pebble, BigDouble(10.0), 1.0f, Vec2(3, 0));
    // This files the pebble without landing it, since one second of travel remains. The controller
    // built next has missed the filing, so it has no record of the pebble when it arrives.
    attacks->Tick(0);
    Build();
    EXPECT_THROW(attacks->Tick(1), std::logic_error);
}

class ExplosionTest : public ::testing::Test {
protected:
    // Chance and radius are added to the neutral 1, so the arguments are the effective values: a
    // chance of 0 leaves the stat at 1 and copies nothing.
    void Build(float chance, float radius) {
        auto chanceStat = MakeStat<float>();
        auto radiusStat = MakeStat<float>();
        chanceStat->Add(chance);
        radiusStat->Add(radius);
        explosions = std::make_shared<ExplosionAttackTypeController>(weakspots, attacks, chanceStat, radiusStat);
        explosions->Initialize();
    }
    void Explode(Vec2 at) {
        attacks->Add("Weakspot", "AnomalyFuse", attacks::AttackType::Explosion, BigDouble(1.0), 0.0f, at, at);
        attacks->Tick(0);
    }

    battle_testing::BattleRuntime runtime;
    std::shared_ptr<battle_testing::FakeTarget> target = std::make_shared<battle_testing::FakeTarget>();
    std::shared_ptr<attacks::AttacksController> attacks = battle_testing::MakeAttacks(target);
    std::shared_ptr<battle_testing::FakeWeakspots> weakspots = std::make_shared<battle_testing::FakeWeakspots>();
    std::shared_ptr<ExplosionAttackTypeController> explosions;
};

TEST_F(ExplosionTest, AnExplosionCopiesTheNearestAnomalyWithinTheRadius) {
    weakspots->AddWeakspot(Vec2(0.5f, 0));
    // Two anomalies tie for nearest, yet a single copy follows: three placed here plus one make
    // four. The copy lies within 0.5 of the nearest point on both axes, not exactly on it.
    weakspots->AddWeakspot(Vec2(0.2f, 0));
    weakspots->AddWeakspot(Vec2(0.2f, 0));
    Build(1, 1);
    Explode(Vec2(0, 0));

    ASSERT_EQ(weakspots->added.size(), 4u);
    const Vec2 copy = weakspots->added.back();
    EXPECT_LE(std::abs(copy.x - 0.2f), 0.5f);
    EXPECT_LE(std::abs(copy.y), 0.5f);
}

TEST_F(ExplosionTest, NothingIsCopiedOutsideTheRadiusOrWithoutAChance) {
    weakspots->AddWeakspot(Vec2(2, 0));
    Build(1, 1);
    Explode(Vec2(0, 0));
    EXPECT_EQ(weakspots->added.size(), 1u);

    // This anomaly sits right on the explosion, so distance no longer prevents a copy and the
    // chance of 0 is what decides.
    weakspots->AddWeakspot(Vec2(0, 0));
    Build(0, 1);
    Explode(Vec2(0, 0));
    EXPECT_EQ(weakspots->added.size(), 2u);
}

}  // namespace
}  // namespace px::attack_types
