/*
 * Drives an attack ship tick by tick and checks when its shots are filed, what they carry and how
 * worker items change the damage. Ship builds the config, the stats and the ship; the test then
 * calls Initialize and moves time with Step. The ships of one test share the inventory, the log
 * and the attacks controller, while stats_ is replaced on each call to Ship and so belongs to the
 * latest one.
 */
#include "game/domain/ships/attack_building.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "game/domain/battle_test_support.h"

namespace px::ships {
namespace {

using battle_testing::MakeStatProperty;
using UnitBonusType = AttackBuildingConfig::UnitBonusType;

class AttackBuildingTest : public testing::Test {
protected:
    std::unique_ptr<AttackBuilding> Ship(int32_t savedTier, float attackDuration, int32_t attacks, float cooldown,
                                         UnitBonusType bonus = UnitBonusType::None) {
        auto config = std::make_shared<AttackBuildingConfig>();
        config->id = "LaserBuilding";
        // Two entries give a top tier of 1: saved tier 1 is an unlocked ship, saved tier 0 a
        // locked one.
        config->tierUpShardCosts = {{"shards", BigDouble(0)}, {"shards", BigDouble(0)}};
        config->attackDuration = attackDuration;
        config->attacksPerAttackDuration = attacks;
        config->cooldownDuration = cooldown;
        config->damagePerAttackDuration = BigDouble(10);
        config->attackType = attacks::AttackType::Laser;
        config->attackTravelSpeed = 1000;
        config->unitInventoryItemId = "laser-tech";
        config->unitAdditiveBonus = BigDouble(2);
        config->unitAdditiveBonusType = bonus;
        config->isIdleAnimationEnabled = true;
        config->idleAnimationCurve = [](float) { return 0.25f; };
        stats_ = {MakeStatProperty<BigDouble>(BigDouble(0)), MakeStatProperty<int32_t>(0),
                  MakeStatProperty<float>(0.0f), MakeStatProperty<float>(0.0f)};
        // Ships here have prestige level 1 and so use the second row, whose 3 scales the worker
        // bonus.
        const prestige::PrestigeBuildingConfig table{"LaserBuilding", {{}, {BigDouble(1), BigDouble(3)}}};
        return std::make_unique<AttackBuilding>(config, table, inventory_, std::vector<LevelUpgradePtr>{}, attacks_,
                                                stats_, Vec2(4, 3), Vec2(0, -1), savedTier, 1);
    }
    // Shots filed after a tick of the ship.
    size_t Step(AttackBuilding& ship, float dt) {
        ship.Tick(dt);
        const size_t before = log_.added.size();
        // The zero step lets filed shots reach the log without moving time on for the attacks. If
        // the log has not grown, nothing was fired.
        attacks_->Tick(0);
        return log_.added.size() == before ? 0 : log_.added.back().size();
    }

    battle_testing::BattleRuntime runtime_;
    std::shared_ptr<battle_testing::FakeTarget> target_ = std::make_shared<battle_testing::FakeTarget>();
    std::shared_ptr<attacks::AttacksController> attacks_ = battle_testing::MakeAttacks(target_);
    battle_testing::AttackLog log_{*attacks_};
    std::shared_ptr<inventory::InventoryItemCollection> inventory_ =
        std::make_shared<inventory::InventoryItemCollection>();
    AttackBuilding::Stats stats_;
};

TEST_F(AttackBuildingTest, FirstBurstFollowsOneCooldownAndSpreadsItsShotsOverTheAttackDuration) {
    auto ship = Ship(1, 2, 4, 3);
    ship->Initialize();
    EXPECT_TRUE(ship->IsReloading().Value());
    std::vector<int> shotTicks;
    int reloadTick = 0;
    for (int tick = 1; tick <= 60; ++tick) {
        for (size_t n = Step(*ship, 0.1f); n > 0; --n) shotTicks.push_back(tick);
        // The ship starts out reloading, so a reload counts here once a shot has been seen.
        if (!shotTicks.empty() && reloadTick == 0 && ship->IsReloading().Value()) reloadTick = tick;
    }
    ASSERT_EQ(shotTicks.size(), 4u);
    // The 3 s cooldown ends at tick 30, and 4 shots in 2 s lie 5 ticks apart: 35, 40, 45, 50. One
    // tick of slack absorbs the rounding of repeated 0.1f steps.
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(shotTicks[i], 35 + 5 * static_cast<int>(i), 1) << i;
    EXPECT_NEAR(reloadTick, 50, 1);

    const attacks::Attack& shot = log_.added[0][0];
    EXPECT_EQ(shot.type, attacks::AttackType::Laser);
    EXPECT_EQ(shot.damage, BigDouble(2.5));
    // The height is 3 + 0.25 from the idle curve - 1 from the offset = 2.25.
    EXPECT_EQ(shot.sourcePosition, Vec2(4, 2.25f));  // bobbed position plus the attack offset
    EXPECT_EQ(shot.targetPosition, Vec2(0, 0));
}

TEST_F(AttackBuildingTest, LongTickFiresEveryDueShot) {
    auto ship = Ship(1, 1, 4, 0.1f);
    ship->Initialize();
    EXPECT_EQ(Step(*ship, 0.1f), 0u);  // the reload ends
    // Shots are due at 0.25, 0.5, 0.75 and 1 s, so this single tick covers the whole burst.
    EXPECT_EQ(Step(*ship, 1.0f), 4u);
    EXPECT_TRUE(ship->IsReloading().Value());
}

TEST_F(AttackBuildingTest, LockedShipNeitherMovesNorFires) {
    auto ship = Ship(0, 1, 4, 0.1f);
    ship->Initialize();
    // These 3 s exceed the 0.1 s cooldown plus the 1 s burst, so an unlocked ship would have
    // fired.
    for (int i = 0; i < 30; ++i) EXPECT_EQ(Step(*ship, 0.1f), 0u);
    EXPECT_EQ(ship->Position().Value(), Vec2(4, 3));
    EXPECT_EQ(ship->ReloadProgress().Value(), 0);
}

TEST_F(AttackBuildingTest, WorkersAddDamageOnlyForTheBaseDamageBonus) {
    auto plain = Ship(1, 1, 4, 1);
    plain->Initialize();
    inventory_->Add("laser-tech", int32_t{2});
    EXPECT_EQ(stats_.damagePerAttack->Value(), BigDouble(2.5));
    plain->Dispose();

    auto boosted = Ship(1, 1, 4, 1, UnitBonusType::BaseDamage);
    boosted->Initialize();
    // The two workers added for the first ship are still in the shared inventory. They give 2 *
    // bonus 2 * prestige factor 3 = 12 on top of 10 / 4 = 2.5, so 14.5; the base is not scaled by
    // the 3.
    EXPECT_EQ(stats_.damagePerAttack->Value(), BigDouble(2.5 + 2 * 2 * 3));

    for (UnitBonusType unbuilt : {UnitBonusType::CooldownReduction, UnitBonusType::AttacksPerAttackDurationIncrease}) {
        auto ship = Ship(1, 1, 4, 1, unbuilt);
        // Initialize rejects these bonus types, while constructing the ship with them still works.
        EXPECT_THROW(ship->Initialize(), std::out_of_range);
    }
}

}  // namespace
}  // namespace px::ships
