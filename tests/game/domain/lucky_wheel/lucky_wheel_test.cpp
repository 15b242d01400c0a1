/*
 * Spins a lucky wheel that pays with free spins first, then with tickets, or on request with an
 * ad, and checks its counters, its choice of segment and the delivery of what it rolled. The
 * fixture builds wheels over a shared inventory, a scripted ad and a pop-up that stays open until
 * the test closes it. Rolled items reach the inventory only while no pop-up is open, so tests open
 * one to hold them back. The counters can be copied into a save record by a separate controller
 * and are handed to the next wheel through its constructor. A last test checks the byte layout of
 * that record.
 */
#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "../live_ops_events/live_ops_test_support.h"
#include "common/ads/ads_test_support.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/saving/record_codec.h"
#include "game/domain/lucky_wheel/lucky_wheel_controller.h"
#include "game/domain/lucky_wheel/lucky_wheel_save_data_controller.h"

namespace px::lucky_wheel {
namespace {

using inventory::InventoryChange;
using live_ops_events::testing_support::Held;
using live_ops_events::testing_support::HeldRewardsPopUp;
using live_ops_events::testing_support::Ints;
using live_ops_events::testing_support::LiveOpsRuntime;

LuckyWheelConfig Wheel(std::vector<float> weights) {
    // A spin costs 10 tickets, and a cycle allows 1 ad spin and 2 free ones. The segments below
    // all give the same single gem, so they differ in weight alone and the gems held tell how many
    // rolls were delivered.
    LuckyWheelConfig config{.id = "wheel", .costPerSpin = {"tickets", 10}, .adSpinAmount = 1, .freeSpinAmount = 2};
    for (float weight : weights) config.rewards.push_back({.rewardItems = Ints({{"gems", 1}}), .weight = weight});
    return config;
}

class LuckyWheelTest : public testing::Test {
protected:
    // Both counts are spins already used in the cycle, not spins left: passing 1 free spin leaves
    // one of the two. The wheel comes back initialized.
    std::shared_ptr<LuckyWheelController> Make(LuckyWheelConfig config, int32_t adSpins = 0, int32_t freeSpins = 0) {
        auto wheel = std::make_shared<LuckyWheelController>(std::move(config), ad_, nullptr, nullptr, inventory_,
                                                            popUp_, adSpins, freeSpins);
        wheel->Initialize();
        return wheel;
    }

    LiveOpsRuntime runtime_;
    std::shared_ptr<inventory::InventoryItemCollection> inventory_ =
        std::make_shared<inventory::InventoryItemCollection>();
    std::shared_ptr<ads::testing::ScriptedRewardedAd> ad_ = std::make_shared<ads::testing::ScriptedRewardedAd>();
    std::shared_ptr<HeldRewardsPopUp> popUp_ = std::make_shared<HeldRewardsPopUp>();
};

TEST_F(LuckyWheelTest, FreeSpinsComeFirstThenEachSpinIsPaid) {
    // Enough for two paid spins after the two free ones: 25 - 10 - 10 = 5, which is too little for
    // the fifth attempt.
    inventory_->Add<int32_t>("tickets", 25);
    auto wheel = Make(Wheel({1}));
    std::vector<InventoryChange> removed;
    auto removals = inventory_->ObserveRemove().Subscribe([&](const InventoryChange& c) { removed.push_back(c); });
    EXPECT_TRUE(wheel->IsNotificationActive().Value());
    EXPECT_TRUE(wheel->TrySpin());
    EXPECT_TRUE(wheel->TrySpin());
    EXPECT_FALSE(wheel->CanDoFreeSpin().Value());
    // The notification goes out with the last free spin, although the tickets could still pay for
    // more.
    EXPECT_FALSE(wheel->IsNotificationActive().Value());
    EXPECT_TRUE(wheel->TrySpin());
    EXPECT_TRUE(wheel->TrySpin());
    EXPECT_FALSE(wheel->TrySpin());
    EXPECT_EQ(Held(*inventory_, "tickets"), 5);
    // Four spins succeeded but two removals were seen, so a free spin takes nothing from the
    // inventory.
    ASSERT_EQ(removed.size(), 2U);
    EXPECT_EQ(removed[0].tag, "lucky_wheel");
    wheel->Dispose();
}

TEST_F(LuckyWheelTest, PicksTheFirstSegmentWhoseRunningSumReachesTheRoll) {
    auto wheel = Make(Wheel({1, 0, 3}));
    // The roll is on the scale of the summed weights, here 0 to 4, not a fraction. The running
    // sums are 1, 1 and 4: a roll of 1 already reaches segment 0, and 1.01 passes both sums of 1
    // and ends in segment 2.
    EXPECT_EQ(wheel->PickSegment(0), 0);
    EXPECT_EQ(wheel->PickSegment(1), 0);
    EXPECT_EQ(wheel->PickSegment(1.01F), 2);
    EXPECT_EQ(wheel->PickSegment(4), 2);
    auto empty = Make(Wheel({}));
    EXPECT_THROW(empty->TrySpin(), std::logic_error);
    // The free spin was counted before the choice of a segment failed, and it isn't given back.
    EXPECT_EQ(empty->FreeSpinCount().Value(), 1);
}

TEST_F(LuckyWheelTest, RolledItemsWaitForAPopUpToClose) {
    auto wheel = Make(Wheel({1}));
    // Opened before the spins, so that their items find a pop-up in the way. The spins still
    // succeed; just the delivery waits.
    tasks::Task<> shown = popUp_->Show({}, "");
    ASSERT_TRUE(wheel->TrySpin());
    ASSERT_TRUE(wheel->TrySpin());
    EXPECT_EQ(Held(*inventory_, "gems"), 0);
    int additions = 0;
    auto adds = inventory_->ObserveAdd().Subscribe([&](const InventoryChange& c) {
        ++additions;
        EXPECT_EQ(c.tag, "lucky_wheel");
    });
    popUp_->ClosePopUp();
    EXPECT_EQ(Held(*inventory_, "gems"), 2);
    // Two rolls arrive as two additions and aren't merged into one, even when they were held back
    // together.
    EXPECT_EQ(additions, 2);
    wheel->Dispose();
}

TEST_F(LuckyWheelTest, AdSpinsAreLimitedPerCycle) {
    LuckyWheelConfig noAds = Wheel({1});
    noAds.adSpinAmount = 0;
    auto wheel = Make(noAds);
    EXPECT_FALSE(wheel->TrySpinWithAd().Result());
    // A limit of 0 refuses before any ad is shown, so the player never watches one for nothing.
    EXPECT_EQ(ad_->shows, 0);

    auto withAds = Make(Wheel({1}));
    EXPECT_TRUE(withAds->TrySpinWithAd().Result());
    EXPECT_FALSE(withAds->CanWatchAd().Value());
    EXPECT_FALSE(withAds->TrySpinWithAd().Result());
    // The second attempt was turned down without showing an ad.
    EXPECT_EQ(ad_->shows, 1);
    wheel->Dispose();
    withAds->Dispose();
}

// The counters survive a restart of the game and return to 0 with the cycle; held items are kept.
TEST_F(LuckyWheelTest, CountersHoldAcrossARestartAndResetWithTheCycle) {
    auto saved = std::make_shared<LuckyWheelSaveData>();
    {
        // The first session lives in this block; the record and the inventory outlast it.
        auto wheel = Make(Wheel({1}));
        LuckyWheelSaveDataController mirror(saved, {wheel});
        mirror.Initialize();
        ASSERT_TRUE(wheel->TrySpin());
        EXPECT_EQ(saved->freeSpinCountById.at("wheel"), 1);
        mirror.Dispose();
        wheel->Dispose();
    }
    // Both ids must be in the record for at to succeed. The ad count is there although no ad was
    // watched.
    auto wheel = Make(Wheel({1}), saved->adSpinCountById.at("wheel"), saved->freeSpinCountById.at("wheel"));
    LuckyWheelSaveDataController mirror(saved, {wheel});
    mirror.Initialize();
    // Keeps the next roll waiting, so that the cycle restarts while an item is still undelivered.
    tasks::Task<> shown = popUp_->Show({}, "");
    ASSERT_TRUE(wheel->TrySpin());
    EXPECT_FALSE(wheel->CanDoFreeSpin().Value());
    wheel->OnEventRestarted();
    EXPECT_EQ(saved->freeSpinCountById.at("wheel"), 0);
    EXPECT_TRUE(wheel->CanDoFreeSpin().Value());
    popUp_->ClosePopUp();
    // One gem from the first session and one that was held back across the restart of the cycle.
    EXPECT_EQ(Held(*inventory_, "gems"), 2);
    mirror.Dispose();
    wheel->Dispose();
}

// The record keeps an empty first slot: written with length 0, and skipped by its length when it holds something.
TEST(LuckyWheelSaveDataTest, TheFirstSlotIsWrittenEmptyAndSkippedWhenRead) {
    LuckyWheelSaveData record;
    record.adSpinCountById["wheel"] = 1;
    record.freeSpinCountById["wheel"] = 2;
    saving::Bytes bytes = saving::Encode(record);
    // The layout is one byte for the number of slots, then one length byte for each of the three,
    // so the contents start at index 4.
    ASSERT_GT(bytes.size(), 4U);
    EXPECT_EQ(bytes[0], 3) << "three member slots";
    EXPECT_EQ(bytes[1], 0) << "the first is empty";
    // Gives the empty slot a length of 2 and puts two bytes where its contents would be. Decoding
    // must step over them by length alone and still find both maps behind them.
    bytes[1] = 2;
    const uint8_t filler[] = {0xAA, 0xBB};
    bytes.insert(bytes.begin() + 4, std::begin(filler), std::end(filler));
    EXPECT_EQ(saving::Decode<LuckyWheelSaveData>(bytes), record);
}

}  // namespace
}  // namespace px::lucky_wheel
