/*
 * Follows attacks from being queued, through filing and travel, to their hit and the reuse of
 * their record. Add only queues; Tick files what is queued, counts down travel time, emits a batch
 * of hits and passes the damage to the target. The log copies what is emitted, because the records
 * themselves are recycled after arrival.
 */
#include "game/domain/attacks/attacks_controller.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "../battle_test_support.h"

namespace px::attacks {
namespace {

using battle_testing::AttackLog;

class AttacksControllerTest : public ::testing::Test {
protected:
    std::shared_ptr<battle_testing::FakeTarget> target = std::make_shared<battle_testing::FakeTarget>();
    std::shared_ptr<AttacksController> attacks = battle_testing::MakeAttacks(target);
    AttackLog log{*attacks};
};

TEST_F(AttacksControllerTest, AnInstantAttackIsFiledAndHitsInTheNextTick) {
    attacks->Add("TapDamage", AttackType::None, BigDouble(5.0), 0.0f, Vec2(1, 2));
    EXPECT_TRUE(log.added.empty());

    attacks->Tick(0);

    ASSERT_EQ(log.added.size(), 1u);
    ASSERT_EQ(log.hits.size(), 1u);
    // The log keeps one entry per emitted batch, so the first index picks the batch and the second
    // the attack in it.
    const Attack& hit = log.hits[0][0];
    EXPECT_EQ(hit.presentationSource, "TapDamage");
    EXPECT_EQ(hit.targetPosition, Vec2(0, 0));
    EXPECT_EQ(hit.sourcePosition, Vec2(1, 2));
    ASSERT_EQ(target->damageTaken.size(), 1u);
    EXPECT_EQ(target->damageTaken[0], std::make_pair(std::string("TapDamage"), 5.0));
}

TEST_F(AttacksControllerTest, TravelTimeCountsDownOverTicks) {
    attacks->Add("LaserBuilding", AttackType::Laser, BigDouble(1.0), 1.0f, Vec2(0, 0));
    attacks->Tick(0.4f);
    attacks->Tick(0.4f);
    EXPECT_TRUE(log.hits.empty());
    EXPECT_EQ(attacks->GetAttacks("LaserBuilding").size(), 1u);

    // After two ticks 0.2 seconds of the travel time are left, and this tick of 0.4 overshoots
    // them. The attack lands once and leaves its source's list.
    attacks->Tick(0.4f);

    EXPECT_EQ(log.hits.size(), 1u);
    EXPECT_TRUE(attacks->GetAttacks("LaserBuilding").empty());
    EXPECT_EQ(log.added.size(), 1u) << "a tick without additions or arrivals emits nothing";
}

TEST_F(AttacksControllerTest, AttacksAddedWhileHitsAreEmittedWaitForTheNextTick) {
    rx::Subscription resend = attacks->OnHit().Subscribe([this](AttackBatch batch) {
        // The source check stops the handler from answering its own attack, which would otherwise
        // queue another one with each hit.
        if (batch[0]->source == "TapDamage") attacks->Add("Weakspot", AttackType::Anomaly, BigDouble(1.0), 0, {});
    });
    attacks->Add("TapDamage", AttackType::None, BigDouble(5.0), 0.0f, Vec2(0, 0));

    attacks->Tick(0);
    EXPECT_EQ(log.hits.size(), 1u);
    attacks->Tick(0);

    ASSERT_EQ(log.hits.size(), 2u);
    EXPECT_EQ(log.hits[1][0].source, "Weakspot");
}

TEST_F(AttacksControllerTest, GetAttacksOfAnUnknownSourceFillsLater) {
    // The reference is taken before the source has any attacks and is read again after the tick.
    // The list for a source must therefore stay in place once it has been handed out.
    const std::vector<Attack*>& rockets = attacks->GetAttacks("RocketHubBuilding");
    EXPECT_TRUE(rockets.empty());
    attacks->Add("RocketHubBuilding", AttackType::Explosion, BigDouble(1.0), 2.0f, Vec2(0, 0));
    attacks->Tick(0.1f);
    ASSERT_EQ(rockets.size(), 1u);
    // The attack is filed and counted down in the same tick, so 0.1 of the 2 seconds has already
    // gone.
    EXPECT_FLOAT_EQ(rockets[0]->timeToHitLeftSeconds, 1.9f);
}

TEST_F(AttacksControllerTest, ARecordQueuedTwiceFails) {
    Attack& attack = attacks->GetOrCreateAttack();
    attack.Set("LaserBuilding", AttackType::Laser, BigDouble(1.0), 1.0f, Vec2(0, 0));
    attacks->Add(attack);
    attacks->Tick(0);
    // The record is still in flight with a second to go, so queueing it again would put one record
    // in the lists twice. Add accepts it, and the failure comes when the next tick files it.
    attacks->Add(attack);

    EXPECT_THROW(attacks->Tick(0), std::logic_error);
    EXPECT_NO_THROW(attacks->Tick(0)) << "the failed filing is not retried";
}

TEST_F(AttacksControllerTest, ArrivedRecordsAreRecycledWithANewGeneration) {
    Attack& first = attacks->GetOrCreateAttack();
    first.Set("TapDamage", AttackType::None, BigDouble(1.0), 0.0f, Vec2(0, 0));
    // The generation marks one use of a record. Code that keeps a reference has to keep this
    // number too, since the same memory later holds another attack.
    const uint64_t generation = first.Generation();
    attacks->Add(first);
    attacks->Tick(0);

    EXPECT_NE(first.Generation(), generation);
    Attack& reused = attacks->GetOrCreateAttack();
    EXPECT_EQ(&reused, &first);
    reused.Set("LaserBuilding", AttackType::Laser, BigDouble(1.0), 5.0f, Vec2(0, 0));
    // The record is in flight again with 5 seconds left, but the old generation no longer matches,
    // so the earlier attack counts as arrived.
    EXPECT_TRUE(reused.HasArrived(generation)) << "a view still holding the old attack must see it arrived";
    EXPECT_FALSE(reused.HasArrived(reused.Generation()));
    // The reused record is taken, so asking again must yield a different one.
    EXPECT_NE(&attacks->GetOrCreateAttack(), &first);
}

TEST_F(AttacksControllerTest, HitsBeforeTheTargetIsBoundDamageNothing) {
    auto unbound = battle_testing::MakeAttacks(nullptr);
    AttackLog unboundLog{*unbound};
    unbound->Add("TapDamage", AttackType::None, BigDouble(5.0), 0.0f, Vec2(0, 0));

    unbound->Tick(0);

    // The hit is emitted even though there is no target to receive the damage.
    EXPECT_EQ(unboundLog.hits.size(), 1u);
    EXPECT_TRUE(target->damageTaken.empty());
}

}  // namespace
}  // namespace px::attacks
