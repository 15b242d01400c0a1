/*
 * Tests how a rocket's tier and an upgrade track act on shared stats and one player inventory.
 * Levelling the track spends soft currency and adds rocket XP to the inventory; the rocket follows
 * that XP, picks its tier and swaps its speed and modifiers on the stats. Tests read the outcome
 * through the speed and luck properties. A test may replace a config, but has to do so before
 * Build, which hands the configs over.
 */
#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "common/inventory/inventory_item_collection.h"
#include "common/processing_pipelines/processing_pipeline_stat.h"
#include "common/processing_pipelines/processing_pipeline_stat_property.h"
#include "exploration_test_support.h"
#include "game/domain/space_exploration/space_exploration_mission_controller.h"
#include "game/domain/space_exploration/space_exploration_mission_rocket.h"
#include "game/domain/space_exploration/space_exploration_mission_rocket_upgrade.h"

namespace px::space_exploration {
namespace {

using processing_pipelines::Mode;
using processing_pipelines::ProcessingPipelineStat;
using processing_pipelines::ProcessingPipelineStatProperty;

// Tier 0 is an empty row, so thresholds[i] and speeds[i] belong to tier i + 1. A tier with no
// speed given gets 1.
SpaceExplorationMissionRocketConfig Tiers(std::vector<int32_t> thresholds, std::vector<double> speeds = {}) {
    SpaceExplorationMissionRocketConfig config;
    config.tiers.emplace_back();
    for (size_t i = 0; i < thresholds.size(); ++i) {
        auto& tier = config.tiers.emplace_back();
        tier.rocketXpRequired = thresholds[i];
        tier.explorationSpeed = BigDouble(i < speeds.size() ? speeds[i] : 1.0);
    }
    return config;
}

TEST(RocketTierTest, FollowsAnUnbrokenRunOfMetThresholds) {
    struct Case {
        std::vector<int32_t> thresholds;
        int32_t xp;
        int32_t tier;
    };
    // Tier 1 is the floor, even with 0 XP against a threshold of 10. At 60 XP the third threshold
    // of 50 is met but the second of 100 is not, so the run stops at tier 1. XP equal to a
    // threshold meets it, and XP past the last row stays at the last tier.
    for (const Case& c : {Case{{10, 100}, 0, 1}, Case{{0, 100, 50}, 60, 1}, Case{{0, 100, 200}, 100, 2},
                          Case{{0, 100, 200}, 5000, 3}}) {
        EXPECT_EQ(SpaceExplorationMissionRocket::TierFor(Tiers(c.thresholds), c.xp), c.tier) << c.xp;
    }
}

// The rocket speed stat and one other stat, as start-up makes them (base 0), with the rocket and one upgrade track
// over a player inventory.
class RocketTest : public testing::Test {
protected:
    RocketTest() {
        stats_->emplace(RocketSpeedStatId, speedStat_);
        stats_->emplace("Luck", luckStat_);
        auto rocket = Tiers({0, 100}, {2, 4});
        rocket.tiers[1].modifiers = {{"Luck", BigDouble(1), Mode::Add}};
        rocket.tiers[2].modifiers = {{"Luck", BigDouble(5), Mode::Add}};
        rocketConfig_ = std::make_shared<SpaceExplorationMissionRocketConfig>(rocket);

        auto upgrade = std::make_shared<SpaceExplorationMissionRocketUpgradeConfig>();
        upgrade->id = "Luck";
        // Row 0 is the state before any purchase. Each later row holds the rocket XP it awards,
        // its price and its modifiers, which replace those of the row before instead of adding to
        // them.
        upgrade->levels = {{},
                           {60, {"soft-currency", BigDouble(10)}, {{"Luck", BigDouble(10), Mode::Add}}},
                           {60, {"soft-currency", BigDouble(10)}, {{"Luck", BigDouble(20), Mode::Add}}}};
        upgradeConfig_ = upgrade;
    }
    ~RocketTest() override {
        // A test may have disposed both already, so Dispose has to allow a second call. The null
        // checks cover a test that never calls Build.
        if (upgrade_) upgrade_->Dispose();
        if (rocket_) rocket_->Dispose();
    }

    void Build(int32_t savedLevel = 0) {
        upgrade_ =
            std::make_shared<SpaceExplorationMissionRocketUpgrade>(upgradeConfig_, inventory_, stats_, savedLevel);
        rocket_ = std::make_shared<SpaceExplorationMissionRocket>(rocketConfig_, stats_, inventory_);
        upgrade_->Initialize();
        rocket_->Initialize();
    }
    double Speed() const { return speed_.Value().ToDouble(); }
    double Luck() const { return luck_.Value().ToDouble(); }
    int32_t RocketXp() { return inventory_->GetStackableItemAmount<int32_t>(RocketXpItemId).Value(); }
    double SoftCurrency() {
        return inventory_->GetStackableItemAmount<BigDouble>(SoftCurrencyItemId).Value().ToDouble();
    }

    // Declared first so that it exists before the stats and outlives them: it provides the random
    // source that stats draw from.
    testing_support::ExplorationRuntime runtime_;
    std::shared_ptr<ProcessingPipelineStat<BigDouble>> speedStat_ =
        std::make_shared<ProcessingPipelineStat<BigDouble>>();
    std::shared_ptr<ProcessingPipelineStat<BigDouble>> luckStat_ =
        std::make_shared<ProcessingPipelineStat<BigDouble>>();
    ProcessingPipelineStatProperty<BigDouble> speed_{"speed", speedStat_, BigDouble::Zero()};
    ProcessingPipelineStatProperty<BigDouble> luck_{"luck", luckStat_, BigDouble::Zero()};
    std::shared_ptr<StatsById> stats_ = std::make_shared<StatsById>();
    std::shared_ptr<inventory::InventoryItemCollection> inventory_ =
        std::make_shared<inventory::InventoryItemCollection>();
    std::shared_ptr<const SpaceExplorationMissionRocketConfig> rocketConfig_;
    std::shared_ptr<const SpaceExplorationMissionRocketUpgradeConfig> upgradeConfig_;
    std::shared_ptr<SpaceExplorationMissionRocketUpgrade> upgrade_;
    std::shared_ptr<SpaceExplorationMissionRocket> rocket_;
};

TEST_F(RocketTest, OnlyTheCurrentTierAndLevelAreInForce) {
    Build(1);
    EXPECT_EQ(rocket_->Tier().Value(), 1);
    EXPECT_EQ(Speed(), 2);
    EXPECT_EQ(Luck(), 1 + 10);

    inventory_->Add<int32_t>(RocketXpItemId, 100);
    EXPECT_EQ(rocket_->Tier().Value(), 2);
    // The old tier's share is gone: speed is 4, not 2 + 4, and luck no longer includes the 1 from
    // tier 1.
    EXPECT_EQ(Speed(), 4);
    EXPECT_EQ(Luck(), 5 + 10);

    rocket_->Dispose();
    upgrade_->Dispose();
    EXPECT_EQ(Speed(), 0);
    EXPECT_EQ(Luck(), 0);
}

TEST_F(RocketTest, ASavedLevelBeyondTheRowsReadsAsTheTopLevel) {
    // The rows run from 0 to 2, so a saved 9 becomes 2, and only that row's 20 applies.
    Build(9);
    EXPECT_EQ(upgrade_->CurrentLevel().Value(), 2);
    EXPECT_EQ(Luck(), 1 + 20);
    EXPECT_FALSE(upgrade_->CanAffordLevelUp().Value());
}

TEST_F(RocketTest, LevellingUpPaysAwardsRocketXpAndReplacesTheRowsModifiers) {
    Build();
    EXPECT_FALSE(upgrade_->CanAffordLevelUp().Value());
    EXPECT_FALSE(upgrade_->TryLevelUp());
    EXPECT_EQ(upgrade_->CurrentLevel().Value(), 0);
    EXPECT_EQ(RocketXp(), 0);

    inventory_->Add<BigDouble>(SoftCurrencyItemId, BigDouble(25));
    EXPECT_TRUE(upgrade_->CanAffordLevelUp().Value());
    EXPECT_TRUE(upgrade_->TryLevelUp());
    EXPECT_TRUE(upgrade_->TryLevelUp());
    EXPECT_EQ(upgrade_->CurrentLevel().Value(), 2);
    // Two purchases at 10 each leave 5 of the 25, and 60 + 60 = 120 XP passes the 100 needed for
    // tier 2.
    EXPECT_EQ(SoftCurrency(), 5);
    EXPECT_EQ(RocketXp(), 120);
    EXPECT_EQ(rocket_->Tier().Value(), 2);
    EXPECT_EQ(Luck(), 5 + 20);

    EXPECT_FALSE(upgrade_->CanAffordLevelUp().Value());
    // Too little money makes TryLevelUp return false, as above; having no level left throws
    // instead, even though the remaining 5 would not pay for one.
    EXPECT_THROW(upgrade_->TryLevelUp(), std::logic_error);
}

// Crossing a tier takes the old tier's speed away before the new one comes: the running mission must neither fail
// the purchase at the speed of 0 in between nor be finished early by a moment of both speeds (700 s is past an
// hour at 2 + 4, not at 4).
TEST_F(RocketTest, ATierChangeDuringAPurchaseRetimesTheRunningMissionAtTheNewSpeedOnly) {
    upgradeConfig_ =
        std::make_shared<SpaceExplorationMissionRocketUpgradeConfig>(SpaceExplorationMissionRocketUpgradeConfig{
            .id = "Luck", .levels = {{}, {100, {"soft-currency", BigDouble(10)}, {}}}});
    Build();
    // The pointer to the speed property has no owner and deletes nothing, so the property has to
    // outlive the mission; as a fixture member it does.
    const auto mission = std::make_shared<SpaceExplorationMissionController>(
        testing_support::MissionConfig(1, 3600), runtime_.timeProvider,
        std::shared_ptr<const rx::ReadOnlyProperty<BigDouble>>(std::shared_ptr<void>(), &speed_.AsReadOnly()),
        SpaceExplorationMissionController::SavedState{});
    mission->Initialize();
    mission->StartMission();
    runtime_.Run(700);
    inventory_->Add<BigDouble>(SoftCurrencyItemId, BigDouble(10));

    EXPECT_TRUE(upgrade_->TryLevelUp());
    EXPECT_EQ(upgrade_->CurrentLevel().Value(), 1);
    EXPECT_EQ(SoftCurrency(), 0);
    EXPECT_EQ(Speed(), 4);
    EXPECT_FALSE(mission->IsCompleted().Value());
    // The whole hour is retimed from the start: 3600 / 4 = 900 s. Crediting the 700 s flown at
    // speed 2 would instead give 700 + 2200 / 4 = 1250 s.
    EXPECT_EQ(
        TimeSpan(mission->CompletionTimestampUtc().Value().UtcTicks() - mission->StartTimestampUtc().Value().UtcTicks())
            .TotalSeconds(),
        900);
    mission->Dispose();
}

}  // namespace
}  // namespace px::space_exploration
