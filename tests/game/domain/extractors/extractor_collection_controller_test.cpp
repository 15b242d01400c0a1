/*
 * Checks the collection that keeps an extractor for each "orbiting-attackers" unit in the
 * inventory, and the pebbles these fire at the centre. Build() stocks the inventory and starts the
 * collection, and a test then moves time on by passing seconds to Tick(). Fired pebbles go to the
 * shared attacks controller, from which the log collects them for Pebbles(). A pebble's damage is
 * settled when it is fired. The last test reads an extractor's config from a sheet.
 */
#include "game/domain/extractors/extractor_collection_controller.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "../battle_test_support.h"
#include "common/inventory/inventory_item_collection.h"

namespace px::extractors {
namespace {

using battle_testing::MakeStatProperty;

class ExtractorTest : public ::testing::Test {
protected:
    // The default range {3, 3} pins the orbit radius to 3, so distances and flight times can be
    // worked out exactly.
    void Build(int units, Vec2 radiusRange = {3, 3}) {
        inventory->Add<int32_t>("orbiting-attackers", units);
        ExtractorConfig config{.id = "OrbitingAttacker",
                               .orbitRadiusRange = radiusRange,
                               .orbitSpeed = 1,
                               .damagePerTick = BigDouble(4.0),
                               .damageTicksPerSecond = 2,
                               .attackTravelSpeed = 6};
        collection = std::make_shared<ExtractorCollectionController>(std::make_shared<ExtractorConfig>(config), attacks,
                                                                     inventory, stats, multiplier, crashes);
        collection->Initialize();
        collection->Tick(0);
    }
    // Pebbles filed in all ticks so far.
    std::vector<attacks::Attack> Pebbles() {
        // Lets attacks filed since the last tick reach the log; zero seconds don't move the
        // pebbles already in flight.
        attacks->Tick(0);
        std::vector<attacks::Attack> all;
        // Batches are joined in the order they were logged, so the front is the oldest pebble and
        // the back the newest.
        for (const auto& batch : log.added) all.insert(all.end(), batch.begin(), batch.end());
        return all;
    }

    battle_testing::BattleRuntime runtime;
    std::shared_ptr<battle_testing::FakeTarget> target = std::make_shared<battle_testing::FakeTarget>();
    std::shared_ptr<attacks::AttacksController> attacks = battle_testing::MakeAttacks(target);
    // Bound to the object behind `attacks`, so it has to be declared after it.
    battle_testing::AttackLog log{*attacks};
    std::shared_ptr<inventory::InventoryItemCollection> inventory =
        std::make_shared<inventory::InventoryItemCollection>();
    // Both stats are zero, so the tests see the config's own 4 damage and 2 shots a second.
    ExtractorStats stats{MakeStatProperty<BigDouble>(BigDouble::Zero()), MakeStatProperty<float>(0)};
    rx::Property<BigDouble> multiplier{BigDouble(1.0)};
    std::shared_ptr<battle_testing::RecordingCrashReporter> crashes =
        std::make_shared<battle_testing::RecordingCrashReporter>();
    std::shared_ptr<ExtractorCollectionController> collection;
};

TEST_F(ExtractorTest, AnExtractorFiresAtItsRateAtMostOnceATick) {
    Build(1);
    // 600 ticks of 1/60 s are 10 s, which at 2 shots a second gives 20 pebbles; the bounds allow
    // one either way for the start and for rounding.
    for (int i = 0; i < 600; ++i) collection->Tick(1.0f / 60);
    const size_t perTenSeconds = Pebbles().size();
    EXPECT_GE(perTenSeconds, 19u);
    EXPECT_LE(perTenSeconds, 21u);

    // Two seconds at this rate would be worth 4 shots, but a single tick fires just one.
    collection->Tick(2);
    EXPECT_EQ(Pebbles().size(), perTenSeconds + 1);
}

TEST_F(ExtractorTest, PebblesFlyFromTheOrbitToTheCentre) {
    Build(1);
    for (int i = 0; i < 60; ++i) collection->Tick(1.0f / 60);
    const std::vector<attacks::Attack> pebbles = Pebbles();
    ASSERT_FALSE(pebbles.empty());
    const attacks::Attack& pebble = pebbles[0];
    EXPECT_EQ(pebble.source, "OrbitingAttacker");
    EXPECT_EQ(pebble.type, attacks::AttackType::Pebble);
    // Radius 3 at travel speed 6 takes 3 / 6 = 0.5 s.
    EXPECT_FLOAT_EQ(pebble.timeToHitTargetSeconds, 0.5f);
    // Only the distance from the centre is checked, so the test doesn't depend on where along the
    // orbit the shot was fired.
    EXPECT_NEAR(std::hypot(pebble.sourcePosition.x, pebble.sourcePosition.y), 3, 1e-4);
    EXPECT_EQ(pebble.targetPosition, Vec2(0, 0));
}

TEST_F(ExtractorTest, ExtractorsCircleInBothDirections) {
    Build(12, {2, 4});
    collection->Tick(0);
    int clockwise = 0;
    for (const auto& extractor : collection->AllAttackers()) {
        // The cast is unchecked: it relies on this collection holding nothing but
        // ExtractorController objects.
        const auto& concrete = static_cast<const ExtractorController&>(*extractor);
        EXPECT_GE(concrete.OrbitRadius(), 2);
        EXPECT_LE(concrete.OrbitRadius(), 4);
        clockwise += concrete.IsClockwise() ? 1 : 0;
    }
    // Both directions must occur among the 12, but no even split is asked for.
    EXPECT_GT(clockwise, 0);
    EXPECT_LT(clockwise, 12);
}

TEST_F(ExtractorTest, APrestigeRaisesTheDamageOfLaterPebblesOnly) {
    Build(1);
    for (int i = 0; i < 60; ++i) collection->Tick(1.0f / 60);
    const size_t before = Pebbles().size();
    ASSERT_GT(before, 0u);
    // The attacks controller has only been ticked with zero seconds, so no pebble has landed and
    // the fired ones are still listed.
    const std::vector<attacks::Attack*>& inFlight = attacks->GetAttacks("OrbitingAttacker");
    ASSERT_FALSE(inFlight.empty());

    multiplier.Set(BigDouble(3.0));
    // A pebble already in flight keeps its 4 damage when the multiplier changes.
    EXPECT_DOUBLE_EQ(inFlight.back()->damage.ToDouble(), 4);
    for (int i = 0; i < 60; ++i) collection->Tick(1.0f / 60);

    const std::vector<attacks::Attack> pebbles = Pebbles();
    ASSERT_GT(pebbles.size(), before);
    EXPECT_DOUBLE_EQ(pebbles.front().damage.ToDouble(), 4);
    // Fired after the change: 4 * 3 = 12.
    EXPECT_DOUBLE_EQ(pebbles.back().damage.ToDouble(), 12);
}

TEST_F(ExtractorTest, FewerUnitsThanExtractorsIsReportedAndKeepsThemAll) {
    Build(2);
    ASSERT_TRUE(inventory->TryRemove<int32_t>("orbiting-attackers", 2));
    // No tick is needed: the drop to 0 units is reported as the inventory changes, as a non-fatal
    // error and not as an exception, and both extractors stay.
    EXPECT_EQ(collection->AllAttackers().Count(), 2u);
    EXPECT_EQ(crashes->nonFatals, std::vector<std::string>{"Removing attackers not implemented yet! 0 < 2"});
}

TEST(ExtractorConfigTest, ReadsTheRowOfItsId) {
    const ExtractorConfig config = ExtractorConfig::FromSheet(
        battle_testing::Sheet("Id,DisplayName,AttackerSprite,OrbitRadiusRange.min,OrbitRadiusRange.max,OrbitSpeed,"
                              "DamagePerTick,DamageTicksPerSecond,AttackTravelSpeed\n"
                              "OrbitingAttacker,Extractor,extractor,2,3.5,0.8,1e20,1.5,6"),
        "OrbitingAttacker");
    EXPECT_EQ(config, (ExtractorConfig{.id = "OrbitingAttacker",
                                       .displayName = "Extractor",
                                       .attackerSprite = "extractor",
                                       .orbitRadiusRange = {2, 3.5f},
                                       .orbitSpeed = 0.8f,
                                       .damagePerTick = BigDouble(1e20),
                                       .damageTicksPerSecond = 1.5f,
                                       .attackTravelSpeed = 6}));
    // The only row has another id, so there is nothing to read and the call throws instead of
    // returning a default config.
    EXPECT_THROW(ExtractorConfig::FromSheet(battle_testing::Sheet("Id,DisplayName\nOther,X"), "OrbitingAttacker"),
                 sheets::SheetError);
}

}  // namespace
}  // namespace px::extractors
