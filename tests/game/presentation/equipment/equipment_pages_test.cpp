/*
 * Builds the equipment page or the set pop-up on a test canvas over real domain controllers, taps
 * controls by name and checks both the texts shown and the state left in the controllers. The
 * fixture's constructor fills sets, items and presentations and puts them into the assets that the
 * scene builders take, so a test first calls BuildPopUp or BuildPage and acts afterwards. The
 * pages and the tests share one inventory, which starts without ore; a test adds just what its
 * step costs. Two doubles record the rewards announced and the openings asked for. The table test
 * at the end needs none of this.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/inventory/inventory_item_collection.h"
#include "common/inventory/inventory_item_presentation_provider.h"
#include "common/inventory/sequential_rewards_pop_up_controller.h"
#include "common/scene_management/scene_root.h"
#include "game/domain/equipment/equipment_item_level_controller.h"
#include "game/domain/equipment/equipment_set_completion_reward_controller.h"
#include "game/kit/kit_fixture.h"
#include "game/presentation/equipment/equipment_detail_presenter.h"
#include "game/presentation/equipment/equipment_scenes.h"

namespace px::presentation::equipment {
namespace {

using px::equipment::EquipmentConfig;
using px::equipment::EquipmentController;
using Mode = processing_pipelines::Mode;

// Keeps what it is asked to announce.
class RecordingRewardsPopUp final : public inventory::ISequentialRewardsPopUpController {
public:
    const rx::ReadOnlyProperty<std::optional<inventory::RewardPresentationData>>& CurrentReward() const override {
        return current_;
    }
    const rx::ReadOnlyProperty<int32_t>& CurrentRewardIndex() const override { return index_; }
    const rx::ReadOnlyProperty<bool>& IsPopUpOpen() const override { return open_; }
    // Never suspends, so a caller that awaits it goes on without a player closing anything.
    // Rewards of later calls are appended in order.
    tasks::Task<> Show(std::vector<inventory::RewardPresentationData> rewards) override {
        for (auto& reward : rewards) shown.push_back(std::move(reward));
        co_return;
    }
    void CompleteCurrentReward() override {}

    // Grows over all calls, so a size of 1 also proves that nothing was announced twice.
    std::vector<inventory::RewardPresentationData> shown;

private:
    // Nothing writes these three. They are members because the interface hands out references,
    // which need an object that outlives the call.
    rx::Property<std::optional<inventory::RewardPresentationData>> current_;
    rx::Property<int32_t> index_;
    rx::Property<bool> open_;
};

// Counts the pop-up's openings.
class CountingLoader final : public scene_management::ISceneLoader {
public:
    void Load(std::optional<std::string>) override { ++loads; }
    void Unload() override {}
    const std::shared_ptr<scene_management::IScene>& Scene() const override { return scene_; }

    int loads = 0;

private:
    // Stays null, as Load only counts.
    std::shared_ptr<scene_management::IScene> scene_;
};

// Three sets of two items each (the first set's first item crafted), whose level n costs n "ore" and puts
// n % onto "Damage"; the first set is the selected one. A test builds the page or the set pop-up over them.
struct EquipmentPagesTest : ::testing::Test, px::testing::KitFixture {
    EquipmentPagesTest() {
        canvas.Add<scene_management::SceneRoot>();
        const char* setIds[] = {"alpha", "beta", "gamma"};
        for (int i = 0; i < 3; ++i) {
            // sortIndex follows the array: alpha is first and gamma last in the ring that the
            // paging test walks.
            sets->TryAdd(
                setIds[i],
                std::make_shared<const px::equipment::EquipmentSetConfig>(px::equipment::EquipmentSetConfig{
                    .id = setIds[i],
                    .displayName = std::string("Set ") + setIds[i],
                    .sortIndex = i,
                    .icon = "icon-equipment",
                    .setUnlockReward = inventory::SerializableInventoryItemCollection({}, {{"gems", 50}}, {}, {})}));
            // Ids are the set's id plus 0 or 1, such as "alpha1". Only alpha0 starts crafted,
            // which leaves alpha one craft short of complete.
            for (int j = 0; j < 2; ++j) Add(std::string(setIds[i]) + std::to_string(j), setIds[i], i == 0 && j == 0);
        }
        inventory::InventoryItemPresentationConfig::Builder builder;
        std::vector<inventory::InventoryItemPresentationConfig> presentations;
        for (const char* id : {"ore", "gems"}) {
            presentations.push_back(
                builder.SetTypeId(id).SetSingular(id).SetPlural(id).SetSprite("icon-" + std::string(id)).Build());
        }
        // Has to come after the loop that adds the items, since it reads their ids and display
        // names.
        for (const auto& [id, item] : *equipment) {
            presentations.push_back(
                builder.SetTypeId(id).SetSingular(item->Config().displayName).SetSprite(id).Build());
        }
        assets.presentationProvider->SetValue(
            std::make_shared<inventory::InventoryItemPresentationProvider>(std::span(presentations)));
        // Both controllers work on the same inventory, items and sets that the assets get below,
        // so a level gained directly through them shows on the page too.
        levels = std::make_shared<px::equipment::EquipmentItemLevelController>(inventory, equipment, sets);
        completion = std::make_shared<px::equipment::EquipmentSetCompletionRewardController>(
            inventory, equipment, sets, inventory::SerializableInventoryItemCollection(), std::map<std::string, bool>{},
            false);
        assets.levelController->SetValue(levels);
        assets.setCompletion->SetValue(completion);
        assets.sets->SetValue(sets);
        assets.inventory->SetValue(inventory);
        assets.rewardsPopUp->SetValue(popUp);
        assets.selectedSet->SetValue(*sets->Find("alpha"));
        assets.popUpLoader->SetValue(loader);
    }

    // The short wait lets frames run, so that the scene has settled before a test taps or reads.
    void BuildPopUp() {
        BuildEquipmentSetPopUp(canvas, assets);
        Wait(0.1);
    }
    void BuildPage() {
        BuildEquipmentPage(canvas, assets);
        Wait(0.1);
    }
    // Searches below the named card, because several cards carry an "Alert". Neither lookup is
    // checked: the card must exist in the scene that was built. A dot under a hidden parent counts
    // as not shown.
    bool DotShown(std::string_view card) {
        return canvas.FindDescendant(card)->FindDescendant("Alert")->ActiveInHierarchy();
    }

    // The id is copied into the config and not moved, since it is needed again as the key in the
    // last line.
    void Add(std::string id, std::string set, bool crafted) {
        EquipmentConfig config{.id = id,
                               .displayName = "Item " + id,
                               .setId = std::move(set),
                               .unlockedIcon = id,
                               .lockedIcon = id + "-locked"};
        // Index 0 stands for the uncrafted item, with no cost and no modifiers, so that an index
        // equals its level. The cost at index n is the price of reaching level n: from 1 to 2 it
        // takes 2 ore.
        config.levels.resize(1);
        for (int level = 1; level <= 3; ++level) {
            config.levels.push_back(
                {.levelUpCost = inventory::SerializableInventoryItemCollection({}, {{"ore", level}}, {}, {}),
                 .modifiers = {{.id = "Damage",
                                .displayName = "Damage",
                                .value = BigDouble(level / 100.0),
                                .mode = Mode::AddToMultiplier}}});
        }
        auto item = std::make_shared<EquipmentController>(std::make_shared<const EquipmentConfig>(std::move(config)),
                                                          stats, crafted ? 1 : 0);
        equipment->TryAdd(id, item);
    }
    std::string TextOf(std::string_view name) { return Seen(name).text; }
    const px::equipment::EquipmentPtr& Item(const std::string& id) { return *equipment->Find(id); }

    std::shared_ptr<inventory::InventoryItemCollection> inventory =
        std::make_shared<inventory::InventoryItemCollection>();
    std::shared_ptr<const px::equipment::StatsById> stats = std::make_shared<px::equipment::StatsById>();
    std::shared_ptr<px::equipment::EquipmentById> equipment = std::make_shared<px::equipment::EquipmentById>();
    std::shared_ptr<px::equipment::EquipmentSetConfigsById> sets =
        std::make_shared<px::equipment::EquipmentSetConfigsById>();
    std::shared_ptr<px::equipment::EquipmentItemLevelController> levels;
    std::shared_ptr<px::equipment::EquipmentSetCompletionRewardController> completion;
    std::shared_ptr<RecordingRewardsPopUp> popUp = std::make_shared<RecordingRewardsPopUp>();
    std::shared_ptr<CountingLoader> loader = std::make_shared<CountingLoader>();
    // Declared last and therefore destroyed first, while the fixture's own pointers still hold the
    // objects it refers to.
    EquipmentAssets assets;
};

TEST_F(EquipmentPagesTest, PagingRunsRoundTheRingAndEndsWithNoItemSelected) {
    BuildPopUp();
    TapOn("Item0");
    Wait(0.5);
    EXPECT_TRUE(IsSeen("Craft"));
    // In the ring of three this goes from index 0 to 2, and NextSet below from 2 back to 0. Only
    // one frame follows the tap, so a panel that took time to fade would fail the check for
    // "Craft".
    TapOn("PreviousSet");
    Step();
    EXPECT_EQ(TextOf("Title"), "Set gamma") << "backward from the first set comes the last";
    EXPECT_EQ(assets.selectedEquipment->Value(), nullptr);
    EXPECT_FALSE(IsSeen("Craft")) << "the panel hides at once";
    TapOn("NextSet");
    Step();
    EXPECT_EQ(TextOf("Title"), "Set alpha") << "forward from the last set comes the first";
}

// First a craft with 0 of 1 ore, which must change nothing, then one with 3 ore, which spends 1
// and leaves 2.
TEST_F(EquipmentPagesTest, CraftingPaysTheNextLevelAndAnnouncesTheStatBeforeAndAfter) {
    BuildPopUp();
    TapOn("Item1");
    Wait(0.5);
    EXPECT_EQ(TextOf("CostText"), "ore 0/1") << "the owned amount is marked while it is short";
    TapOn("Craft");
    Wait(1);
    EXPECT_TRUE(popUp->shown.empty()) << "a craft that cannot be paid announces nothing";
    EXPECT_EQ(Item("alpha1")->Level().Value(), 0);

    inventory->Add(inventory::StackableInventoryItem<int32_t>("ore", 3));
    Wait(0.1);
    EXPECT_EQ(TextOf("CostText"), "ore 3/1");
    TapOn("Craft");
    Wait(1);
    EXPECT_EQ(Item("alpha1")->Level().Value(), 1);
    EXPECT_EQ(inventory->GetStackableItemAmount<int32_t>("ore").Value(), 2);
    // Asserted, not expected, because the next lines index the first element.
    ASSERT_EQ(popUp->shown.size(), 1u);
    EXPECT_EQ(popUp->shown[0].title, "Crafting Success!");
    EXPECT_EQ(popUp->shown[0].reward.Id(), "alpha1");
    // Before the craft the item is at level 0 and has no modifier, hence +0%; level 1 adds 1 /
    // 100, hence +1%.
    EXPECT_EQ(popUp->shown[0].overrideDescription, "Damage +0% -> +1%");
    EXPECT_EQ(TextOf("Stat"), "Damage: +1%");
}

TEST_F(EquipmentPagesTest, ACraftIsAnnouncedAlsoWhenThePanelHidesRightAfterIt) {
    BuildPopUp();
    inventory->Add(inventory::StackableInventoryItem<int32_t>("ore", 1));
    TapOn("Item1");
    Wait(0.5);
    TapOn("Craft");
    // No time passes on purpose between the two taps: the announcement must not depend on the
    // panel staying open.
    TapOn("NextSet");
    Wait(1);
    EXPECT_EQ(Item("alpha1")->Level().Value(), 1);
    ASSERT_EQ(popUp->shown.size(), 1u) << "paging away within a moment of the craft loses its announcement";
    EXPECT_EQ(popUp->shown[0].title, "Crafting Success!");
}

TEST_F(EquipmentPagesTest, ACompletedSetPaysItsRewardOnce) {
    BuildPopUp();
    EXPECT_FALSE(IsSeen("SetClaim"));
    EXPECT_EQ(TextOf("BonusProgress"), "1/2 crafted");
    inventory->Add(inventory::StackableInventoryItem<int32_t>("ore", 1));
    // alpha0 is crafted already, so this one level completes the set. It goes through the
    // controller and not through a tap, so the pop-up has to notice a change made elsewhere.
    ASSERT_TRUE(levels->TryLevelUp(*Item("alpha1")));
    Wait(0.1);
    EXPECT_EQ(TextOf("BonusProgress"), "2/2 crafted");
    TapOn("SetClaim");
    Step();
    EXPECT_EQ(inventory->GetStackableItemAmount<int32_t>("gems").Value(), 50);
    // With the button gone the 50 gems cannot be claimed by a second tap.
    EXPECT_FALSE(IsSeen("SetClaim"));
    EXPECT_TRUE(completion->GetHasClaimedRewardForSet("alpha").Value());
}

TEST_F(EquipmentPagesTest, ItemsShowTheirLevelFromTwoAndADotWhileTheirNextLevelCanBeCrafted) {
    BuildPopUp();
    EXPECT_FALSE(IsSeen("LevelText")) << "level 1 says nothing";
    EXPECT_FALSE(DotShown("Item0"));
    inventory->Add(inventory::StackableInventoryItem<int32_t>("ore", 2));
    Wait(0.1);
    EXPECT_TRUE(DotShown("Item0"));
    // Spends both ore on level 2, so nothing is left towards the 3 that the next level costs.
    ASSERT_TRUE(levels->TryLevelUp(*Item("alpha0")));
    Wait(0.1);
    EXPECT_EQ(TextOf("LevelText"), "Lv 2");
    EXPECT_FALSE(DotShown("Item0")) << "level 3 costs 3 ore";
}

TEST_F(EquipmentPagesTest, ThePageShowsEachSetsProgressAndOpensTheSetPopUp) {
    BuildPage();
    EXPECT_EQ(canvas.FindDescendant("Set0")->FindDescendant("Crafted")->Get<ui::Label>()->PlainText(), "1/2 crafted");
    // Three sets fill Set0 to Set2, so the fourth view has nothing to show.
    EXPECT_FALSE(canvas.FindDescendant("Set3")->ActiveInHierarchy()) << "a view left over hides";
    EXPECT_FALSE(DotShown("Set0"));
    // One ore is enough for alpha1's first level, though not for alpha0's second, and one
    // craftable item lights the dot of the whole set.
    inventory->Add(inventory::StackableInventoryItem<int32_t>("ore", 1));
    Wait(0.1);
    EXPECT_TRUE(DotShown("Set0"));
    TapOn("Set1");
    EXPECT_EQ(assets.selectedSet->Value()->id, "beta");
    EXPECT_EQ(loader->loads, 1);
}

TEST(StatValueTextTest, WritesEachModeAsItsStatLineDoes) {
    struct Case {
        double value;
        Mode mode;
        bool none;
        const char* text;
    };
    // AddToMultiplier shows the value times 100, so 0.05 is 5%. Multiply shows what lies above 1,
    // so 1.1 is 10%. With none set the value is ignored and the text is the mode's zero, with or
    // without the percent sign.
    for (const Case& c : {Case{0.05, Mode::AddToMultiplier, false, "5%"}, Case{1.1, Mode::Multiply, false, "10%"},
                          Case{3, Mode::Add, false, "3"}, Case{1.1, Mode::Multiply, true, "0%"},
                          Case{3, Mode::AddPostMultiply, true, "0"}}) {
        EXPECT_EQ(StatValueText(BigDouble(c.value), c.mode, c.none), c.text) << c.value;
    }
}

}  // namespace
}  // namespace px::presentation::equipment
