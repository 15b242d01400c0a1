/*
 * Draws the offers of a random shop, rerolls and claims them, and checks that they come back from
 * a save as they were shown. The fixture builds shops over a shared inventory and a scripted ad
 * that can be held open, which lets a test change the shop while an ad is playing. A shop without
 * usable saved offers draws fresh ones: guaranteed items first, then by weight. The save tests add
 * a record that a mirror controller fills from the live shop, and they build the next shop from
 * that record.
 */
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../live_ops_events/live_ops_test_support.h"
#include "common/ads/ads_test_support.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/saving/json_codec.h"
#include "common/saving/record_codec.h"
#include "game/domain/random_shop/random_shop_controller.h"
#include "game/domain/random_shop/random_shop_save_data_controller.h"

namespace px::random_shop {
namespace {

using ads::ShowResult;
using inventory::InventoryChange;
using live_ops_events::testing_support::Held;
using live_ops_events::testing_support::Ints;
using live_ops_events::testing_support::LiveOpsRuntime;

// An offer sells 5 gems for 10 coins and can be claimed twice.
RandomShopItemConfig Offer(std::string id, float weight, bool guaranteed = false) {
    return {.id = std::move(id),
            .rewards = Ints({{"gems", 5}}),
            .cost = Ints({{"coins", 10}}),
            .purchasableAmount = 2,
            .isGuaranteed = guaranteed,
            .weight = weight};
}

// A cycle allows one reroll by ad; a paid one costs 1 coin.
RandomShopConfig Shop(int32_t itemAmount, std::vector<RandomShopItemConfig> items) {
    return {.id = "market",
            .itemAmount = itemAmount,
            .maxAdRerolls = 1,
            .rerollCost = Ints({{"coins", 1}}),
            .items = std::move(items)};
}

// With two places, A always takes the first because it is guaranteed, in spite of its weight of 0.
// B, C and D compete for the second with 1, 1 and 2 out of 4, and E can't be drawn.
RandomShopConfig FiveItems() {
    return Shop(2, {Offer("A", 0, true), Offer("B", 1), Offer("C", 1), Offer("D", 2), Offer("E", 0)});
}

std::vector<std::string> Offered(const IRandomShopController& shop) {
    std::vector<std::string> ids;
    // An item controller has no config while it lies in the pool, so it gets a marker here instead
    // of a null access.
    for (const auto& item : shop.Items()) ids.push_back(item->Config() ? item->Config()->id : "(pooled)");
    return ids;
}

class RandomShopTest : public testing::Test {
protected:
    // An empty saved list makes the shop draw fresh offers during construction.
    std::shared_ptr<RandomShopController> Make(RandomShopConfig config, int32_t adRerolls = 0,
                                               std::vector<SavedRandomShopItem> saved = {}) {
        return std::make_shared<RandomShopController>(std::move(config), inventory_, ad_, nullptr, adRerolls, saved);
    }

    LiveOpsRuntime runtime_;
    std::shared_ptr<inventory::InventoryItemCollection> inventory_ =
        std::make_shared<inventory::InventoryItemCollection>();
    std::shared_ptr<ads::testing::ScriptedRewardedAd> ad_ = std::make_shared<ads::testing::ScriptedRewardedAd>();
};

TEST_F(RandomShopTest, AFreshDrawOffersTheGuaranteedItemsThenDrawsByWeight) {
    std::set<std::string> seconds;
    // B and C each have a chance of 1 in 4 per draw, so the odds of missing one of them in 200
    // draws are around 10 to the power of -25.
    for (int draw = 0; draw < 200; ++draw) {
        auto shop = Make(FiveItems());
        const std::vector<std::string> ids = Offered(*shop);
        ASSERT_EQ(ids.size(), 2U);
        EXPECT_EQ(ids[0], "A");
        seconds.insert(ids[1]);
    }
    EXPECT_EQ(seconds, (std::set<std::string>{"B", "C", "D"}));

    // Guaranteed items may exceed the number of places: three are shown for two, and nothing is
    // left for D however heavy it is.
    auto crowded = Make(Shop(2, {Offer("A", 1, true), Offer("B", 1, true), Offer("C", 1, true), Offer("D", 9)}));
    EXPECT_EQ(Offered(*crowded), (std::vector<std::string>{"A", "B", "C"}));
    // An item is offered at most once, so a shop with too few items shows fewer offers than it has
    // places.
    auto scarce = Make(Shop(3, {Offer("A", 1)}));
    EXPECT_EQ(Offered(*scarce), std::vector<std::string>{"A"});
}

TEST_F(RandomShopTest, RerollsIgnoreGuaranteedAndArePaidWithTheRerollSink) {
    auto shop = Make(Shop(1, {Offer("G", 0, true), Offer("B", 1)}));
    EXPECT_FALSE(shop->CanAffordReroll().Value());
    // Without coins the reroll does nothing, and the offer stays.
    shop->Reroll();
    EXPECT_EQ(Offered(*shop), std::vector<std::string>{"G"});

    inventory_->Add<int32_t>("coins", 3);
    EXPECT_TRUE(shop->CanAffordReroll().Value());
    std::vector<InventoryChange> removed;
    auto removals = inventory_->ObserveRemove().Subscribe([&](const InventoryChange& c) { removed.push_back(c); });
    shop->Reroll();
    // G was there because it was guaranteed. A reroll goes by weight alone, and G has none, so B
    // is certain to replace it.
    EXPECT_EQ(Offered(*shop), std::vector<std::string>{"B"});
    ASSERT_EQ(removed.size(), 1U);
    EXPECT_EQ(removed[0].tag, "random_shop_reroll");
}

TEST_F(RandomShopTest, APaidOfferIsClaimedAsOftenAsItsAmountAllows) {
    inventory_->Add<int32_t>("coins", 30);
    auto shop = Make(Shop(1, {Offer("B", 1)}));
    auto& offer = *shop->Items().at(0);
    EXPECT_TRUE(offer.CanClaim().Value());
    // Gathers additions and removals together, so both the reward and the cost are checked for the
    // tag. It is attached after the starting coins were added, which keeps them out.
    std::vector<InventoryChange> changes;
    auto adds = inventory_->ObserveAdd().Subscribe([&](const InventoryChange& c) { changes.push_back(c); });
    auto removals = inventory_->ObserveRemove().Subscribe([&](const InventoryChange& c) { changes.push_back(c); });
    EXPECT_TRUE(offer.TryClaim().Result());
    EXPECT_TRUE(offer.TryClaim().Result());
    // 10 coins are left, enough for another purchase; the offer is refused because both of its
    // claims are used.
    EXPECT_FALSE(offer.TryClaim().Result());
    EXPECT_FALSE(offer.CanClaim().Value());
    EXPECT_EQ(Held(*inventory_, "coins"), 10);
    EXPECT_EQ(Held(*inventory_, "gems"), 10);
    for (const InventoryChange& change : changes) EXPECT_EQ(change.tag, "random_shop_offer");
}

TEST_F(RandomShopTest, AdRerollsAreCountedPerCycle) {
    auto shop = Make(Shop(1, {Offer("B", 1), Offer("C", 1)}));
    EXPECT_TRUE(shop->TryRerollWithAd().Result());
    EXPECT_EQ(shop->RerollsWithAdCount().Value(), 1);
    EXPECT_FALSE(shop->TryRerollWithAd().Result());
    // The refused attempt showed no ad, as the limit is checked first.
    EXPECT_EQ(ad_->shows, 1);
    shop->OnEventRestarted();
    EXPECT_EQ(shop->RerollsWithAdCount().Value(), 0);
    EXPECT_TRUE(shop->CanRerollWithAd().Value());
    ad_->result = ShowResult::Failure;
    EXPECT_FALSE(shop->TryRerollWithAd().Result());
    // An ad that fails doesn't use up the reroll.
    EXPECT_EQ(shop->RerollsWithAdCount().Value(), 0);
}

// The controller of an offer goes back to the pool when its window closes; the ad that was playing for it
// must not grant what it offers next.
TEST_F(RandomShopTest, AnAdOfferThatLeftTheDisplayDuringItsAdIsNotClaimed) {
    RandomShopItemConfig adOffer = Offer("V", 1);
    adOffer.requiresAdWatch = true;
    auto shop = Make(Shop(1, {adOffer}));
    auto offer = shop->Items().at(0);
    // Keeps the ad open, so the claim is still pending while the shop closes and opens again.
    ad_->Hold();
    tasks::Task<bool> claim = offer->TryClaim();
    shop->OnEventDisable();
    shop->OnEventRestarted();
    // The pool has to hand out the same controller again. With a different one, the late ad would
    // have nothing to grant and the checks below would prove little.
    ASSERT_EQ(shop->Items().at(0), offer);
    ad_->Finish(ShowResult::Success);
    EXPECT_FALSE(claim.Result());
    EXPECT_EQ(Held(*inventory_, "gems"), 0);
    EXPECT_EQ(offer->PurchasesLeft().Value(), 2);

    ad_->Hold();
    tasks::Task<bool> second = offer->TryClaim();
    ad_->Finish(ShowResult::Success);
    // The reused controller can still be claimed with an ad of its own. The inventory has no
    // coins, so watching the ad stands in for the listed cost.
    EXPECT_TRUE(second.Result());
    EXPECT_EQ(Held(*inventory_, "gems"), 5);
}

class RandomShopSaveTest : public RandomShopTest {
protected:
    std::shared_ptr<RandomShopSaveDataCollection> saved_ = std::make_shared<RandomShopSaveDataCollection>();

    // Does what a new session does: it builds the shop from the record's counter and offers. The
    // "market" entry must already exist.
    std::shared_ptr<RandomShopController> Restore() {
        const RandomShopSaveData& entry = saved_->events.at("market");
        return Make(FiveItems(), entry.rerollsWithAdCount, RandomShopSaveDataController::SavedItems(entry));
    }
    // Keeps the order of the record, for tests where the order shown matters; SavedIds drops it
    // for those that compare the contents alone.
    std::vector<std::string> SavedOrder() const {
        std::vector<std::string> ids;
        for (const auto& [id, item] : saved_->events.at("market").itemSaveData) ids.push_back(id);
        return ids;
    }
    std::set<std::string> SavedIds() const {
        std::set<std::string> ids;
        for (const auto& [id, item] : saved_->events.at("market").itemSaveData) ids.insert(id);
        return ids;
    }
};

TEST_F(RandomShopSaveTest, OffersAndClaimsHoldAcrossARestart) {
    inventory_->Add<int32_t>("coins", 100);
    auto shop = Make(FiveItems());
    RandomShopSaveDataController mirror(saved_, {shop});
    int saves = 0;
    auto counted = mirror.OnSaveDataChangedAsObservable().Subscribe([&] { ++saves; });
    mirror.Initialize();
    const std::vector<std::string> ids = Offered(*shop);
    EXPECT_EQ(SavedIds(), std::set<std::string>(ids.begin(), ids.end()));
    EXPECT_EQ(saves, 1);

    ASSERT_TRUE(shop->Items().at(1)->TryClaim().Result());
    // The claimed offer goes from 2 to 1 in the record as soon as the claim is done.
    EXPECT_EQ(saved_->events.at("market").itemSaveData.At(ids[1]).purchasesLeft, 1);
    EXPECT_EQ(saves, 2);
    mirror.Dispose();

    auto restored = Restore();
    EXPECT_EQ(Offered(*restored), ids);
    for (const auto& item : restored->Items()) {
        // Just the claimed offer comes back with 1 left; the other keeps its full 2.
        EXPECT_EQ(item->PurchasesLeft().Value(), item->Config()->id == ids[1] ? 1 : 2);
    }
}

TEST_F(RandomShopSaveTest, OffersAreWrittenAndRestoredInTheOrderTheyWereShown) {
    auto& entry = saved_->events["market"];
    entry.id = "market";
    // C before A is an order that a fresh draw can't give, since it would put the guaranteed A
    // first. Seeing it in the shop proves that it came from the record.
    entry.itemSaveData["C"] = {.id = "C", .purchasesLeft = 1};
    entry.itemSaveData["A"] = {.id = "A", .purchasesLeft = 2};
    auto shop = Restore();
    ASSERT_EQ(Offered(*shop), (std::vector<std::string>{"C", "A"}));

    // The mirror writes the offers in the order shown, and both encodings keep it.
    RandomShopSaveDataController mirror(saved_, {shop});
    mirror.Initialize();
    const std::vector<std::string> shown = {"C", "A"};
    EXPECT_EQ(SavedOrder(), shown);
    // Detached before the record is replaced as a whole by its decoded copies.
    mirror.Dispose();

    *saved_ = saving::Decode<RandomShopSaveDataCollection>(saving::Encode(*saved_));
    EXPECT_EQ(Offered(*Restore()), shown);
    *saved_ = saving::FromJson<RandomShopSaveDataCollection>(saving::ToJson(*saved_));
    EXPECT_EQ(Offered(*Restore()), shown);
}

// Cycles caught up at start-up redraw before the mirror listens: the mirror starts from the live offers.
TEST_F(RandomShopSaveTest, ARedrawBeforeTheMirrorListensDoesNotBringBackLastCyclesOffers) {
    auto& entry = saved_->events["market"];
    entry.id = "market";
    entry.rerollsWithAdCount = 1;
    entry.itemSaveData["C"] = {.id = "C", .purchasesLeft = 1};
    entry.itemSaveData["A"] = {.id = "A", .purchasesLeft = 2};
    auto shop = Restore();
    // Repeats until the offers differ from the saved ones; the limit of 3 keeps a shop that never
    // redraws from looping forever, and the assertion below then fails.
    for (int cycle = 0; cycle < 3 && Offered(*shop) == std::vector<std::string>{"C", "A"}; ++cycle) {
        shop->OnEventRestarted();
    }
    ASSERT_NE(Offered(*shop), (std::vector<std::string>{"C", "A"}));
    RandomShopSaveDataController mirror(saved_, {shop});
    mirror.Initialize();
    const std::vector<std::string> ids = Offered(*shop);
    EXPECT_EQ(SavedIds(), std::set<std::string>(ids.begin(), ids.end()));
    // The record held 1 from the last cycle. The live shop had already gone back to 0, and its
    // value wins.
    EXPECT_EQ(saved_->events.at("market").rerollsWithAdCount, 0);

    shop->OnEventDisable();
    // Closing the shop empties its saved offers, and the next cycle fills in two new ones.
    EXPECT_TRUE(SavedIds().empty());
    shop->OnEventRestarted();
    EXPECT_EQ(SavedIds().size(), 2U);
    mirror.Dispose();
}

TEST_F(RandomShopSaveTest, SavedOffersOfRemovedItemsAreDroppedAndReplacedByAFreshDraw) {
    auto& entry = saved_->events["market"];
    // The config has no item with this id. Once it is dropped no saved offer remains, so the shop
    // draws afresh and A leads again.
    entry.itemSaveData["gone"] = {.id = "gone", .purchasesLeft = 1};
    auto shop = Restore();
    EXPECT_EQ(Offered(*shop).size(), 2U);
    EXPECT_EQ(Offered(*shop)[0], "A");
}

}  // namespace
}  // namespace px::random_shop
