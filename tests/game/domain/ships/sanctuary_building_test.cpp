/*
 * Checks how a sanctuary picks one level upgrade out of a list and applies its modifiers to shared
 * stats. The constructor settles the selection from the saved id, and Initialize puts the
 * modifiers on the stats. Changing the selection moves them from one stat to another, and Dispose
 * takes them off. Each upgrade here targets its own stat, so the two values show which one is
 * active.
 */
#include "game/domain/ships/sanctuary_building.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "core/runtime.h"
#include "core/tasks/scheduler.h"

namespace px::ships {
namespace {

using level_upgrades::ProcessingPipelineLevelUpgrade;
using level_upgrades::ProcessingPipelineLevelUpgradeConfig;
using processing_pipelines::Mode;
using processing_pipelines::ProcessingPipelineStat;

class SanctuaryBuildingTest : public testing::Test {
protected:
    SanctuaryBuildingTest() {
        config_->id = "SanctuaryBuilding";
        config_->tierUpShardCosts = {{"shards", BigDouble(0)}, {"shards", BigDouble(1)}};
        // Built in the body because Upgrade uses inventory_, which is declared before upgrades_
        // and already exists by now.
        upgrades_ = {Upgrade("SanctuaryBoostExtractors", "Extractors", 5),
                     Upgrade("SanctuaryBoostDrones", "Drones", 7)};
    }

    // Level 0 has no modifiers, level 1 adds value and level 2 adds ten times as much. With 5, a
    // wrongly chosen level would show as 0 or 50.
    LevelUpgradePtr Upgrade(std::string id, std::string stat, double value) {
        auto config = std::make_shared<ProcessingPipelineLevelUpgradeConfig>();
        config->id = std::move(id);
        config->levelUpCosts.resize(3);
        config->levels = {{}, {{{stat, BigDouble(value), Mode::Add}}}, {{{stat, BigDouble(value * 10), Mode::Add}}}};
        return std::make_shared<ProcessingPipelineLevelUpgrade>(
            config, nullptr, inventory_, level_upgrades::StatsById{},
            std::make_shared<ProcessingPipelineStat<BigDouble>>(), 0);
    }

    std::unique_ptr<SanctuaryBuilding> Sanctuary(std::string_view savedId, std::vector<LevelUpgradePtr> selectable) {
        auto sanctuary = std::make_unique<SanctuaryBuilding>(
            config_, table_, inventory_, std::vector<LevelUpgradePtr>{}, std::move(selectable),
            level_upgrades::StatsById{{"Extractors", extractors_}, {"Drones", drones_}}, 0, 0, savedId);
        return sanctuary;
    }
    // Running the stat on zero leaves just the sum of the added modifiers.
    static BigDouble Value(ProcessingPipelineStat<BigDouble>& stat) { return stat.Process(BigDouble::Zero()); }

    tasks::Scheduler scheduler_;
    // The engine's random source too, which stats draw from when modifiers share a priority.
    Random random_{1};
    // Holds pointers to the scheduler and the random source, so both must be declared before it.
    RuntimeScope runtime_{{.scheduler = &scheduler_, .random = &random_}};
    std::shared_ptr<inventory::InventoryItemCollection> inventory_ =
        std::make_shared<inventory::InventoryItemCollection>();
    std::shared_ptr<SanctuaryBuildingConfig> config_ = std::make_shared<SanctuaryBuildingConfig>();
    prestige::PrestigeBuildingConfig table_{"SanctuaryBuilding", {{}, {BigDouble(1), BigDouble(1)}}};
    std::shared_ptr<ProcessingPipelineStat<BigDouble>> extractors_ =
        std::make_shared<ProcessingPipelineStat<BigDouble>>();
    std::shared_ptr<ProcessingPipelineStat<BigDouble>> drones_ = std::make_shared<ProcessingPipelineStat<BigDouble>>();
    std::vector<LevelUpgradePtr> upgrades_;
};

TEST_F(SanctuaryBuildingTest, SavedSelectionIsRestoredOrFallsBackToTheDefault) {
    EXPECT_EQ(Sanctuary("", upgrades_)->SelectedLevelUpgrade().Value(), upgrades_[0]);
    // An id that matches no upgrade is not an error; the default is used.
    EXPECT_EQ(Sanctuary("Unknown", upgrades_)->SelectedLevelUpgrade().Value(), upgrades_[0]);
    EXPECT_EQ(Sanctuary("SanctuaryBoostDrones", upgrades_)->SelectedLevelUpgrade().Value(), upgrades_[1]);
    // The default is a particular upgrade, not whichever comes first: a list without it is
    // refused.
    EXPECT_THROW(Sanctuary("", {upgrades_[1]}), std::invalid_argument);
}

TEST_F(SanctuaryBuildingTest, AppliesLevelOneOfTheSelectionBeforeItIsBuilt) {
    auto sanctuary = Sanctuary("", upgrades_);
    sanctuary->Initialize();
    // The sanctuary is still at tier 0, yet its selection already works at level 1.
    EXPECT_FALSE(sanctuary->IsUnlocked().Value());
    EXPECT_EQ(Value(*extractors_), BigDouble(5));

    inventory_->Add("sanctuary-preacher", int32_t{2});  // re-applies the same modifiers
    // The old modifiers are removed before they are applied again; stacking them would give 10.
    EXPECT_EQ(Value(*extractors_), BigDouble(5));

    sanctuary->SelectLevelUpgrade(upgrades_[1]);
    EXPECT_EQ(Value(*extractors_), BigDouble(0));
    EXPECT_EQ(Value(*drones_), BigDouble(7));

    int updates = 0;
    auto counting = drones_->OnUpdated().Subscribe([&](rx::Unit) { ++updates; });
    // Selecting the current upgrade again must not touch the stat, so its listeners hear nothing.
    sanctuary->SelectLevelUpgrade(upgrades_[1]);
    EXPECT_EQ(updates, 0);

    // An upgrade outside the selectable list is rejected before anything changes, so the selection
    // stays as it was.
    EXPECT_THROW(sanctuary->SelectLevelUpgrade(Upgrade("Stranger", "Drones", 1)), std::invalid_argument);
    EXPECT_EQ(sanctuary->SelectedLevelUpgrade().Value(), upgrades_[1]);

    sanctuary->Dispose();
    EXPECT_EQ(Value(*drones_), BigDouble(0));
}

}  // namespace
}  // namespace px::ships
