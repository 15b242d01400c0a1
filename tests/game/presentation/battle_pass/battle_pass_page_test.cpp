/*
 * Runs the battle pass page on a canvas with pass and quest controllers fed by test helpers, and
 * checks its rows, header, tabs, quest collecting and claiming; two further tests call the list
 * and bar functions without a page. The fixture's constructor fills the slots and builds the page,
 * then Open makes the quests and the pass and enables it, which puts it into the slot the page
 * reads. Tests feed quest conditions, add progress or tap, and step to let the page catch up.
 * Emptying that slot and filling it again closes and reopens the page.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../domain/battle_pass/battle_pass_test_support.h"
#include "../../domain/live_ops_events/live_ops_test_support.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/inventory/inventory_item_presentation_provider.h"
#include "common/scene_management/scene_root.h"
#include "common/views/pooled_reactive_asset_reference_components_manager.h"
#include "engine/ui/label.h"
#include "game/kit/kit_fixture.h"
#include "game/kit/text.h"
#include "game/presentation/battle_pass/battle_pass_level_reward_presenter.h"
#include "game/presentation/battle_pass/battle_pass_lists.h"
#include "game/presentation/battle_pass/battle_pass_scenes.h"

namespace px::presentation::battle_pass {
namespace {

using px::battle_pass::BattlePassController;
using px::battle_pass::BattlePassQuestController;
using px::battle_pass::ResetMode;
using px::battle_pass::testing_support::FedConditionFactory;
using px::battle_pass::testing_support::Ints;
using px::battle_pass::testing_support::Quest;
using px::battle_pass::testing_support::SamplePass;
using px::quests::QuestState;

// Records every burst.
class RecordingFlyingIcons final : public flying_icons::IFlyingIconsController {
public:
    using IFlyingIconsController::Show;
    void Show(Vec2, const std::string& key, int32_t amount, const flying_icons::FlyingIcon&) override {
        bursts.push_back(key + " " + std::to_string(amount));
    }
    void Show(Vec2, const inventory::InventoryItem& item, const std::optional<std::string>&,
              std::optional<int32_t>) override {
        // Just the type is noted here, whereas the overload above also records the amount.
        bursts.push_back(item.TypeId());
    }
    void AddConsumer(const std::string&, flying_icons::IFlyingIconsConsumer&) override {}
    void RemoveConsumer(const std::string&, flying_icons::IFlyingIconsConsumer&) override {}

    std::vector<std::string> bursts;
};

// Weak pointers do not compare: every value counts as new.
struct NeverSame {
    template <typename T>
    bool operator()(const T&, const T&) const {
        return false;
    }
};

// A pass with a daily and two weekly quests, its page on the canvas.
struct BattlePassPageTest : ::testing::Test, px::testing::KitFixture {
    BattlePassPageTest() {
        canvas.Add<scene_management::SceneRoot>();
        assets.flyingIcons->SetValue(icons);
        assets.rewardsPopUp->SetValue(popUp);
        assets.pooledViews->SetValue(std::make_shared<views::PooledReactiveAssetReferenceComponentsManager>());
        inventory::InventoryItemPresentationConfig::Builder builder;
        std::vector<inventory::InventoryItemPresentationConfig> looks;
        // The id doubles as singular and plural name, so a reward of 20 gems reads "20 gems" in
        // the text checks.
        for (const char* id : {"gems", "coins", "shards"})
            looks.push_back(builder.SetTypeId(id).SetSingular(id).SetPlural(id).Build());
        assets.presentationProvider->SetValue(std::make_shared<inventory::InventoryItemPresentationProvider>(looks));
        // Comes last, so the page finds its slots filled while it is being built.
        BuildBattlePassPage(canvas, assets);
    }
    // Open initializes the quests, and they are disposed here while the members they were made
    // with are still alive.
    ~BattlePassPageTest() override {
        for (const auto& quest : quests) quest->Dispose();
    }

    // Makes the quests day, week and week2 in that order, so factory.made[0] to [2] are their
    // conditions. Meant for one call a test, since a second would append further quests and
    // conditions.
    std::shared_ptr<BattlePassController> Open(px::battle_pass::BattlePassConfig config, int32_t progress = 0) {
        // The pass takes the quests in its constructor and the quests need the pass, so they get
        // this property first and the pass is set into it later. The weak pointer keeps the two
        // from owning each other in a circle.
        late = std::make_shared<rx::Property<std::weak_ptr<px::battle_pass::IBattlePassController>, NeverSame>>();
        std::vector<std::shared_ptr<px::battle_pass::IBattlePassQuestController>> list;
        for (const auto& quest : {Quest("day", ResetMode::Daily, 10), Quest("week", ResetMode::Weekly, 10, 70),
                                  Quest("week2", ResetMode::Weekly, 10)}) {
            auto made = std::make_shared<BattlePassQuestController>(
                quest, late, QuestState::Fulfillable,
                factory.Create(std::make_shared<px::battle_pass::BattlePassQuestConditionConfig>(quest.condition),
                               BigDouble()));
            made->Initialize();
            quests.push_back(made);
            list.push_back(made);
        }
        auto pass = std::make_shared<BattlePassController>(
            std::move(config), inventory, std::vector<px::battle_pass::ClaimedItem>(), std::vector<int32_t>(), progress,
            0, assets.battlePass, list);
        // The quests have to know their pass before it is enabled and the page starts to show
        // them.
        late->Set(pass);
        pass->OnEventEnable();
        Step();
        Step();
        return pass;
    }
    scene::Node& FirstRow() { return *canvas.FindDescendant("LevelRow"); }
    // Tab 0 holds the level rewards, 1 the daily quests and 2 the weekly ones.
    int SelectedTab() { return canvas.FindDescendant("BattlePassTabs")->Get<kit::TabStrip>()->Selected().Value(); }

    live_ops_events::testing_support::LiveOpsRuntime runtime;
    BattlePassAssets assets;
    std::shared_ptr<RecordingFlyingIcons> icons = std::make_shared<RecordingFlyingIcons>();
    std::shared_ptr<live_ops_events::testing_support::HeldRewardsPopUp> popUp =
        std::make_shared<live_ops_events::testing_support::HeldRewardsPopUp>();
    std::shared_ptr<inventory::InventoryItemCollection> inventory =
        std::make_shared<inventory::InventoryItemCollection>();
    FedConditionFactory factory;
    std::shared_ptr<rx::Property<std::weak_ptr<px::battle_pass::IBattlePassController>, NeverSame>> late;
    std::vector<std::shared_ptr<BattlePassQuestController>> quests;
};

TEST_F(BattlePassPageTest, PooledRowsShowExactlyTheirLevelsRewards) {
    // Levels 2 and 3 pay two items on the second track, level 1 one.
    auto config = SamplePass();
    config.tracks[1].rewardsPerLevel[2] = Ints({{"gems", 20}, {"coins", 3}});
    config.tracks[1].rewardsPerLevel[3] = Ints({{"gems", 30}, {"coins", 4}});
    const auto pass = Open(config);
    // Shown again, the rows come back from the pool, each perhaps for another level than before.
    for (int shown = 0; shown < 3; ++shown) {
        scene::Node& rows = *canvas.FindDescendant("LevelListContent");
        ASSERT_EQ(rows.ChildCount(), 3U);
        for (size_t level = 1; level <= 3; ++level) {
            // Reward1 is the second item cell of the row, counted from 0. A row that last served
            // level 2 or 3 would leave it visible on level 1 if filling a row did not also switch
            // off spare cells.
            scene::Node& second = *rows.Child(level - 1).FindDescendant("Track1")->FindDescendant("Reward1");
            EXPECT_EQ(second.ActiveInHierarchy(), level > 1) << "level " << level;
        }
        // An empty slot takes the rows down, and setting the same pass again fills the list anew.
        assets.battlePass->SetValue(nullptr);
        Step();
        assets.battlePass->SetValue(pass);
        Step();
    }
}

TEST_F(BattlePassPageTest, TheHeaderShowsTheNextLevelsFreeRewardUntilEveryLevelIsReached) {
    auto config = SamplePass();
    config.tracks[0].rewardsPerLevel[3] = Ints({{"coins", 7}, {"gems", 9}});
    // The levels are reached at 100, 250 and 500, so with 180 the next one is level 2.
    const auto pass = Open(config, 180);
    auto reward = [this] { return canvas.FindDescendant("NextReward")->FindDescendant("Amount")->Get<ui::Label>(); };
    EXPECT_EQ(reward()->PlainText(), "\u00A02") << "level 2 pays 2 gems on the first track";
    // 180 + 100 = 280 passes 250 and makes level 3 the next. Another 300 gives 580, beyond the
    // last level at 500.
    pass->AddProgress(100);
    Step();
    EXPECT_EQ(reward()->PlainText(), "\u00A07") << "only the first item of level 3";
    pass->AddProgress(300);
    Step();
    EXPECT_EQ(reward()->PlainText(), "") << "past the last level there is no next reward";
}

TEST_F(BattlePassPageTest, ALevelRewardShowsTheFirstItemOfItsTrackAtItsLevelAndNothingForLevelsItLacks) {
    const auto pass = Open(SamplePass());
    ui::Label& label = kit::Text(canvas, {.name = "Reward"});
    auto& view = label.GetNode().Add<BattlePassLevelRewardPresenter>(
        {.battlePass = assets.battlePass,
         .rewardPresenter = {.presentationProvider = assets.presentationProvider,
                             .texts = {{.format = "{amount} {name}",
                                        .textView = scene::Ref(label.GetNode().Add<ui_kit::TextView>({}))}}},
         .trackIndex = 1});
    Step();
    struct Case {
        int32_t level;
        const char* shown;
    };
    // Levels with and without a reward alternate after the first two, so text left over from the
    // level before would be noticed. Levels 0 and 4 lie just outside the three levels of the pass.
    for (const Case& c : {Case{2, "20 gems"}, Case{3, "30 gems"}, Case{0, ""}, Case{1, "10 gems"}, Case{4, ""}}) {
        // No step follows: the label has to change as soon as the model does.
        view.Model().Set(c.level);
        EXPECT_EQ(label.PlainText(), c.shown) << "level " << c.level;
    }
}

TEST_F(BattlePassPageTest, CollectingAQuestAddsAndFliesItsPointsOnceAndRefillsTheTab) {
    const auto pass = Open(SamplePass());
    // This is the condition of week, which needs 10 and pays 70 points.
    factory.made[1]->Feed(10);
    Step();
    EXPECT_EQ(SelectedTab(), 0) << "no tab is chosen again while the page is open";
    TapOn("Tab2");
    Step();
    EXPECT_TRUE(IsSeen("Collect"));
    TapOn("Collect");
    Step();
    EXPECT_EQ(pass->Progress().Value(), 70);
    EXPECT_EQ(icons->bursts, (std::vector<std::string>{"battle_pass_points 70"}));
    EXPECT_FALSE(IsSeen("Collect"));
    // The alert goes out because week is collected and week2, the other weekly quest, has had no
    // progress.
    EXPECT_FALSE(
        canvas.FindDescendant("BattlePassTabs")->FindDescendant("Tab2")->FindDescendant("Alert")->ActiveInHierarchy());
}

TEST_F(BattlePassPageTest, OpensOnAQuestTabOnlyWhenNoRewardWaits) {
    const auto pass = Open(SamplePass(), 0);
    EXPECT_EQ(SelectedTab(), 0);
    // The tab is chosen when the page opens, so a change in what waits shows up after a reopening
    // and not before.
    auto reopen = [&] {
        assets.battlePass->SetValue(nullptr);
        Step();
        assets.battlePass->SetValue(pass);
        Step();
    };
    // week2 is done while the daily quest is not, so the weekly tab is the one with something to
    // collect.
    factory.made[2]->Feed(10);
    reopen();
    EXPECT_EQ(SelectedTab(), 2) << "only a weekly quest to collect";
    factory.made[0]->Feed(10);
    reopen();
    EXPECT_EQ(SelectedTab(), 1) << "the daily tab before the weekly one";
    pass->AddProgress(100);
    reopen();
    EXPECT_EQ(SelectedTab(), 0) << "a claimable level comes first";
}

TEST_F(BattlePassPageTest, ClaimAllTakesEveryOpenRewardAndListsItOnce) {
    auto config = SamplePass();
    // Replaces the 30 gems of level 3 with a stack whose amount is a BigDouble, so the list has to
    // cope with two kinds of amount side by side.
    config.tracks[1].rewardsPerLevel[3] =
        inventory::SerializableInventoryItemCollection({}, {}, {}, {{"shards", BigDouble(7)}});
    // 930 is 430 past the last level at 500. A repeat takes 200, so two are complete and 30 points
    // are left over.
    const auto pass = Open(config, 930);
    TapOn("ClaimAll");
    Step();
    EXPECT_EQ(pass->RepeatableRewardsClaimedCount().Value(), 2);
    // Three levels on two tracks make six; the repeats are counted separately and not listed here.
    EXPECT_EQ(pass->ClaimedItems().Count(), 6U);
    ASSERT_EQ(popUp->Rewards().size(), 3U);
    // Gems: 1 + 2 + 3 on track 0 and 10 + 20 on track 1; then the coins of the two repeats; the shards last.
    EXPECT_EQ(popUp->Rewards()[0].Id(), "coins");
    EXPECT_EQ(popUp->Rewards()[0].AsStack<int32_t>()->Amount(), 10);
    EXPECT_EQ(popUp->Rewards()[1].AsStack<int32_t>()->Amount(), 36);
    EXPECT_EQ(popUp->Rewards()[2].Id(), "shards");
    // Closed first, so that an open pop-up after the next tap could come from that tap alone.
    popUp->ClosePopUp();
    TapOn("ClaimAll");
    EXPECT_FALSE(popUp->IsPopUpOpen().Value()) << "nothing left to claim";
}

TEST(BattlePassListsTest, AGroupShowsItsFirstOpenQuestAndQuestsSortByStateCompletionAndOrder) {
    FedConditionFactory factory;
    auto late = std::make_shared<rx::Property<std::weak_ptr<px::battle_pass::IBattlePassController>, NeverSame>>();
    std::vector<std::shared_ptr<BattlePassQuestController>> owned;
    // The state is given directly and done is the progress of a condition that needs 10, so the
    // two can be combined freely. The quests are not initialized and late stays empty, as listing
    // them needs no pass.
    auto make = [&](std::string id, std::string group, int32_t order, double done, QuestState state) {
        auto config = Quest(std::move(id), ResetMode::Daily, 10, 40, std::move(group));
        config.showOrder = order;
        auto condition = factory.Create(
            std::make_shared<px::battle_pass::BattlePassQuestConditionConfig>(config.condition), BigDouble(done));
        auto quest = std::make_shared<BattlePassQuestController>(config, late, state, condition);
        owned.push_back(quest);
        return std::shared_ptr<px::battle_pass::IBattlePassQuestController>(quest);
    };
    auto ids = [](const std::vector<QuestPtr>& quests) {
        std::string text;
        for (const auto& quest : quests) text += quest->Id();
        return text;
    };
    using enum QuestState;
    // The first quest not yet collected stands for its group. When all are collected the last one
    // stays, hence C.
    const std::vector<std::pair<std::vector<QuestState>, std::string>> groups = {
        {{Collected, Fulfillable, Fulfillable}, "B"},
        {{Collected, Collected, Collected}, "C"},
        {{Fulfillable, Fulfillable, Fulfillable}, "A"}};
    for (const auto& [states, shown] : groups) {
        std::vector<QuestPtr> group = {make("A", "g", 0, 0, states[0]), make("B", "g", 0, 0, states[1]),
                                       make("C", "g", 0, 0, states[2])};
        EXPECT_EQ(ids(ListedQuests(group)), shown);
    }
    // Without a group each quest is listed by itself. P is first as collectible and T last as
    // collected; between them Q leads with 9 of 10 done. S and R are level at 5, and the higher
    // showOrder, 9 against 5, puts S first.
    const std::vector<QuestPtr> loose = {make("T", "", 0, 0, Collected), make("R", "", 5, 5, Fulfillable),
                                         make("Q", "", 0, 9, Fulfillable), make("S", "", 9, 5, Fulfillable),
                                         make("P", "", 0, 1, Collectible)};
    EXPECT_EQ(ids(ListedQuests(loose)), "PQSRT");
}

TEST(BattlePassListsTest, BarsStayWithinTheirEndsAndSurviveAZeroStep) {
    const auto config = SamplePass();
    // A level's bar runs from the level before it to its own mark: (175 - 100) / (250 - 100) =
    // 0.5. At 250 it is exactly full.
    EXPECT_FLOAT_EQ(LevelFill(config, 175, 2), 0.5F);
    EXPECT_FLOAT_EQ(LevelFill(config, 250, 2), 1);
    // 260 is 10 past level 2 on a stretch of 500 - 250 = 250, which gives 0.04.
    const NextLevelProgress next = NextLevelFor(config, 260);
    EXPECT_EQ(next.nextLevel, 3);
    EXPECT_EQ(next.required, 500);
    EXPECT_NEAR(next.fill, 0.04F, 1e-6);
    EXPECT_TRUE(NextLevelFor(config, 500).max);
    // The page counts from the last level reached: 180 - 100 = 80 out of 150.
    const PageProgress page = PageProgressFor(config, 180);
    EXPECT_EQ(page.nextLevel, 2);
    EXPECT_EQ(page.current, 80);
    EXPECT_EQ(page.span, 150);
    // Past the last level the bar starts over every 200 points: 830 - 500 = 330, less one full
    // repeat leaves 130, and 130 / 200 = 0.65.
    const PageProgress past = PageProgressFor(config, 830);
    EXPECT_TRUE(past.allReached);
    EXPECT_EQ(past.current, 130);
    EXPECT_NEAR(past.fill, 0.65F, 1e-6);
    // Repeats are counted from 0, so index 1 is the second, running from 700 to 900. With 400 the
    // last level is not reached yet, and the first repeat stays at 0.
    EXPECT_NEAR(RepeatableFill(config, 830, 1, false), 0.65F, 1e-6);
    EXPECT_EQ(RepeatableFill(config, 400, 0, false), 0);

    // A repeat of 0 points would mean dividing by zero, so the fill has to stay at 0 however large
    // the progress is.
    const auto stepless = SamplePass(0);
    EXPECT_EQ(PageProgressFor(stepless, 900).fill, 0);
    EXPECT_EQ(RepeatableFill(stepless, 900, 0, false), 0);
    auto flat = SamplePass();
    // With equal marks a level has no stretch to fill, and a level that is already reached counts
    // as full.
    flat.requiredProgressPerLevel = {0, 0, 0, 0};
    EXPECT_EQ(LevelFill(flat, 0, 2), 1);
}

}  // namespace
}  // namespace px::presentation::battle_pass
