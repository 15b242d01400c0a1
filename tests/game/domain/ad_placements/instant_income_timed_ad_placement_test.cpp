/*
 * Drives a timed shard offer from a late-bound damage source to an inventory payout. StartRewards
 * fixes the amount from the damage total of that moment, and Watch pays it if the scripted ad
 * succeeds. The fixture shares one inventory, one ad and one damage slot with the offer, so a test
 * changes those and then reads the offer or the balance.
 */
#include "game/domain/ad_placements/instant_income_timed_ad_placement.h"

#include <memory>

#include <gtest/gtest.h>

#include "../idle_income/idle_income_test_support.h"
#include "common/ads/ads_test_support.h"
#include "common/inventory/inventory_item_collection.h"

namespace px::ad_placements {
namespace {

using dependency_injection::LateBound;

// Weak pointers have no equality operator, so two count as equal when neither orders before the
// other by owner. That holds when they share one control block or are both empty, even if the
// object has expired.
struct SameOwner {
    template <typename T>
    bool operator()(const std::weak_ptr<T>& a, const std::weak_ptr<T>& b) const {
        return !a.owner_before(b) && !b.owner_before(a);
    }
};
using LateDamageStats = rx::Property<LateBound<damage_statistics::IDamageStatProvider>, SameOwner>;

struct InstantIncomeTimedAdPlacementTest : ::testing::Test {
    BigDouble Shards() { return inventory->GetStackableItemAmount<BigDouble>("shards").Value(); }
    BigDouble Offered() { return offer.Reward().Value().AsStack<BigDouble>()->Amount(); }

    std::shared_ptr<idle_income::testing::FakeDamageStats> damage =
        std::make_shared<idle_income::testing::FakeDamageStats>();
    std::shared_ptr<LateDamageStats> late = std::make_shared<LateDamageStats>();
    std::shared_ptr<ads::testing::ScriptedRewardedAd> ad = std::make_shared<ads::testing::ScriptedRewardedAd>();
    std::shared_ptr<inventory::InventoryItemCollection> inventory =
        std::make_shared<inventory::InventoryItemCollection>();
    InstantIncomeTimedAdPlacement offer{{.activeTimeSeconds = 30,
                                         .dpsMultiplier = BigDouble(60.0),
                                         .minShardAmount = BigDouble(500.0),
                                         .description = "x"},
                                        ad,
                                        inventory,
                                        late};
};

TEST_F(InstantIncomeTimedAdPlacementTest, TheRewardIsFixedAsTheOfferGoesUpNeverBelowTheMinimumAndPaidOnAWatch) {
    EXPECT_DOUBLE_EQ(Offered().ToDouble(), 500.0);
    EXPECT_THROW(offer.StartRewards(), std::logic_error) << "no damage statistics bound yet";

    late->Set(damage);
    offer.StartRewards();
    EXPECT_DOUBLE_EQ(Offered().ToDouble(), 500.0) << "no damage yet: the minimum";

    damage->total.Set(BigDouble(100.0));
    offer.StartRewards();
    // The offer went up at 100 damage, so it stays at 100 times 60, or 6000. Following the live
    // total would give 60000 here.
    damage->total.Set(BigDouble(1000.0));
    EXPECT_DOUBLE_EQ(Offered().ToDouble(), 6000.0) << "damage after the offer went up changes nothing";

    ad->result = ads::ShowResult::Failure;
    EXPECT_FALSE(offer.Watch().Result());
    // A failed ad leaves the offer standing, so the second Watch can still pay the full 6000.
    EXPECT_DOUBLE_EQ(Shards().ToDouble(), 0.0);
    ad->result = ads::ShowResult::Success;
    EXPECT_TRUE(offer.Watch().Result());
    EXPECT_DOUBLE_EQ(Shards().ToDouble(), 6000.0);
}

}  // namespace
}  // namespace px::ad_placements
