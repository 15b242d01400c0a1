/*
 * Runs a collection of attacker drones against a fake target and fake weakspots, and checks their
 * launch, their flight into orbit and the anomalies they spawn. The number of "attacker-drones" in
 * the inventory says how many drones there should be, and the collection acts on it in Tick, so a
 * test stocks the inventory, calls Build and then ticks. Spawns are read from the counter of the
 * fake weakspots, and problems from the recording crash reporter. A separate test reads the
 * configuration from a sheet.
 */
#include "game/domain/drones/attacker_drone_collection_controller.h"

#include <vector>

#include <gtest/gtest.h>

#include "../battle_test_support.h"
#include "../fake_weakspots.h"
#include "common/inventory/inventory_item_collection.h"

namespace px::drones {
namespace {

using battle_testing::MakeStatProperty;

AttackerDroneConfig Config(int spawns, float window, float cooldown) {
    AttackerDroneConfig config;
    config.id = "AttackerDrone";
    // A share of the orbit per second: one second of circling moves the progress by 0.1, so a full
    // round takes ten seconds.
    config.movementSpeed = 0.1f;
    config.anomalySpawnsPerAttackDuration = spawns;
    config.attackDurationSeconds = window;
    config.attackCooldownSeconds = cooldown;
    config.flyToOrbitMovementSpeed = 2;
    config.flyToOrbitCurveStrength = 0.2f;
    return config;
}

class AttackerDroneTest : public ::testing::Test {
protected:
    // By default a drone spawns four anomalies in a window of one second and then waits two
    // seconds. A later Build makes a new collection over the same inventory, target, weakspots and
    // stats.
    void Build(AttackerDroneConfig config = Config(4, 1, 2)) {
        collection = std::make_shared<AttackerDroneCollectionController>(
            std::make_shared<AttackerDroneConfig>(std::move(config)), inventory, target, weakspots, stats, crashes);
        collection->Initialize();
    }
    // Tick numbers, from 1, at which anomalies were spawned.
    std::vector<int> SpawnTicks(float dt, int ticks) {
        std::vector<int> spawned;
        for (int i = 1; i <= ticks; ++i) {
            // Compares the counter around a single tick, so a tick with several spawns would still
            // be listed only once.
            const int before = weakspots->randomAdds;
            collection->Tick(dt);
            if (weakspots->randomAdds > before) spawned.push_back(i);
        }
        return spawned;
    }

    // Declared first, so it is built before the members below and destroyed after them.
    battle_testing::BattleRuntime runtime;
    std::shared_ptr<inventory::InventoryItemCollection> inventory =
        std::make_shared<inventory::InventoryItemCollection>();
    std::shared_ptr<battle_testing::FakeTarget> target = std::make_shared<battle_testing::FakeTarget>();
    std::shared_ptr<battle_testing::FakeWeakspots> weakspots = std::make_shared<battle_testing::FakeWeakspots>();
    // The stats start at zero and get their base values from the configuration when the collection
    // is built.
    AttackerDroneStats stats{MakeStatProperty<float>(0), MakeStatProperty<float>(0), MakeStatProperty<float>(0)};
    std::shared_ptr<battle_testing::RecordingCrashReporter> crashes =
        std::make_shared<battle_testing::RecordingCrashReporter>();
    std::shared_ptr<AttackerDroneCollectionController> collection;
};

TEST_F(AttackerDroneTest, EachUnitLaunchesADroneFromTheHubThatJoinsOnTheNextTick) {
    inventory->Add<int32_t>("attacker-drones", 3);
    Build();
    // Units already owned at Initialize launch nothing yet; the first tick does that.
    EXPECT_TRUE(collection->AllAttackers().Empty());
    EXPECT_FLOAT_EQ(stats.attackCooldownSeconds->Value(), 2) << "the configuration is the stats' base";

    // No time passes in this tick, so the new drones are still at their launch point when their
    // positions are compared.
    collection->Tick(0);

    ASSERT_EQ(collection->AllAttackers().Count(), 3u);
    for (const auto& drone : collection->AllAttackers()) {
        // The drone hub's launch point, just above the hub's centre.
        EXPECT_EQ(drone->Position().Value(), Vec2(9, -4.5625f));
        EXPECT_FALSE(drone->IsInOrbit().Value());
    }
}

TEST_F(AttackerDroneTest, ADroneFliesIntoOrbitAndThenCircles) {
    inventory->Add<int32_t>("attacker-drones", 1);
    Build();
    collection->Tick(0);
    const auto& drone = *collection->AllAttackers()[0];
    // Gives up after 600 ticks of 0.05, which is 30 seconds, so a drone that never arrives fails
    // the next line instead of hanging the test.
    for (int i = 0; i < 600 && !drone.IsInOrbit().Value(); ++i) collection->Tick(0.05f);
    ASSERT_TRUE(drone.IsInOrbit().Value());
    const auto& concrete = static_cast<const AttackerDroneController&>(drone);
    // Once in orbit, the position follows from the progress alone.
    EXPECT_EQ(drone.Position().Value(), concrete.GetPositionOnEllipse(drone.EllipseProgress().Value()));

    const float progress = drone.EllipseProgress().Value();
    collection->Tick(1);
    // The progress wraps at 1: from 0.95 a step of 0.1 leads to 0.05.
    EXPECT_NEAR(std::fmod(progress + 0.1f, 1.0f), drone.EllipseProgress().Value(), 1e-5);
}

TEST_F(AttackerDroneTest, AWindowSpawnsItsAnomaliesAtEvenIntervalsAndRunsOnUntilAllAreOut) {
    inventory->Add<int32_t>("attacker-drones", 1);
    auto config = Config(4, 1, 2);
    // So fast that the flight takes next to no time and the tick numbers show the attack cycle
    // alone.
    config.flyToOrbitMovementSpeed = 1e6f;
    // Four spawns in one second are 0.25 apart, so the first step matches the interval exactly.
    // With 0.6 the window's second is over after two ticks, but the remaining spawns must still
    // come, one per tick.
    for (const float dt : {0.25f, 0.6f}) {
        weakspots->randomAdds = 0;
        Build(config);
        const std::vector<int> ticks = SpawnTicks(dt, static_cast<int>(12 / dt));
        // Eight spawns are two full windows, so at least one cooldown between them is checked.
        ASSERT_GE(ticks.size(), 8u) << "dt " << dt;
        // Walks in groups of four; a group cut off by the end of the run is left out.
        for (size_t i = 0; i + 3 < ticks.size(); i += 4) {
            EXPECT_EQ(ticks[i + 3] - ticks[i], 3) << "four spawns on four ticks in a row, dt " << dt;
            if (i + 4 < ticks.size()) EXPECT_GT(ticks[i + 4] - ticks[i + 3], 1) << "then a cooldown, dt " << dt;
        }
        // Ended before the next Build, because both collections would work on the same inventory
        // and weakspots.
        collection->Dispose();
    }
}

TEST_F(AttackerDroneTest, TheOrbitKeepsAWidthWhenTheTargetHasNoScale) {
    inventory->Add<int32_t>("attacker-drones", 1);
    Build();
    target->scale.Set(0);
    collection->Tick(0);
    const auto& drone = static_cast<const AttackerDroneController&>(*collection->AllAttackers()[0]);
    // Progress 0 and 0.5 are opposite ends of the orbit, so with a scale of zero it is still 0.2
    // wide.
    EXPECT_FLOAT_EQ(drone.GetPositionOnEllipse(0).x, 0.1f);
    EXPECT_FLOAT_EQ(drone.GetPositionOnEllipse(0.5f).x, -0.1f);
}

TEST_F(AttackerDroneTest, FewerUnitsThanDronesIsReportedAndKeepsThemAll) {
    inventory->Add<int32_t>("attacker-drones", 3);
    Build();
    collection->Tick(0);
    ASSERT_TRUE(inventory->TryRemove<int32_t>("attacker-drones", 1));
    collection->Tick(0);

    EXPECT_EQ(collection->AllAttackers().Count(), 3u);
    // The text gives the units left, 3 - 1 = 2, and then the drones flying. Comparing the whole
    // list also shows that launching the three reported nothing.
    EXPECT_EQ(crashes->nonFatals, std::vector<std::string>{"Removing attackers not implemented yet! 2 < 3"});
}

TEST(AttackerDroneConfigTest, ReadsTheRowOfItsId) {
    // A row with another id comes first, so taking the first data row would give wrong values.
    const AttackerDroneConfig config = AttackerDroneConfig::FromSheet(
        battle_testing::Sheet("Id,DisplayName,AttackerSprite,MovementSpeed,AnomalySpawnsPerAttackDuration,"
                              "AttackDurationSeconds,AttackCooldownSeconds,AttackTravelSpeed,FlyToOrbitMovementSpeed,"
                              "FlyToOrbitCurveStrength\n"
                              "Other,X,x,1,1,1,1,1,1,1\n"
                              "AttackerDrone,Drone,drone,0.25,3,1.5,4,6,2,0.3"),
        "AttackerDrone");
    EXPECT_EQ(config.displayName, "Drone");
    EXPECT_EQ(config.attackerSprite, "drone");
    EXPECT_FLOAT_EQ(config.movementSpeed, 0.25f);
    EXPECT_EQ(config.anomalySpawnsPerAttackDuration, 3);
    EXPECT_FLOAT_EQ(config.attackDurationSeconds, 1.5f);
    EXPECT_FLOAT_EQ(config.attackCooldownSeconds, 4);
    EXPECT_FLOAT_EQ(config.flyToOrbitCurveStrength, 0.3f);
}

}  // namespace
}  // namespace px::drones
