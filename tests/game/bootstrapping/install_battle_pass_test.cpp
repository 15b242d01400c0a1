/*
 * Runs one battle pass through several starts of the game over a single save, to show what the
 * installed objects store in it and pick up again. Each start builds a new container, binds the
 * configs and services, calls InstallBattlePasses and initializes the bound objects; quitting
 * disposes them again. The save, the clock and the inventory belong to the fixture and outlive
 * every container, so whatever a later run knows of an earlier one comes through them. The test
 * then moves the clock while the game is closed, first by a day and then past the end of the pass.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../domain/battle_pass/battle_pass_test_support.h"
#include "../domain/live_ops_events/live_ops_test_support.h"
#include "common/dependency_injection/bootstrapping_container.h"
#include "common/inventory/inventory_item_collection.h"
#include "game/bootstrapping/install_live_ops.h"
#include "game/domain/battle_pass/battle_pass_controller.h"
#include "game/domain/battle_pass/battle_pass_quest_reset_handler.h"
#include "game/domain/live_ops_events/live_ops_event_local_config.h"

namespace px::game {
namespace {

using battle_pass::ClaimedItem;
using battle_pass::ResetMode;
using dependency_injection::BindingKey;
using dependency_injection::BootstrappingContainer;
using live_ops_events::testing_support::LiveOpsRuntime;
using quests::QuestState;

// In seconds, like the event's timestamps: 86400, so the window of 7 * Day is 604800 long.
constexpr int64_t Day = 24 * 3600;

// The sample pass with a pass-long, a daily and a weekly quest, in a window of a week that starts again at once,
// installed over one save into a container per run of the game.
class InstallBattlePassTest : public testing::Test {
protected:
    // The window opened a minute ago, so the pass is already active at the first frame. The parts
    // of the save are created once, here, and not in Start, which would have to keep what earlier
    // runs wrote.
    InstallBattlePassTest() : start_(runtime_.UnixSeconds() - 60) {
        save_.CreateIfNull(runtime_.timeProvider->GetNowUtc());
    }
    ~InstallBattlePassTest() override { Quit(); }

    void Start() {
        Quit();
        // New for each run, so that `made` lists the conditions of this run's quests and no older
        // ones.
        factory_ = std::make_shared<battle_pass::testing_support::FedConditionFactory>();
        container_ = BootstrappingContainer::Create();
        container_->Bind<live_ops_events::LiveOpsEventLocalConfig>(
            std::make_shared<live_ops_events::LiveOpsEventLocalConfig>(
                live_ops_events::LiveOpsEventLocalConfig{.id = "pass",
                                                         .startTimeTimestampUTCSeconds = start_,
                                                         .endTimeTimestampUTCSeconds = start_ + 7 * Day,
                                                         .restartWhenOver = true,
                                                         .restartWaitTimeSeconds = 0}),
            BindingKey("pass"));
        container_->Bind<battle_pass::BattlePassConfigs>(std::make_shared<battle_pass::BattlePassConfigs>(
            battle_pass::BattlePassConfigs{battle_pass::testing_support::SamplePass()}));
        using battle_pass::testing_support::Quest;
        // The order matters: States and CollectAll go by position, with the pass-long quest at 0,
        // the daily at 1 and the weekly at 2.
        container_->Bind<battle_pass::BattlePassQuestConfigs>(
            std::make_shared<battle_pass::BattlePassQuestConfigs>(battle_pass::BattlePassQuestConfigs{
                Quest("long", ResetMode::BattlePass, 10, 300), Quest("day", ResetMode::Daily, 10),
                Quest("week", ResetMode::Weekly, 10)}));
        container_->Bind<quests::IFulfillableConditionFactory>(factory_);
        container_->Bind<time_provider::ITimeProvider>(runtime_.timeProvider);
        container_->Bind<inventory::IInventoryItemCollection>(inventory_);
        InstallBattlePasses(*container_, save_);
        // Comes after every binding and the install, because the objects start working here and
        // need their dependencies by then.
        container_->InitializeBoundObjects();
    }
    // Does nothing when no run is open, so Start, the destructor and a test may each call it
    // without checking. Objects are disposed while the container still holds them, then it is
    // cleared and dropped.
    void Quit() {
        if (!container_) return;
        container_->DisposeBoundObjects();
        container_->Clear();
        container_.reset();
    }
    // Needs an open run, as do States and CollectAll: between Quit and the next Start there is no
    // container to ask.
    std::shared_ptr<battle_pass::IBattlePassController> Pass() const {
        return container_->Get<battle_pass::IBattlePassController>(BindingKey("pass"));
    }
    std::vector<QuestState> States() const {
        std::vector<QuestState> states;
        for (const auto& quest : Pass()->Quests()) states.push_back(quest->State().Value());
        return states;
    }
    // Feeds and collects every quest.
    void CollectAll() {
        // Pairs condition i with quest i, which holds as long as the factory is asked for
        // conditions in the order of the quests. Each gets 10, the amount the quests are
        // configured with, before its quest is collected.
        for (size_t i = 0; i < factory_->made.size(); ++i) {
            factory_->made[i]->Feed(10);
            Pass()->Quests()[i]->Collect();
        }
    }
    // Reads the save itself, not the controller, so comparing the two shows whether a change was
    // stored. Throws when the pass has no record yet.
    const battle_pass::BattlePassSaveData& Record() const {
        return save_.battlePassSaveDataCollection->items.at("pass");
    }

    // Must stay above start_, which is computed from its clock: members are initialized in the
    // order they are declared.
    LiveOpsRuntime runtime_;
    int64_t start_;
    game_save::GameSaveData save_;
    std::shared_ptr<inventory::InventoryItemCollection> inventory_ =
        std::make_shared<inventory::InventoryItemCollection>();
    std::shared_ptr<battle_pass::testing_support::FedConditionFactory> factory_;
    std::shared_ptr<BootstrappingContainer> container_;
};

constexpr auto Collected = QuestState::Collected;
constexpr auto Fulfillable = QuestState::Fulfillable;

TEST_F(InstallBattlePassTest, HoldsAcrossARestartANightAwayAndTheEndOfTheCycle) {
    Start();
    runtime_.Frame();
    ASSERT_TRUE(
        container_->Get<live_ops_events::ILiveOpsEventActiveController>(BindingKey("pass"))->IsActive().Value());
    // The extra parentheses are needed, as the macro would otherwise split its arguments at the
    // commas inside the braces.
    EXPECT_EQ(Record().unlockedTracks, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(Record().questSaveData.size(), 3U);
    EXPECT_EQ(Record().lastDailyQuestReset, runtime_.timeProvider->GetNow());
    CollectAll();
    EXPECT_EQ(Pass()->Progress().Value(), 380);
    (void)Pass()->ClaimReward(1, 2);
    // 380 from the quests and 320 here make 700. The record still holds 700 after the repeatable
    // reward is claimed, so claiming does not use progress up.
    Pass()->AddProgress(320);
    Pass()->ClaimRepeatableReward();
    EXPECT_EQ(Record().claimedItems, (std::vector<ClaimedItem>{{1, 2}}));
    EXPECT_EQ(Record().progress, 700);

    // A restart keeps everything.
    Start();
    runtime_.Frame();
    EXPECT_EQ(Pass()->Progress().Value(), 700);
    EXPECT_EQ(Pass()->RepeatableRewardsClaimedCount().Value(), 1);
    EXPECT_FALSE(Pass()->GetIsClaimable(1, 2).Value());
    EXPECT_EQ(States(), (std::vector{Collected, Collected, Collected}));

    // A night away brings the daily quest back, and nothing else.
    Quit();
    // A day and a minute into a window of seven days, so the cycle is still the same one.
    runtime_.Away(Day);
    Start();
    runtime_.Frame();
    EXPECT_EQ(States(), (std::vector{Collected, Fulfillable, Collected}));
    EXPECT_EQ(Record().questSaveData.at("day")->state, Fulfillable);
    EXPECT_EQ(Pass()->ClaimedItems().Count(), 1U);

    // Past the end of the cycle the restart is caught up before anything listens: the save must follow it.
    Quit();
    // Now eight days and a minute after the start, a day into the second window. The checks follow
    // Start without a frame in between, so the reset has to be complete once the objects are
    // initialized.
    runtime_.Away(7 * Day);
    Start();
    EXPECT_EQ(Pass()->Progress().Value(), 0);
    EXPECT_EQ(States(), (std::vector{Fulfillable, Fulfillable, Collected}));
    EXPECT_TRUE(Record().claimedItems.empty());
    EXPECT_EQ(Record().progress, 0);
    EXPECT_EQ(Record().repeatableRewardClaimedCount, 0);
    EXPECT_EQ(Record().unlockedTracks, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(Record().questSaveData.at("long")->state, Fulfillable);
    EXPECT_EQ(Record().lastWeeklyQuestReset, runtime_.timeProvider->GetNow());
    // One more start at the same time reads the save again, which shows that the reset was stored
    // and not just made in memory.
    Start();
    EXPECT_TRUE(Pass()->ClaimedItems().Empty());
    EXPECT_EQ(States()[0], Fulfillable);
}

}  // namespace
}  // namespace px::game
