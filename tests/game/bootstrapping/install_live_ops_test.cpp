/*
 * Installs a board, a shop and the daily login rewards into a container and plays them through
 * simulated restarts. Start() throws away the container of the last run and fills a new one, while
 * the save data, the inventory, the pop-up and the simulated time belong to the fixture and
 * outlast it. Whatever a new controller knows of an earlier run has therefore come through that
 * shared state.
 */
#include "game/bootstrapping/install_live_ops.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../domain/live_ops_events/live_ops_test_support.h"
#include "common/ads/ads_test_support.h"
#include "common/dependency_injection/bootstrapping_container.h"
#include "common/inventory/inventory_item_collection.h"
#include "game/domain/daily_login_rewards/daily_login_rewards_controller.h"
#include "game/domain/live_ops_events/live_ops_event_local_config.h"
#include "game/domain/lucky_draw/lucky_draw_controller.h"
#include "game/domain/random_shop/random_shop_controller.h"

namespace px::game {
namespace {

using dependency_injection::BindingKey;
using dependency_injection::BootstrappingContainer;
using live_ops_events::testing_support::Held;
using live_ops_events::testing_support::HeldRewardsPopUp;
using live_ops_events::testing_support::Ints;
using live_ops_events::testing_support::LiveOpsRuntime;

constexpr int64_t Hour = 3600;

// A board and a shop whose windows last one hour of every day, and the login rewards, installed over one save
// into a container per run of the game.
class InstallLiveOpsTest : public testing::Test {
protected:
    // start_ is computed from runtime_, so runtime_ has to stay declared before it: members are
    // initialised in the order of their declaration, not of this list.
    InstallLiveOpsTest() : start_(runtime_.UnixSeconds() - 60) {
        save_.CreateIfNull(runtime_.timeProvider->GetNowUtc());
    }
    ~InstallLiveOpsTest() override { Quit(); }

    // Doubles as the restart: Quit() ends the earlier run first, if there was one. The
    // configurations and services are bound before the two installers run, and the bound objects
    // are initialised last.
    void Start() {
        Quit();
        container_ = BootstrappingContainer::Create();
        auto schedules = std::make_shared<live_ops_events::LiveOpsEventLocalConfigs>();
        for (const char* id : {"draw", "market"}) {
            // One hour open and 23 hours of waiting make a cycle of 24 hours. Cycle 0 is open from
            // start_ to start_ + 3600, and the next window opens at start_ + 86400.
            schedules->push_back({.id = id,
                                  .startTimeTimestampUTCSeconds = start_,
                                  .endTimeTimestampUTCSeconds = start_ + Hour,
                                  .restartWhenOver = true,
                                  .restartWaitTimeSeconds = 23 * Hour});
        }
        container_->Bind<live_ops_events::LiveOpsEventLocalConfigs>(schedules);
        auto boards = std::make_shared<lucky_draw::LuckyDrawConfigCollection>();
        // Equal weights leave the drawn slot to chance, so the test counts spins and claimed slots
        // and does not look at the gems.
        boards->push_back(
            {.id = "draw",
             .items = {{.rewards = Ints({{"gems", 1}}), .weight = 1}, {.rewards = Ints({{"gems", 2}}), .weight = 1}},
             .costPerSpin = {Ints({{"hard-currency", 1}})}});
        container_->Bind<lucky_draw::LuckyDrawConfigCollection>(boards);
        auto shops = std::make_shared<std::vector<random_shop::RandomShopConfig>>();
        // With a single item to choose from and one place to fill, the draw can only give "gift",
        // which lets the test ask for it by name.
        shops->push_back({.id = "market",
                          .itemAmount = 1,
                          .items = {{.id = "gift", .isFree = true, .purchasableAmount = 1, .weight = 1}}});
        container_->Bind<std::vector<random_shop::RandomShopConfig>>(shops);
        auto week = std::make_shared<daily_login_rewards::DailyLoginRewardsConfig>();
        // Day n pays n coins, so the amount held tells which day was claimed.
        for (int32_t day = 1; day <= 7; ++day) week->rewards.push_back(Ints({{"coins", day}}));
        container_->Bind<daily_login_rewards::DailyLoginRewardsConfig>(week);
        container_->Bind<time_provider::ITimeProvider>(runtime_.timeProvider);
        container_->Bind<inventory::IInventoryItemCollection>(inventory_);
        container_->Bind<inventory::IRewardsPopUpController>(popUp_);
        container_->Bind<ads::IRewardedAd>(std::make_shared<ads::testing::ScriptedRewardedAd>(),
                                           BindingKey("RandomShopReroll"));

        InstallLiveOps(*container_, save_);
        InstallDailyLoginRewards(*container_, save_);
        container_->InitializeBoundObjects();
    }
    // Disposes the bound objects while their bindings still exist, then clears and drops the
    // container. Without a container it does nothing, so Start() and the destructor can call it at
    // any point.
    void Quit() {
        if (!container_) return;
        container_->DisposeBoundObjects();
        container_->Clear();
        container_.reset();
    }
    std::shared_ptr<lucky_draw::ILuckyDrawController> Board() const {
        return container_->Get<lucky_draw::ILuckyDrawController>(BindingKey("draw"));
    }
    std::shared_ptr<live_ops_events::ILiveOpsEventActiveController> Schedule(const char* id) const {
        return container_->Get<live_ops_events::ILiveOpsEventActiveController>(BindingKey(id));
    }
    std::shared_ptr<daily_login_rewards::IDailyLoginRewardsController> Login() const {
        return container_->Get<daily_login_rewards::IDailyLoginRewardsController>();
    }

    LiveOpsRuntime runtime_;
    // The windows open a minute before the first start.
    int64_t start_;
    game_save::GameSaveData save_;
    std::shared_ptr<inventory::InventoryItemCollection> inventory_ =
        std::make_shared<inventory::InventoryItemCollection>();
    std::shared_ptr<HeldRewardsPopUp> popUp_ = std::make_shared<HeldRewardsPopUp>();
    std::shared_ptr<BootstrappingContainer> container_;
};

TEST_F(InstallLiveOpsTest, FeaturesHoldAcrossARestartANightAwayAndTheEndOfACycle) {
    inventory_->Add<int32_t>("hard-currency", 5);
    Start();
    EXPECT_TRUE(Schedule("draw")->IsActive().Value());
    // The callback hands back a finished task, so the spin does not wait for an animation and its
    // result can be read at once.
    ASSERT_TRUE(Board()->TrySpin([](int32_t) { return tasks::Task<>::Completed(); }).Result());
    // The task is kept while the pop-up is closed and a frame runs; the first day's coin is looked
    // for after that.
    auto login = Login()->ClaimReward();
    popUp_->ClosePopUp();
    runtime_.Frame();
    EXPECT_EQ(Held(*inventory_, "coins"), 1);
    // A restart within the window keeps the claim, the offer and the day's login.
    Start();
    EXPECT_EQ(Board()->SpinsSinceEventStart().Value(), 1);
    EXPECT_FALSE(Login()->IsClaimable().Value());
    EXPECT_TRUE(save_.randomShopSaveDataCollection->events.at("market").itemSaveData.Contains("gift"));

    // A night away ends the cycle: the board starts again, the shop draws anew and the next day's login opens.
    Quit();
    runtime_.Away(23 * Hour);
    Start();
    // The first start was at start_ + 60, so 23 hours later the clock is near start_ + 82860: past
    // the first window's end, but before the second opens at start_ + 86400. The cycle index
    // already reads 1 during this wait, and the old claims are gone.
    EXPECT_EQ(save_.liveOpsEventsSaveData->currentRestartCycleIndexByEventId.at("draw"), 1);
    EXPECT_EQ(Board()->SpinsSinceEventStart().Value(), 0);
    EXPECT_TRUE(save_.luckyDrawSaveData->claimedSlotsSinceLastEventStartById.at("draw").empty());
    EXPECT_EQ(save_.randomShopSaveDataCollection->events.at("market").itemSaveData.Count(), 1U);
    EXPECT_TRUE(Login()->IsClaimable().Value());
    EXPECT_EQ(Login()->CurrentRewardIndex().Value(), 1);
    // One more hour leads to about start_ + 86460, a minute into the second window, so the board
    // is active again.
    runtime_.Run(static_cast<double>(Hour));
    EXPECT_TRUE(Schedule("draw")->IsActive().Value());
}

}  // namespace
}  // namespace px::game
