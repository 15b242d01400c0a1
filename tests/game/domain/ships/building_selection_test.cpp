#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/runtime.h"
#include "core/tasks/scheduler.h"
#include "game/domain/ships/building_analytics_listener.h"
#include "game/domain/ships/building_detail_pop_up_presentation_controller.h"
#include "game/domain/ships/passive_buildings.h"
#include "sdk/analytics/recording_analytics_service.h"

namespace px::ships {
namespace {

// Scene double whose load flag is set from outside. Its transitions and its loaded scene are null,
// so no real scene is involved.
class StubScene final : public scene_management::IScene {
public:
    const std::string& SceneName() const override { return name_; }
    const rx::ReadOnlyProperty<bool>& ShouldBeLoaded() const override { return shouldBeLoaded; }
    const std::shared_ptr<scene_management::IScreenTransition>& HideTransition() const override { return none_; }
    const std::shared_ptr<scene_management::IScreenTransition>& ShowTransition() const override { return none_; }
    bool NeverFullyUnload() const override { return false; }
    bool HasOwnBackground() const override { return true; }
    scene::Scene* LoadedScene() const override { return nullptr; }

    rx::Property<bool> shouldBeLoaded{false};

private:
    std::string name_ = "s_ShipDetailPopUp";
    std::shared_ptr<scene_management::IScreenTransition> none_;
};

// Loader double that finishes at once: Load and Unload flip the stub's flag. The count goes up on
// each Load and is not reset by Unload, so repeated requests show.
class CountingLoader final : public scene_management::ISceneLoader {
public:
    void Load(std::optional<std::string>) override {
        ++loads;
        stub->shouldBeLoaded.Set(true);
    }
    void Unload() override { stub->shouldBeLoaded.Set(false); }
    const std::shared_ptr<scene_management::IScene>& Scene() const override { return scene_; }

    std::shared_ptr<StubScene> stub = std::make_shared<StubScene>();
    int loads = 0;

private:
    // Points to the same object as stub, which has to be declared first because members are
    // initialized in declaration order.
    std::shared_ptr<scene_management::IScene> scene_ = stub;
};

// Layer 0 in world order: sanctuary, rocket hub, mothership, research ship, drone hub; one ship of layer 1.
class BuildingSelectionTest : public testing::Test {
protected:
    BuildingSelectionTest() {
        // The ships go in out of world order, so that the wrap test can tell world order from
        // insertion order.
        for (auto [id, layer] :
             {std::pair{"Mothership", 0}, std::pair{"DroneHubBuilding", 0}, std::pair{"SanctuaryBuilding", 0},
              std::pair{"LaserBuilding", 1}, std::pair{"Researchship", 0}, std::pair{"RocketHubBuilding", 0}}) {
            auto config = std::make_shared<MissionControlConfig>();
            config->id = id;
            config->selectionLayer = layer;
            config->shardUnlockCost = {"shards", BigDouble(10)};
            // Two entries make tier 1 the top tier, and saved tier 0 below leaves the ship locked.
            config->tierUpShardCosts = {{"shards", BigDouble(0)}, {"shards", BigDouble(0)}};
            const prestige::PrestigeBuildingConfig table{id, {{}, {BigDouble(1), BigDouble(1)}}};
            buildings_.TryAdd(id, std::make_shared<MissionControlBuilding>(config, table, inventory_,
                                                                           std::vector<LevelUpgradePtr>{}, 0, 0));
        }
        upgrades_.emplace("Hull1", nullptr);
        controller_ = std::make_unique<BuildingDetailPopUpPresentationController>(buildings_, upgrades_, loader_);
    }
    // Needs a selected ship, since the property holds null before the first selection.
    const std::string& Selected() const { return controller_->SelectedBuilding().Value()->Config().id; }

    tasks::Scheduler scheduler_;
    RuntimeScope runtime_{{.scheduler = &scheduler_}};
    std::shared_ptr<inventory::InventoryItemCollection> inventory_ =
        std::make_shared<inventory::InventoryItemCollection>();
    BuildingsById buildings_;
    level_upgrades::UpgradesById upgrades_;
    std::shared_ptr<CountingLoader> loader_ = std::make_shared<CountingLoader>();
    std::unique_ptr<BuildingDetailPopUpPresentationController> controller_;
};

TEST_F(BuildingSelectionTest, SelectingOpensThePopUpOnceAndDropsTheUpgradeOfALockedShip) {
    EXPECT_EQ(controller_->SelectedBuilding().Value(), nullptr);
    // There is no ship to step from yet.
    EXPECT_THROW(controller_->SelectNextBuilding(), std::logic_error);

    controller_->SelectBuilding("Mothership", "Hull1");
    EXPECT_EQ(Selected(), "Mothership");
    EXPECT_EQ(controller_->SelectedLevelUpgrade().Value(), nullptr);
    controller_->SelectBuilding("Researchship");
    // The pop-up is already open, so the second selection changes the ship without another Load.
    EXPECT_EQ(loader_->loads, 1);

    EXPECT_THROW(controller_->SelectBuilding("Nowhere"), std::logic_error);
    EXPECT_THROW(controller_->SelectLevelUpgrade("Nope"), std::logic_error);
    inventory_->Add("shards", BigDouble(10));
    ASSERT_TRUE(buildings_.At("Mothership")->TryUnlock());
    // With the ship unlocked, the upgrade id is looked up and an unknown one throws.
    EXPECT_THROW(controller_->SelectBuilding("Mothership", "Nope"), std::out_of_range);
}

TEST_F(BuildingSelectionTest, NextAndPreviousWrapWithinTheSelectionLayer) {
    controller_->SelectBuilding("DroneHubBuilding");  // slot 4
    controller_->SelectNextBuilding();
    EXPECT_EQ(Selected(), "SanctuaryBuilding");  // slot 0
    controller_->SelectPreviousBuilding();
    EXPECT_EQ(Selected(), "DroneHubBuilding");
    // From slot 4 to slot 3. By insertion order the mothership would come before the drone hub, so
    // this step would fail if the controller used that order.
    controller_->SelectPreviousBuilding();
    EXPECT_EQ(Selected(), "Researchship");

    controller_->SelectBuilding("LaserBuilding");
    controller_->SelectNextBuilding();
    EXPECT_EQ(Selected(), "LaserBuilding");  // alone in its layer
}

TEST_F(BuildingSelectionTest, PrestigeRisesAreReportedFromUnlockOn) {
    auto recorder = std::make_shared<analytics::testing::RecordingAnalyticsService>();
    BuildingAnalyticsListener listener(recorder, buildings_);
    listener.Initialize();
    // Starting to listen reports nothing for ships still at prestige level 0.
    EXPECT_TRUE(recorder->calls.empty());

    inventory_->Add("shards", BigDouble(1000));
    ASSERT_TRUE(buildings_.At("Mothership")->TryUnlock());
    // Unlocking takes the prestige level from 0 to 1, which makes exactly one event.
    ASSERT_EQ(recorder->calls.size(), 1u);
    ASSERT_NE(recorder->lastAttributes, nullptr);
    EXPECT_EQ(recorder->calls[0],
              analytics::DescribeEvent("building_prestige_level_up",
                                       {{"building_id", std::string("Mothership")}, {"prestige_level", int32_t{1}}}));
    listener.Dispose();
    // The unlock itself succeeds, as 990 shards are left for a price of 10, but a disposed
    // listener no longer reports the rise.
    ASSERT_TRUE(buildings_.At("Researchship")->TryUnlock());
    EXPECT_EQ(recorder->calls.size(), 1u);
}

}  // namespace
}  // namespace px::ships
