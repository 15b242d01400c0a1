/*
 * Runs weakspots through their whole life: added at a point, ended by the frame clock, a tap or a
 * fuse, then turned into attacks and a presentation event. The fixture wires a real attacks
 * controller to a fake target, so damage shows up after a Tick, while the triggered event arrives
 * without one. Stats that a test changes up front are shared with the controller that Build
 * creates.
 */
#include "game/domain/anomalies/weakspot_controller.h"

#include <set>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "../battle_test_support.h"

namespace px::anomalies {
namespace {

using battle_testing::MakeStat;
using battle_testing::MakeStatProperty;

class WeakspotControllerTest : public ::testing::Test {
protected:
    // The defaults give a fixed lifetime of one second and no fuse radius, so a test meets random
    // lifetimes or fusing when it asks for them. The fuse chance of 1 leaves the radius as the
    // deciding condition.
    void Build(Vec2 lifetimeRange = {1, 1}, float fuseRadius = 0, float fuseChance = 1) {
        fuseRadiusStat = MakeStatProperty<float>(fuseRadius);
        controller = std::make_shared<WeakspotController>(
            WeakspotConfig{.baseDamage = BigDouble(10.0), .weakspotBaseLifetimeRange = lifetimeRange}, target, attacks,
            weakspotDamage, MakeStat<float>(), durationDamageFactor, damageIncome, MakeStatProperty<float>(fuseChance),
            fuseExplosionDamage, fuseRadiusStat, droneHubMultiplier);
        controller->Initialize();
        // The subscription is held in a member declared after the vector it fills, so it is
        // destroyed before that vector. Calling Build again replaces both the controller and this
        // subscription.
        events = controller->OnWeakspotTriggered().Subscribe(
            [this](const WeakspotTriggeredPresentationData& data) { triggered.push_back(data); });
    }
    uint64_t IdAt(size_t index) const { return controller->ActiveWeakspots()[index].id; }

    battle_testing::BattleRuntime runtime;
    std::shared_ptr<battle_testing::FakeTarget> target = std::make_shared<battle_testing::FakeTarget>();
    std::shared_ptr<attacks::AttacksController> attacks = battle_testing::MakeAttacks(target);
    battle_testing::AttackLog log{*attacks};
    std::shared_ptr<processing_pipelines::ProcessingPipelineStatProperty<BigDouble>> weakspotDamage =
        MakeStatProperty<BigDouble>(BigDouble::Zero());
    std::shared_ptr<processing_pipelines::ProcessingPipelineStat<BigDouble>> durationDamageFactor =
        MakeStat<BigDouble>();
    std::shared_ptr<processing_pipelines::ProcessingPipelineStat<BigDouble>> damageIncome = MakeStat<BigDouble>();
    std::shared_ptr<processing_pipelines::ProcessingPipelineStat<BigDouble>> fuseExplosionDamage =
        MakeStat<BigDouble>();
    std::shared_ptr<processing_pipelines::ProcessingPipelineStatProperty<float>> fuseRadiusStat;
    rx::Property<BigDouble> droneHubMultiplier{BigDouble(2.0)};
    std::shared_ptr<WeakspotController> controller;
    std::vector<WeakspotTriggeredPresentationData> triggered;
    rx::Subscription events;
};

TEST_F(WeakspotControllerTest, AnAnomalyTriggersWhenItsLifetimeEndsOnTheFrameClock) {
    Build();
    controller->AddWeakspot(Vec2(0.5f, 0));
    runtime.Frame(0.5f);
    EXPECT_EQ(controller->ActiveWeakspots().Count(), 1u);

    runtime.Frame(0.5f);
    // The trigger has merely queued its attack so far. A tick of zero seconds files and lands it
    // without moving time on.
    attacks->Tick(0);

    EXPECT_TRUE(controller->ActiveWeakspots().Empty());
    ASSERT_EQ(log.AllHits().size(), 1u);
    const attacks::Attack hit = log.AllHits()[0];
    EXPECT_EQ(hit.source, "Weakspot");
    EXPECT_EQ(hit.type, attacks::AttackType::Anomaly);
    EXPECT_EQ(hit.sourcePosition, Vec2(0.5f, 0));
    EXPECT_DOUBLE_EQ(hit.damage.ToDouble(), 20) << "base damage times the drone hub's multiplier";
}

TEST_F(WeakspotControllerTest, ATappedAnomalyNeverTriggersAgain) {
    Build();
    controller->AddWeakspot(Vec2(0.5f, 0));
    const uint64_t tapped = IdAt(0);
    controller->TriggerWeakspot(tapped);
    // Two seconds of frames, twice the lifetime, would let a leftover timer fire a second time for
    // the tapped id.
    for (int i = 0; i < 4; ++i) runtime.Frame(0.5f);
    attacks->Tick(0);

    EXPECT_EQ(log.AllHits().size(), 1u);
    EXPECT_EQ(triggered.size(), 1u);
    EXPECT_THROW(controller->TriggerWeakspot(tapped), std::logic_error);
}

TEST_F(WeakspotControllerTest, TwinsAtOnePointKeepTheirOwnLifetimes) {
    Build();
    controller->AddWeakspot(Vec2(0.5f, 0.5f));
    runtime.Frame(0.5f);
    controller->AddWeakspot(Vec2(0.5f, 0.5f));
    // Both twins share a position, so the id is what tells them apart. After the first is tapped,
    // the second moves to index 0 and must still carry this id.
    const uint64_t second = IdAt(1);
    controller->TriggerWeakspot(IdAt(0));
    ASSERT_EQ(controller->ActiveWeakspots().Count(), 1u);
    EXPECT_EQ(IdAt(0), second);

    // The clock now stands at 1.0 second, when the tapped twin would have ended. The survivor was
    // added at 0.5, so it runs until 1.5, which the next frame reaches.
    runtime.Frame(0.5f);
    EXPECT_EQ(controller->ActiveWeakspots().Count(), 1u) << "the first twin's lifetime is gone with it";
    runtime.Frame(0.5f);
    EXPECT_TRUE(controller->ActiveWeakspots().Empty());
    EXPECT_EQ(triggered.size(), 2u);
}

TEST_F(WeakspotControllerTest, AmongManyLifetimesEachAnomalyGoesOffOnce) {
    Build({0.5f, 3});
    constexpr int Count = 120;
    for (int i = 0; i < Count; ++i) {
        controller->AddWeakspot(Vec2(0.01f * static_cast<float>(i), 0));
        // Every third anomaly is tapped as soon as it is added, so its lifetime has to be
        // withdrawn from among many running ones. The new one is last in the list, and the
        // shortest lifetime of 0.5 seconds keeps it from having ended already.
        if (i % 3 == 0) controller->TriggerWeakspot(IdAt(controller->ActiveWeakspots().Count() - 1));
        runtime.Frame(0.05f);
    }
    // Another 80 frames of 0.05 make 4 seconds, beyond the longest lifetime of 3, so the last
    // anomaly added has ended too.
    for (int i = 0; i < 80; ++i) runtime.Frame(0.05f);

    EXPECT_TRUE(controller->ActiveWeakspots().Empty());
    std::set<float> positions;
    for (const WeakspotTriggeredPresentationData& data : triggered) positions.insert(data.position.x);
    // The two counts catch different errors. A missed anomaly lowers both, while one that goes off
    // twice raises the first and leaves the set of distinct positions at 120.
    EXPECT_EQ(triggered.size(), static_cast<size_t>(Count));
    EXPECT_EQ(positions.size(), static_cast<size_t>(Count));
}

TEST_F(WeakspotControllerTest, ANoLifetimeTriggersAtOnce) {
    Build({0, 0});
    // With a lifetime of zero the trigger happens inside this call, so no frame is run before the
    // checks.
    controller->AddWeakspot(Vec2(0, 1));

    EXPECT_TRUE(controller->ActiveWeakspots().Empty());
    ASSERT_EQ(triggered.size(), 1u);
    EXPECT_EQ(triggered[0].position, Vec2(0, 1));
}

TEST_F(WeakspotControllerTest, ANearNewAnomalyFusesWithTheNearestOne) {
    Build({1, 1}, 0.5f);
    // The first two lie 0.7 apart and the third is 1.1 from its closest neighbour, all beyond the
    // radius of 0.5, so adding them causes no fuse.
    controller->AddWeakspot(Vec2(0.9f, 0));
    controller->AddWeakspot(Vec2(0.2f, 0));
    controller->AddWeakspot(Vec2(2.0f, 0));
    ASSERT_EQ(controller->ActiveWeakspots().Count(), 3u);

    // The anomaly at 0.2 is 0.2 away and the one at 0.9 about 0.5 away. The nearer is chosen
    // although it was added later, which leaves 0.9 and 2.0 in the list.
    controller->AddWeakspot(Vec2(0.4f, 0));
    attacks->Tick(0);

    ASSERT_EQ(controller->ActiveWeakspots().Count(), 2u);
    EXPECT_EQ(controller->ActiveWeakspots()[1].position, Vec2(2.0f, 0));
    ASSERT_EQ(log.added.size(), 1u);
    // One fuse files three attacks in a single batch, in this order: the new anomaly, its partner,
    // then the explosion centred on the new one.
    const auto& filed = log.added[0];
    ASSERT_EQ(filed.size(), 3u);
    EXPECT_EQ(filed[0].sourcePosition, Vec2(0.4f, 0));
    EXPECT_EQ(filed[1].sourcePosition, Vec2(0.2f, 0));
    EXPECT_EQ(filed[2].type, attacks::AttackType::Explosion);
    EXPECT_EQ(filed[2].presentationSource, "AnomalyFuse");
    EXPECT_EQ(filed[2].targetPosition, Vec2(0.4f, 0));
    EXPECT_EQ(triggered.size(), 2u);
}

TEST_F(WeakspotControllerTest, WithoutAFuseRadiusNothingFusesAndNothingIsDrawnForIt) {
    Build({1, 1}, 0.0f);
    // A second generator replays the draws expected of the controller, one lifetime for each of
    // the two anomalies. A further draw for the fuse chance would shift the controller's stream,
    // and the next numbers would differ.
    Random reference(7);
    controller->AddWeakspot(Vec2(0, 0));
    controller->AddWeakspot(Vec2(0.01f, 0));
    (void)reference.Range(1.0f, 1.0f);
    (void)reference.Range(1.0f, 1.0f);

    EXPECT_EQ(controller->ActiveWeakspots().Count(), 2u);
    EXPECT_EQ(runtime.random.NextUInt32(), reference.NextUInt32());
}

TEST_F(WeakspotControllerTest, DamageGrowsWithTheLifetimeButNeverBelowTheStat) {
    durationDamageFactor->Add(BigDouble(1.0));  // factor 2: one more damage per second of lifetime
    // Before the hub doubles it, a lifetime of 3 seconds gives 30, three times the base of 10, and
    // so 60. Half a second stays at the base of 10 and gives 20.
    for (const auto& [lifetime, damage] : {std::pair{0.5f, 20.0}, std::pair{3.0f, 60.0}}) {
        log.hits.clear();
        Build({lifetime, lifetime});
        controller->AddWeakspot(Vec2(0, 0));
        controller->TriggerWeakspot(IdAt(0));
        attacks->Tick(0);
        ASSERT_EQ(log.AllHits().size(), 1u);
        EXPECT_DOUBLE_EQ(log.AllHits()[0].damage.ToDouble(), damage) << "lifetime " << lifetime;
        // The loop builds a second controller on the same attacks and runtime, so the first is
        // disposed before that.
        controller->Dispose();
    }
}

TEST_F(WeakspotControllerTest, TheShownAmountIsTheShardsTheDamageEarns) {
    damageIncome->Multiply(BigDouble(0.5));
    Build();
    droneHubMultiplier.Set(BigDouble(3.0));
    controller->AddWeakspot(Vec2(0, 0));
    controller->TriggerWeakspot(IdAt(0));

    ASSERT_EQ(triggered.size(), 1u);
    // The base of 10 times the hub's 3 is 30 damage, and the income factor of 0.5 turns that into
    // 15 shards. The hub multiplier was set after Build, so the controller reads it when the
    // anomaly goes off.
    EXPECT_DOUBLE_EQ(triggered[0].shardAmountEarned.ToDouble(), 15);
}

TEST_F(WeakspotControllerTest, ARandomAnomalyLiesWithinTwiceTheTargetsScale) {
    Build();
    // The scale changes after Build, so the bound of 1.0, twice 0.5, also shows that the scale is
    // read as each anomaly is placed.
    target->scale.Set(0.5f);
    for (int i = 0; i < 20; ++i) controller->AddWeakspot();
    for (const Weakspot& weakspot : controller->ActiveWeakspots()) {
        EXPECT_LE(std::abs(weakspot.position.x), 1.0f);
        EXPECT_LE(std::abs(weakspot.position.y), 1.0f);
    }
}

TEST(WeakspotConfigTest, ReadsTheFirstRow) {
    // The row gives the damage in exponent form and the range as two columns that become x and y
    // of one vector. The second row differs in all its values, so reading it by mistake would
    // show.
    const WeakspotConfig config = WeakspotConfig::FromSheet(battle_testing::Sheet(
        "BaseDamage,WeakspotBaseLifetimeRange.min,WeakspotBaseLifetimeRange.max\n2.5e3,1.5,4\n1,1,1"));
    EXPECT_DOUBLE_EQ(config.baseDamage.ToDouble(), 2500);
    EXPECT_EQ(config.weakspotBaseLifetimeRange, Vec2(1.5f, 4));
}

}  // namespace
}  // namespace px::anomalies
