/*
 * Spins a lucky draw board against a real inventory and checks what is paid, which slot is drawn,
 * and when claims are announced, cleared and saved. The fixture builds boards over one shared
 * inventory and one shared start flag, runs a spin to its result in a single call, and records
 * removals from the inventory so that a test can read the prices that were really paid. Slots
 * claimed in an earlier session enter a board through its constructor. From then on a save data
 * controller copies the board's claims into the record, and it has to be initialized before it
 * does so.
 */
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../live_ops_events/live_ops_test_support.h"
#include "common/inventory/inventory_item_collection.h"
#include "game/domain/lucky_draw/lucky_draw_controller.h"
#include "game/domain/lucky_draw/lucky_draw_save_data_controller.h"

namespace px::lucky_draw {
namespace {

using inventory::InventoryChange;
using inventory::StackableInventoryItem;
using live_ops_events::testing_support::Held;
using live_ops_events::testing_support::Ints;
using live_ops_events::testing_support::LiveOpsRuntime;

LuckyDrawItemConfig Slot(float weight, int32_t gems) {
    return {.rewards = Ints({{"gems", gems}}), .weight = weight, .itemRarity = Rarity::Epic};
}

// Prices of 1, 2 and then 3 tickets; a slot's reward is 10 × its index + 10 gems.
LuckyDrawConfig Board(std::vector<float> weights) {
    LuckyDrawConfig config{.id = "draw", .title = "Lucky draw", .mainRewardItemId = "gems"};
    for (size_t slot = 0; slot < weights.size(); ++slot) {
        config.items.push_back(Slot(weights[slot], 10 * static_cast<int32_t>(slot) + 10));
    }
    // Spins past the end of this list pay its last entry again, so a fourth spin in a cycle costs
    // 3 tickets, the same as the third.
    config.costPerSpin = {Ints({{"ticket", 1}}), Ints({{"ticket", 2}}), Ints({{"ticket", 3}})};
    return config;
}

class LuckyDrawTest : public testing::Test {
protected:
    // The saved list holds indices of slots already claimed in the running cycle; it sets both
    // which slots are left and which price comes next. Boards made in one test share the
    // inventory, so they spend the same tickets.
    std::shared_ptr<LuckyDrawController> Make(LuckyDrawConfig config, std::vector<int32_t> saved = {}) {
        return std::make_shared<LuckyDrawController>(std::move(config), nullptr, saved, inventory_, startable_,
                                                     nullptr);
    }
    // The animation callback returns a completed task, so the spin has nothing to wait for and its
    // result can be read at once. Pass a vector to learn which slots were handed to the animation,
    // in spin order.
    bool Spin(LuckyDrawController& board, std::vector<int32_t>* animated = nullptr) {
        return board
            .TrySpin([animated](int32_t slot) {
                if (animated) animated->push_back(slot);
                return tasks::Task<>::Completed();
            })
            .Result();
    }

    // Declared first, so it is built before the members below and destroyed after them.
    LiveOpsRuntime runtime_;
    std::shared_ptr<inventory::InventoryItemCollection> inventory_ =
        std::make_shared<inventory::InventoryItemCollection>();
    std::shared_ptr<rx::Property<bool>> startable_ = std::make_shared<rx::Property<bool>>(true);
    // Has to stand above the subscription that writes to it: members are built in order and
    // destroyed in reverse, so the vector exists for as long as the subscription does.
    std::vector<InventoryChange> removed_;
    rx::Subscription removals_ =
        inventory_->ObserveRemove().Subscribe([this](const InventoryChange& change) { removed_.push_back(change); });
};

TEST_F(LuckyDrawTest, PricesRiseWithinACycleAndStartAgainAfterARestart) {
    // More than the five spins cost (1 + 2 + 3 + 3 + 1 = 10), so no spin here can fail for lack of
    // tickets.
    inventory_->Add<int32_t>("ticket", 20);
    auto board = Make(Board({1, 1, 1, 1, 1}));
    std::vector<int32_t> animated;
    for (int spin = 0; spin < 4; ++spin) ASSERT_TRUE(Spin(*board, &animated));
    // A new cycle empties the claims and takes the price back to the first entry, which is why the
    // last payment below is 1 and not 3.
    board->OnEventRestarted();
    ASSERT_TRUE(Spin(*board));

    std::vector<int32_t> paid;
    for (const InventoryChange& change : removed_) {
        EXPECT_EQ(change.tag, "draw");
        paid.push_back(change.item.AsStack<int32_t>()->Amount());
    }
    EXPECT_EQ(paid, (std::vector<int32_t>{1, 2, 3, 3, 1}));
    // Four distinct slots in the first cycle; one claim in the next.
    EXPECT_EQ(board->ClaimedSlots().Count(), 1U);
    ASSERT_EQ(animated.size(), 4U);
    // Sorting puts equal slots side by side, so finding no equal neighbours proves that no slot
    // was drawn twice.
    std::ranges::sort(animated);
    EXPECT_EQ(std::ranges::adjacent_find(animated), animated.end());
}

TEST_F(LuckyDrawTest, ASpinThatCannotBePaidOrDrawnChangesNothing) {
    auto board = Make(Board({1, 1}));
    // The inventory is still empty, so even the first price of 1 ticket can't be met.
    EXPECT_FALSE(Spin(*board));
    EXPECT_EQ(board->SpinsSinceEventStart().Value(), 0);

    inventory_->Add<int32_t>("ticket", 10);
    // Tickets are now plentiful, which leaves the draw itself as the reason to refuse: first no
    // slot has any weight, then every slot is already claimed.
    auto empty = Make(Board({0, 0}));
    EXPECT_FALSE(Spin(*empty));
    auto complete = Make(Board({1, 1}), {0, 1});
    EXPECT_FALSE(Spin(*complete));
    // The full 10 tickets show that a board with nothing to draw refuses before it takes the
    // payment.
    EXPECT_EQ(Held(*inventory_, "ticket"), 10);
    EXPECT_TRUE(removed_.empty());
}

TEST_F(LuckyDrawTest, OnlyThePricesFirstItemIsPaid) {
    inventory_->Add<int32_t>("ticket", 5);
    inventory_->Add<int32_t>("gems", 5);
    LuckyDrawConfig config = Board({1, 1});
    config.costPerSpin = {Ints({{"ticket", 2}, {"gems", 3}})};
    auto board = Make(config);
    ASSERT_TRUE(Spin(*board));
    EXPECT_EQ(Held(*inventory_, "ticket"), 3);
    // Either slot may be drawn, so the gems end at 5 + 10 or 5 + 20 and are checked against a
    // lower bound, while the tickets are exact: 5 - 2 = 3.
    EXPECT_GE(Held(*inventory_, "gems"), 5) << "the gems are the slot's reward, never the price";
}

TEST_F(LuckyDrawTest, ChoosesByWeightAmongUnclaimedSlots) {
    // The roll is a fraction of the open weight, here 4. A roll of 0.24 gives 0.96, inside slot
    // 0's share of 1; 0.26 gives 1.04, which passes slot 1, as it has no width, and lands in slot
    // 2.
    auto board = Make(Board({1, 0, 3}));
    EXPECT_EQ(board->ChooseSlot(0), 0);
    EXPECT_EQ(board->ChooseSlot(0.24F), 0);
    EXPECT_EQ(board->ChooseSlot(0.26F), 2);
    EXPECT_EQ(board->ChooseSlot(0.9999999F), 2);
    // With slot 2 claimed the open weight shrinks to 1, so even the highest roll falls in slot 0.
    auto partly = Make(Board({1, 0, 3}), {2});
    EXPECT_EQ(partly->ChooseSlot(0.9999999F), 0);
}

TEST_F(LuckyDrawTest, AClaimIsAnnouncedBeforeItsRewardsAndItsCount) {
    inventory_->Add<int32_t>("ticket", 1);
    // Slot 0 has no weight, so the draw must land on slot 1, whose reward is 20 gems.
    auto board = Make(Board({0, 1}));
    std::vector<std::string> seen;
    auto claims = board->OnSlotClaimed().Subscribe([&](int32_t slot) {
        // Reads the inventory and the counter from inside the announcement. A listener that needs
        // the new totals can't take them here: both still show the values from before the spin.
        seen.push_back(std::to_string(slot) + " gems " + std::to_string(Held(*inventory_, "gems")) + " spins " +
                       std::to_string(board->SpinsSinceEventStart().Value()));
    });
    ASSERT_TRUE(Spin(*board));
    EXPECT_EQ(seen, std::vector<std::string>{"1 gems 0 spins 0"});
    EXPECT_EQ(Held(*inventory_, "gems"), 20);
    EXPECT_EQ(board->GetRarityForSlot(1), Rarity::Epic);
}

TEST_F(LuckyDrawTest, APriceOfAUniqueItemIsRefusedBeforeAnythingIsPaid) {
    LuckyDrawConfig config = Board({1});
    config.costPerSpin = {
        inventory::SerializableInventoryItemCollection({inventory::SimpleInventoryItem("key")}, {}, {}, {})};
    auto board = Make(config);
    // The inventory holds no such item, yet the spin throws instead of returning false, so the
    // kind of price is judged before whether it can be paid.
    EXPECT_THROW(Spin(*board), std::logic_error);
}

TEST_F(LuckyDrawTest, NotificationWhileTheNextPriceIsAffordableAndSlotsRemain) {
    LuckyDrawConfig config = Board({1});
    config.costPerSpin = {Ints({{"hard-currency", 5}})};
    auto board = Make(config);
    EXPECT_FALSE(board->IsNotificationActive().Value());
    inventory_->Add<int32_t>("hard-currency", 5);
    EXPECT_TRUE(board->IsNotificationActive().Value());
    // The price is still affordable here; a board that may not be started is enough to switch the
    // notification off.
    startable_->Set(false);
    EXPECT_FALSE(board->IsNotificationActive().Value());
    startable_->Set(true);
    ASSERT_TRUE(Spin(*board));
    // The single slot is claimed and the 5 are spent, so nothing is left to point the player to.
    EXPECT_FALSE(board->IsNotificationActive().Value());
}

// Claims survive a restart of the game; a new cycle empties them and saves.
TEST_F(LuckyDrawTest, SavedClaimsHoldAcrossARestartAndClearAtANewCycle) {
    inventory_->Add<int32_t>("ticket", 20);
    auto saved = std::make_shared<LuckyDrawSaveData>();
    // Kept out of numeric order on purpose of the check below, which expects the record to hold
    // the claims as they were listed, not sorted.
    saved->claimedSlotsSinceLastEventStartById["draw"] = {3, 1};
    // No board has this id; the entry must come through the mirroring and the new cycle untouched.
    saved->claimedSlotsSinceLastEventStartById["retired"] = {0};
    auto board = Make(Board({1, 1, 1, 1, 1, 1}), saved->claimedSlotsSinceLastEventStartById["draw"]);
    LuckyDrawSaveDataController mirror(saved, {board});
    int saves = 0;
    auto counted = mirror.OnSaveDataChangedAsObservable().Subscribe([&] { ++saves; });
    mirror.Initialize();
    EXPECT_EQ(saved->claimedSlotsSinceLastEventStartById["draw"], (std::vector<int32_t>{3, 1}));
    // Initialize reports one change by itself, so the counts that follow start from 1.
    EXPECT_EQ(saves, 1);

    ASSERT_TRUE(Spin(*board));
    // Two restored claims make this the third spin of the cycle, hence the price of 3.
    ASSERT_EQ(removed_.back().item.AsStack<int32_t>()->Amount(), 3);
    // Copied, because the entry in the record goes on changing while a mirror is attached.
    const std::vector<int32_t> afterClaim = saved->claimedSlotsSinceLastEventStartById["draw"];
    EXPECT_EQ(afterClaim.size(), 3U);
    EXPECT_EQ(saves, 2);
    // Detached before the second mirror takes over the same record, so one mirror at a time writes
    // it.
    mirror.Dispose();

    auto restarted = Make(Board({1, 1, 1, 1, 1, 1}), afterClaim);
    LuckyDrawSaveDataController again(saved, {restarted});
    again.Initialize();
    // The spin count isn't stored separately here: it follows from the three claims passed to the
    // new board.
    EXPECT_EQ(restarted->SpinsSinceEventStart().Value(), 3);
    restarted->OnEventRestarted();
    EXPECT_TRUE(saved->claimedSlotsSinceLastEventStartById["draw"].empty());
    EXPECT_EQ(saved->claimedSlotsSinceLastEventStartById["retired"], std::vector<int32_t>{0});
    again.Dispose();
}

}  // namespace
}  // namespace px::lucky_draw
