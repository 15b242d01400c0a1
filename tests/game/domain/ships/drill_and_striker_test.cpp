/*
 * Advances a drill and a striker by hand in small time steps and checks when shots leave, where
 * they start and how much damage they carry. Each step ticks the ship first and the attacks
 * controller second, because fired shots show up in the attack log when the controller runs. The
 * stats are shared handles that Initialize fills, so the tests read results from the same objects
 * the ship writes to. Crew items added to the inventory later must change those stats at once,
 * without another Initialize.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "game/domain/battle_test_support.h"
#include "game/domain/ids/world_positions.h"
#include "game/domain/ships/asteroid_drill_building.h"
#include "game/domain/ships/kinetic_striker_building.h"

namespace px::ships {
namespace {

using battle_testing::MakeStatProperty;

// Prestige row 1 doubles damage.
class DrillAndStrikerTest : public testing::Test {
protected:
    template <class Config>
    std::shared_ptr<Config> BaseConfig(const char* id) {
        auto config = std::make_shared<Config>();
        config->id = id;
        // Two entries, matching the two rows of the prestige table below.
        config->tierUpShardCosts = {{"shards", BigDouble(0)}, {"shards", BigDouble(0)}};
        config->attackTravelSpeed = 1000;
        return config;
    }
    // Advances the ship by dt and returns how many attacks it fired. The zero-length controller
    // tick logs new attacks without letting them fly any further.
    size_t Step(ticks::ITickable& ship, float dt) {
        ship.Tick(dt);
        const size_t before = log_.added.size();
        attacks_->Tick(0);
        // Without the size comparison, a quiet step would count the previous batch again. The
        // result is the size of the newest batch, not a total over several.
        return log_.added.size() == before ? 0 : log_.added.back().size();
    }

    battle_testing::BattleRuntime runtime_;
    std::shared_ptr<battle_testing::FakeTarget> target_ = std::make_shared<battle_testing::FakeTarget>();
    std::shared_ptr<attacks::AttacksController> attacks_ = battle_testing::MakeAttacks(target_);
    // The log refers to the controller, so it must be declared after it and be destroyed before
    // it.
    battle_testing::AttackLog log_{*attacks_};
    std::shared_ptr<inventory::InventoryItemCollection> inventory_ =
        std::make_shared<inventory::InventoryItemCollection>();
    prestige::PrestigeBuildingConfig table_{"", {{}, {BigDouble(1), BigDouble(2)}}};
};

TEST_F(DrillAndStrikerTest, DrillFiresItsShotsInTheFirstSecondsThenFinishesTheAttackDuration) {
    auto config = BaseConfig<AsteroidDrillBuildingConfig>("AsteroidDrillBuilding");
    config->damagePerTick = BigDouble(5);
    config->ticksPerAttackDuration = 4;
    config->attackDurationSeconds = 2;
    config->cooldownDurationSeconds = 3;
    config->drillerTicksPerAttackDurationBonus = 2;
    AsteroidDrillBuilding::Stats stats{MakeStatProperty<BigDouble>(BigDouble(0)), MakeStatProperty<int32_t>(0),
                                       MakeStatProperty<float>(0.0f), MakeStatProperty<float>(0.0f)};
    AsteroidDrillBuilding drill(config, table_, inventory_, attacks_, stats, {}, 1, 1);
    drill.Initialize();
    EXPECT_FALSE(drill.IsReloading().Value());
    // Damage per tick 5, times the 2 of prestige row 1.
    EXPECT_EQ(stats.damage->Value(), BigDouble(10));

    size_t shots = 0;
    // Ten steps make one second. All four shots fall within it, although the attack lasts two.
    for (int tick = 1; tick <= 10; ++tick) shots += Step(drill, 0.1f);
    EXPECT_EQ(shots, 4u);
    EXPECT_EQ(log_.added[0][0].sourcePosition, ids::WorldPositions::AsteroidDrillPosition + Vec2(0, -1.05f));
    EXPECT_EQ(log_.added[0][0].damage, BigDouble(10));
    // At 1.9 s the drill has no shots left to fire, yet it still counts as attacking until its 2 s
    // are over.
    for (int tick = 11; tick <= 19; ++tick) Step(drill, 0.1f);
    EXPECT_FALSE(drill.IsReloading().Value());
    // The extra step past 2.0 s leaves room for rounding in the summed 0.1 steps.
    for (int tick = 20; tick <= 21; ++tick) Step(drill, 0.1f);
    EXPECT_TRUE(drill.IsReloading().Value());

    // One driller adds its bonus of 2 to the configured 4 ticks.
    inventory_->Add("asteroid-drill-driller", int32_t{1});
    EXPECT_EQ(stats.ticksPerAttackDuration->Value(), 6);
}

TEST_F(DrillAndStrikerTest, StrikerFiresFiveRodsFromTheirOwnOffsetsAfterOneReload) {
    auto config = BaseConfig<KineticStrikerBuildingConfig>("KineticStrikerBuilding");
    config->damagePerRod = BigDouble(10);
    config->attackDurationSeconds = 1;
    config->reloadTimeSeconds = 1;
    config->reloaderDamageAdditiveBonus = 1.5f;
    KineticStrikerBuilding::Stats stats{MakeStatProperty<BigDouble>(BigDouble(0)), MakeStatProperty<float>(0.0f),
                                        MakeStatProperty<float>(0.0f)};
    KineticStrikerBuilding striker(config, table_, inventory_, attacks_, stats, {}, 1, 1);
    striker.Initialize();
    inventory_->Add("kinetic-striker-reloader", int32_t{2});
    // Two reloaders at 1.5 each, doubled by the prestige row, add 6 to the base of 10. The base
    // itself is not doubled, so the result is 16.
    EXPECT_EQ(stats.damage->Value(), BigDouble(10 + 1.5 * 2 * 2));

    // Unlike the drill, the striker begins with a reload.
    EXPECT_TRUE(striker.IsReloading().Value());
    EXPECT_EQ(Step(striker, 1.0f), 0u);   // the reload ends
    EXPECT_EQ(Step(striker, 0.01f), 1u);  // rod 0 at once
    std::vector<attacks::Attack> rods{log_.added.back()};
    // Collects the remaining four rods over at most one second, the attack duration. The tick
    // limit keeps a striker that stops firing from looping forever.
    for (int tick = 0; tick < 10 && rods.size() < 5; ++tick) {
        if (Step(striker, 0.1f) > 0) rods.insert(rods.end(), log_.added.back().begin(), log_.added.back().end());
    }
    ASSERT_EQ(rods.size(), 5u);
    // The next reload starts with the last rod, with no idle rest of the attack as the drill has.
    EXPECT_TRUE(striker.IsReloading().Value());
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(rods[static_cast<size_t>(i)].sourcePosition,
                  ids::WorldPositions::KineticStrikerPosition + ids::WorldPositions::GetKineticStrikerRodOffset(i))
            << i;
    }
    // Half of the 1 s reload has passed, so nothing may fire yet.
    EXPECT_EQ(Step(striker, 0.5f), 0u);
}

}  // namespace
}  // namespace px::ships
