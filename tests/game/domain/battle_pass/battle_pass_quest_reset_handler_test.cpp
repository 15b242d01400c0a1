/*
 * Checks when the quests of a battle pass are reset: daily ones at a new local day, weekly ones on
 * the weekday of their last reset, pass-long ones when the pass restarts. The handler compares the
 * clock with its last reset times once per frame, so moving the clock alone changes nothing until
 * a frame runs. Quests, pass and handler share two slots, one for the active pass and one for its
 * handler. Tests set the clock, start the handler, collect the quests and then move time on.
 */
#include "game/domain/battle_pass/battle_pass_quest_reset_handler.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "battle_pass_test_support.h"
#include "common/inventory/inventory_item_collection.h"

namespace px::battle_pass {
namespace {

using quests::QuestState;
using testing_support::FedCondition;
using testing_support::FedConditionFactory;
using testing_support::Quest;
using testing_support::SamplePass;

// Weak pointers do not compare: every value counts as new.
struct NeverSame {
    template <typename T>
    bool operator()(const T&, const T&) const {
        // Treating equal values as different means that each Set on the property counts as a
        // change.
        return false;
    }
};

// One pass with a pass-long, a daily and a weekly quest, and its handler, on a device clock at UTC+2.
class BattlePassQuestResetHandlerTest : public testing::Test {
protected:
    // Quests need the pass and the pass needs its quests, so the quests first get an empty slot.
    // It is filled once the pass exists, and the quests are initialized after that. The order of
    // the three configs fixes the indices used below: 0 pass-long, 1 daily, 2 weekly.
    BattlePassQuestResetHandlerTest() {
        runtime_.clock.SetLocalOffset(TimeSpan::FromHours(2));
        late_ = std::make_shared<rx::Property<std::weak_ptr<IBattlePassController>, NeverSame>>();
        for (const auto& config : {Quest("long", ResetMode::BattlePass, 10), Quest("day", ResetMode::Daily, 10),
                                   Quest("week", ResetMode::Weekly, 10)}) {
            auto condition =
                factory_.Create(std::make_shared<BattlePassQuestConditionConfig>(config.condition), BigDouble());
            quests_.push_back(
                std::make_shared<BattlePassQuestController>(config, late_, QuestState::Fulfillable, condition));
        }
        pass_ = std::make_shared<BattlePassController>(SamplePass(), inventory_, std::vector<ClaimedItem>(),
                                                       std::vector<int32_t>(), 0, 0, activePass_, quests_);
        late_->Set(pass_);
        for (const auto& quest : quests_) std::dynamic_pointer_cast<BattlePassQuestController>(quest)->Initialize();
    }
    ~BattlePassQuestResetHandlerTest() override {
        // Some tests could end before Start has run, so the handler may be null. It is disposed
        // before the quests it resets.
        if (handler_) handler_->Dispose();
        for (const auto& quest : quests_) std::dynamic_pointer_cast<BattlePassQuestController>(quest)->Dispose();
    }

    // Now is set in local time.
    void At(int year, int month, int day, int hour, int minute = 0, int second = 0) {
        // The clock is set in UTC, so the offset of two hours is taken off: 01:00 local on 4 March
        // is 23:00 UTC on 3 March. Day boundaries in the tests are thus local ones.
        runtime_.clock.SetUtcNow(DateTime::FromCivil(year, month, day, hour, minute, second, 0, DateTimeKind::Utc) -
                                 TimeSpan::FromHours(2));
    }
    // The two times stand for those saved by an earlier session. The pass may have been enabled,
    // fed or restarted before this call, since the handler is created here and not in the
    // constructor.
    void Start(DateTimeOffset lastDaily = {}, DateTimeOffset lastWeekly = {}) {
        handler_ = std::make_shared<BattlePassQuestResetHandler>(lastDaily, lastWeekly, quests_, pass_,
                                                                 runtime_.timeProvider, activePass_, activeHandler_);
        handler_->Initialize();
    }
    // Every quest fed to its goal and collected.
    void CollectAll() {
        // The pass is enabled first, then each quest is fed 10, the goal it was made with. The
        // factory keeps its conditions in creation order, so index i refers to the same quest in
        // both lists.
        pass_->OnEventEnable();
        for (size_t i = 0; i < quests_.size(); ++i) {
            factory_.made[i]->Feed(10);
            quests_[i]->Collect();
        }
    }
    std::vector<QuestState> States() const {
        std::vector<QuestState> states;
        for (const auto& quest : quests_) states.push_back(quest->State().Value());
        return states;
    }

    live_ops_events::testing_support::LiveOpsRuntime runtime_;
    FedConditionFactory factory_;
    std::shared_ptr<rx::Property<std::weak_ptr<IBattlePassController>, NeverSame>> late_;
    std::vector<std::shared_ptr<IBattlePassQuestController>> quests_;
    std::shared_ptr<inventory::InventoryItemCollection> inventory_ =
        std::make_shared<inventory::InventoryItemCollection>();
    std::shared_ptr<BattlePassControllerReactiveAsset> activePass_ =
        std::make_shared<BattlePassControllerReactiveAsset>();
    std::shared_ptr<BattlePassQuestResetHandlerReactiveAsset> activeHandler_ =
        std::make_shared<BattlePassQuestResetHandlerReactiveAsset>();
    std::shared_ptr<BattlePassController> pass_;
    std::shared_ptr<BattlePassQuestResetHandler> handler_;
};

constexpr auto Collected = QuestState::Collected;
constexpr auto Fulfillable = QuestState::Fulfillable;

TEST_F(BattlePassQuestResetHandlerTest, CollectingAddsTheQuestsPointsToItsPass) {
    Start();
    CollectAll();
    // Each collected quest has added its points to the pass, and 120 is the sum for the three.
    EXPECT_EQ(pass_->Progress().Value(), 120);
    EXPECT_EQ(activePass_->Value(), pass_);
    EXPECT_EQ(activeHandler_->Value(), handler_);
}

TEST_F(BattlePassQuestResetHandlerTest, DailyResetsComeAtTheFirstFrameOfEachLocalDay) {
    At(2026, 3, 4, 23, 59);  // a Wednesday
    // The last reset lies on the same local day as the first frame, so nothing is due until
    // midnight.
    const DateTimeOffset lastReset = runtime_.timeProvider->GetNow();
    Start(lastReset, lastReset);
    CollectAll();
    int daily = 0;
    auto counted = handler_->OnDailyQuestReset().Subscribe([&](rx::Unit) { ++daily; });
    At(2026, 3, 4, 23, 59, 30);
    EXPECT_EQ(handler_->GetTimeUntilNextDailyQuestReset(), TimeSpan::FromSeconds(30));
    runtime_.Frame();
    EXPECT_EQ(daily, 0);

    // Three nights away give one reset.
    At(2026, 3, 7, 0, 0, 1);
    // The clock jumps past the midnights of the 5th, 6th and 7th in one frame. Missed days are not
    // made up one by one.
    runtime_.Frame();
    EXPECT_EQ(daily, 1);
    EXPECT_EQ(States(), (std::vector{Collected, Fulfillable, Collected}));
    // The moment of the frame is stored, not the midnight that made the reset due. The next one
    // still comes at midnight, 24 hours less the one second already gone.
    EXPECT_EQ(handler_->LastDailyQuestReset().Value(), runtime_.timeProvider->GetNow());
    EXPECT_EQ(handler_->GetTimeUntilNextDailyQuestReset(), TimeSpan::FromHours(24) - TimeSpan::FromSeconds(1));
}

TEST_F(BattlePassQuestResetHandlerTest, WeeklyResetsFollowTheWeekdayOfTheLastOne) {
    At(2026, 3, 4, 15);  // a Wednesday
    const DateTimeOffset lastReset = runtime_.timeProvider->GetNow();
    Start(lastReset, lastReset);
    CollectAll();
    // Six days have passed, but the next Wednesday starts a minute later. The week is counted in
    // local days, so the reset is due at 00:00 on the 11th and not at 15:00.
    At(2026, 3, 10, 23, 59);  // Tuesday
    runtime_.Frame();
    EXPECT_EQ(States()[2], Collected);
    EXPECT_EQ(handler_->GetTimeUntilNextWeeklyQuestReset(), TimeSpan::FromMinutes(1));
    At(2026, 3, 11, 0, 0, 1);  // Wednesday
    // The reset is overdue but no frame has run yet. The remaining time stops at zero instead of
    // turning negative.
    EXPECT_EQ(handler_->GetTimeUntilNextWeeklyQuestReset(), TimeSpan());
    runtime_.Frame();
    EXPECT_EQ(States()[2], Fulfillable);
    EXPECT_EQ(handler_->GetTimeUntilNextWeeklyQuestReset(), TimeSpan::FromDays(7) - TimeSpan::FromSeconds(1));
}

TEST_F(BattlePassQuestResetHandlerTest, APassRestartResetsThePassLongQuestsAndBothTimes) {
    At(2026, 3, 4, 10);
    const DateTimeOffset now = runtime_.timeProvider->GetNow();
    // 07:00 on the same local day, so neither a daily nor a weekly reset is due by the clock. What
    // changes below comes from the restart.
    const DateTimeOffset earlier(now.Local() - TimeSpan::FromHours(3), now.Offset());
    Start(earlier, earlier);
    CollectAll();
    int daily = 0;
    int weekly = 0;
    auto d = handler_->OnDailyQuestReset().Subscribe([&](rx::Unit) { ++daily; });
    auto w = handler_->OnWeeklyQuestReset().Subscribe([&](rx::Unit) { ++weekly; });
    pass_->OnEventRestarted();
    // The restart reopens the pass-long quest alone. The daily and weekly quests stay collected,
    // although both reset events fire and both times move to now.
    EXPECT_EQ(States(), (std::vector{Fulfillable, Collected, Collected}));
    EXPECT_EQ(quests_[0]->Progress().Value(), BigDouble());
    EXPECT_EQ(handler_->LastDailyQuestReset().Value(), runtime_.timeProvider->GetNow());
    EXPECT_EQ(handler_->LastWeeklyQuestReset().Value(), runtime_.timeProvider->GetNow());
    EXPECT_EQ(daily, 1);
    EXPECT_EQ(weekly, 1);
    EXPECT_EQ(handler_->GetTimeUntilNextDailyQuestReset(), TimeSpan::FromHours(14));
    // From Wednesday 10:00 it is 14 hours to midnight and six more days to the start of the next
    // Wednesday.
    EXPECT_EQ(handler_->GetTimeUntilNextWeeklyQuestReset(), TimeSpan::FromHours(14) + TimeSpan::FromDays(6));
}

TEST_F(BattlePassQuestResetHandlerTest, ARestartBeforeInitializeIsFollowedThere) {
    At(2026, 3, 4, 10);
    const DateTimeOffset now = runtime_.timeProvider->GetNow();
    const DateTimeOffset earlier(now.Local() - TimeSpan::FromHours(3), now.Offset());
    CollectAll();
    // Cycles caught up at start-up reach the pass before its handler listens.
    pass_->OnEventRestarted();
    // Two restarts happen before the handler exists, so it cannot have received their events. On
    // Initialize it must notice them from the pass and bring quests and times to the same state as
    // a restart it had heard.
    pass_->OnEventRestarted();
    Start(earlier, earlier);
    EXPECT_EQ(States(), (std::vector{Fulfillable, Collected, Collected}));
    EXPECT_EQ(handler_->LastDailyQuestReset().Value(), runtime_.timeProvider->GetNow());
    EXPECT_EQ(handler_->LastWeeklyQuestReset().Value(), runtime_.timeProvider->GetNow());
}

TEST_F(BattlePassQuestResetHandlerTest, OnlyTheActivePassesHandlerBecomesActive) {
    Start();
    const auto other = std::make_shared<BattlePassController>(
        SamplePass(), inventory_, std::vector<ClaimedItem>(), std::vector<int32_t>(), 0, 0, activePass_,
        std::vector<std::shared_ptr<IBattlePassQuestController>>());
    // The other pass takes the shared slot for active passes. This handler belongs to a different
    // pass, so it must leave the handler slot empty until its own pass is enabled.
    other->OnEventEnable();
    EXPECT_EQ(activeHandler_->Value(), nullptr);
    pass_->OnEventEnable();
    EXPECT_EQ(activeHandler_->Value(), handler_);
}

}  // namespace
}  // namespace px::battle_pass
