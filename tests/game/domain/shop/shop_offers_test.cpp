/*
 * Exercises the shop from its smallest parts upwards: requirements that lock and unlock an option,
 * options that take payment, rewards that fill the inventory, offers that join them, and the
 * controller that keeps the save data. Most tests share an inventory holding 30 gems and a fake
 * time starting at 22:30 on 1 March. Waiting is simulated by running frames, while SetFakeNow
 * jumps without running any. Requirements, options and controllers need Initialize before they
 * react and are disposed at the end where they hold subscriptions.
 */
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ads/ads_test_support.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/time_provider/time_provider.h"
#include "engine/scene/lifecycle_recorder.h"
#include "game/domain/shop/purchase_option.h"
#include "game/domain/shop/purchase_reward.h"
#include "game/domain/shop/shop_config.h"
#include "game/domain/shop/shop_offer_controller.h"
#include "game/domain/shop/shop_save_data_controller.h"
#include "game/domain/shop/timed_purchase_option_requirements.h"

namespace px::shop {
namespace {

using Options = std::vector<std::shared_ptr<IPurchaseOption>>;
using Rewards = std::vector<std::shared_ptr<IPurchaseReward>>;

// A UTC moment in March 2026, the month all tests play in.
DateTimeOffset At(int day, int hour, int minute = 0) {
    return DateTimeOffset::FromUtc(DateTime::FromCivil(2026, 3, day, hour, minute));
}

// Wraps a bool property, so that a test can open or close a requirement by setting it.
std::shared_ptr<ReactivePurchaseOptionRequirement> Flag(const std::shared_ptr<rx::Property<bool>>& flag) {
    return std::make_shared<ReactivePurchaseOptionRequirement>(flag);
}

// The engine fixture is the first base, so its clock exists when the time provider is built from
// it.
struct ShopTest : px::testing::EngineFixture, ::testing::Test {
    ShopTest() {
        time->SetFakeNow(At(1, 22, 30));
        inventory->Add<int32_t>("hard-currency", 30);
    }

    // Runs frames of scaled time.
    void Run(TimeSpan span) {
        // Three frames to a simulated second, so 89 minutes take about 16,000 steps. The last
        // frame may overshoot the span slightly.
        for (TimeSpan done; done < span; done += TimeSpan::FromSeconds(1.0 / 3))
            Step({}, TimeSpan::FromSeconds(1.0 / 3));
    }
    // Reads the result at once, so it suits options that finish within the call. An index outside
    // the offer's options throws.
    PurchaseResult Purchase(ShopOfferController& offer, size_t option = 0) {
        return offer.TryPurchase(offer.PurchaseOptions().at(option)).Result();
    }
    int32_t Gems() { return inventory->GetStackableItemAmount<int32_t>("hard-currency").Value(); }

    std::shared_ptr<time_provider::FakeTimeProvider> time = std::make_shared<time_provider::FakeTimeProvider>(*clock);
    std::shared_ptr<inventory::InventoryItemCollection> inventory =
        std::make_shared<inventory::InventoryItemCollection>();
    // Fires when a test wants to act out the app returning to the foreground.
    rx::Subject<> resumes;
};

TEST_F(ShopTest, DailyClaimWaitsForMidnightAndLooksAgainOnResume) {
    auto daily = std::make_shared<DailyPurchaseOptionRequirement>(
        time, DateTimeOffset::FromUtc(DateTime::FromCivil(2026, 2, 28, 9)), resumes.AsObservable());
    daily->Initialize();
    EXPECT_TRUE(daily->IsFulfilled().Value()) << "last claimed yesterday";

    // Using the option locks it and stamps the claim with the current fake time.
    daily->OnPurchaseOptionUsed();
    EXPECT_FALSE(daily->IsFulfilled().Value());
    EXPECT_EQ(daily->LastPurchasedTimestamp().Value(), At(1, 22, 30));
    // One minute of the wait is still left after this run; the next run goes past midnight. The
    // claim reopens after about an hour and a half, so it follows the calendar day and not a span
    // of 24 hours.
    Run(TimeSpan::FromMinutes(89));
    EXPECT_FALSE(daily->IsFulfilled().Value()) << "1 h 30 min to midnight";
    Run(TimeSpan::FromMinutes(2));
    EXPECT_TRUE(daily->IsFulfilled().Value());

    // A night in the background runs no frames: only the resume tells it the day has changed.
    daily->OnPurchaseOptionUsed();
    // Moving the time alone changes nothing. The requirement compares the days again when the
    // resume arrives.
    time->SetFakeNow(At(2, 8));
    EXPECT_FALSE(daily->IsFulfilled().Value());
    resumes.OnNext();
    EXPECT_TRUE(daily->IsFulfilled().Value());

    // A resume on the same day keeps it locked.
    daily->OnPurchaseOptionUsed();
    resumes.OnNext();
    EXPECT_FALSE(daily->IsFulfilled().Value());
    daily->Dispose();
}

TEST_F(ShopTest, DeadlineAndCoolDownFollowFrameTime) {
    // One deadline is an hour ahead and the other half an hour past, so the two begin in opposite
    // states.
    LimitedTimePurchaseOptionRequirement open(time, At(1, 23, 30));
    LimitedTimePurchaseOptionRequirement over(time, At(1, 22));
    open.Initialize();
    over.Initialize();
    EXPECT_TRUE(open.IsFulfilled().Value());
    EXPECT_FALSE(over.IsFulfilled().Value());
    open.OnPurchaseOptionUsed();
    EXPECT_TRUE(open.IsFulfilled().Value()) << "a use changes nothing";

    TimedPurchaseOptionRequirement coolDown(time, 30, DateTimeOffset());
    TimedPurchaseOptionRequirement none(time, 0, DateTimeOffset());
    coolDown.Initialize();
    none.Initialize();
    // The cool-down starts with the use, not with Initialize.
    coolDown.OnPurchaseOptionUsed();
    none.OnPurchaseOptionUsed();
    EXPECT_FALSE(coolDown.IsFulfilled().Value());
    EXPECT_TRUE(none.IsFulfilled().Value()) << "a zero cool-down leaves it fulfilled";

    Run(TimeSpan::FromMinutes(31));
    EXPECT_TRUE(coolDown.IsFulfilled().Value());
    // Together with the 31 minutes before, 61 minutes have run, one more than the open deadline
    // had left.
    Run(TimeSpan::FromMinutes(30));
    EXPECT_FALSE(open.IsFulfilled().Value()) << "the deadline has passed";
    for (auto* requirement : {&open, &over}) requirement->Dispose();
    coolDown.Dispose();
    none.Dispose();
}

TEST_F(ShopTest, CombinedAndOneTimeRequirements) {
    auto a = std::make_shared<rx::Property<bool>>(true);
    auto bought = std::make_shared<rx::Property<bool>>(false);
    auto once = std::make_shared<OnlyOncePurchaseOptionRequirement>(bought);
    // Fulfilled while every child is fulfilled, and it follows each child's changes.
    CompositePurchaseOptionRequirement both({Flag(a), once});
    EXPECT_TRUE(both.IsFulfilled().Value());
    a->Set(false);
    EXPECT_FALSE(both.IsFulfilled().Value());
    // Reports a use while one child is closed. The one-time child must still record it, or the
    // offer could be bought twice.
    both.OnPurchaseOptionUsed();
    EXPECT_TRUE(bought->Value()) << "the use reaches every child, unfulfilled ones too";
    a->Set(true);
    // The flag is open again, but the recorded purchase keeps the whole closed.
    EXPECT_FALSE(both.IsFulfilled().Value());
    EXPECT_FALSE(OnlyOncePurchaseOptionRequirement(true).IsFulfilled().Value());
}

TEST_F(ShopTest, OptionsAnswerEachRefusalWithItsReason) {
    auto open = std::make_shared<rx::Property<bool>>(true);
    auto closed = std::make_shared<rx::Property<bool>>(false);
    auto failingAd = std::make_shared<ads::testing::ScriptedRewardedAd>();
    // The other ad in the table keeps its default result, which counts as shown successfully.
    failingAd->result = ads::ShowResult::Failure;
    // An empty reason stands for success. The gem count after each attempt shows whether a refusal
    // took anything.
    struct Case {
        std::string name;
        std::shared_ptr<IPurchaseOption> option;
        std::string reason;
        int32_t gemsAfter;
    };
    // The cases share one inventory and run in order. The one that spends all 30 gems has to stay
    // last, since the earlier ones expect the full amount.
    const std::vector<Case> cases{
        {"free, closed", std::make_shared<FreePurchaseOption>(Requirements{Flag(closed)}), "Not available", 30},
        {"free, open", std::make_shared<FreePurchaseOption>(Requirements{Flag(open)}), "", 30},
        {"price above the held gems",
         std::make_shared<CurrencyPurchaseOption<int32_t>>(inventory, "hard-currency", 31, "sink"),
         "Not enough currency", 30},
        {"requirement not met, though affordable",
         std::make_shared<CurrencyPurchaseOption<int32_t>>(inventory, "hard-currency", 5, "sink",
                                                           Requirements{Flag(closed)}),
         "Requirements not fulfilled", 30},
        {"ad fails", std::make_shared<AdPurchaseOption>(failingAd), "Ad failed to show", 30},
        {"ad succeeds", std::make_shared<AdPurchaseOption>(std::make_shared<ads::testing::ScriptedRewardedAd>()), "",
         30},
        {"price equal to the held gems",
         std::make_shared<CurrencyPurchaseOption<int32_t>>(inventory, "hard-currency", 30, "sink"), "", 0},
    };
    for (const Case& c : cases) {
        c.option->Initialize();
        const PurchaseResult result = c.option->TryFulfill().Result();
        EXPECT_EQ(result.isSuccess, c.reason.empty()) << c.name;
        EXPECT_EQ(result.failureReason, c.reason) << c.name;
        EXPECT_EQ(Gems(), c.gemsAfter) << c.name;
        c.option->Dispose();
    }
}

TEST_F(ShopTest, CurrencyOptionFollowsTheHeldAmountAndAvailabilityOnlyTheRequirements) {
    CurrencyPurchaseOption<int32_t> option(inventory, "hard-currency", 30, "sink");
    // 30 gems are held for a price of 30, but the option does not look at the inventory until it
    // is initialised.
    EXPECT_FALSE(option.CanBeFulfilled().Value()) << "until Initialize";
    option.Initialize();
    EXPECT_TRUE(option.IsAvailable().Value());
    EXPECT_TRUE(option.CanBeFulfilled().Value());
    // Pays the full 30, so the option turns unaffordable by itself. It remains available, because
    // availability ignores the price.
    ASSERT_TRUE(option.TryFulfill().Result().isSuccess);
    EXPECT_FALSE(option.CanBeFulfilled().Value());
    EXPECT_TRUE(option.IsAvailable().Value());

    auto flag = std::make_shared<rx::Property<bool>>(true);
    const auto requirement = Flag(flag);
    FreePurchaseOption twice(Requirements{requirement, requirement});
    // The same requirement listed twice is refused at Initialize, not when the option is
    // constructed.
    EXPECT_THROW(twice.Initialize(), std::invalid_argument);
    option.Dispose();
}

TEST_F(ShopTest, RewardsGrantTheCurrentAmountAndShareTheFirstPurchaseBonus) {
    rx::Property<BigDouble> shards(BigDouble(10));
    // The pointer has no owner and merely refers to the local property, so shards must outlive the
    // reward. Being declared first, it is destroyed last.
    CurrencyPurchaseReward<BigDouble> exchange(
        inventory, "shards", std::shared_ptr<const rx::ReadOnlyProperty<BigDouble>>(std::shared_ptr<void>(), &shards),
        "offer");
    // Set after the reward was built: the grant must use the 250 of the moment, not the 10 seen at
    // construction.
    shards.Set(BigDouble(250));
    BigDouble granted;
    auto heard = exchange.OnRewardGranted().Subscribe([&](const BigDouble& amount) {
        // The inventory is read inside the listener to prove the order. A check after the grant
        // would pass even if the announcement came too early.
        granted = inventory->GetStackableItemAmount<BigDouble>("shards").Value();
        EXPECT_EQ(amount, BigDouble(250));
    });
    ASSERT_TRUE(exchange.GrantReward().IsDone());
    EXPECT_EQ(granted, BigDouble(250)) << "the inventory holds the amount when the grant is announced";

    // One flag for both packs, so whichever is bought first uses up the bonus for the other as
    // well.
    auto bonus = std::make_shared<rx::Property<bool>>(true);
    FirstPurchaseIntPurchaseReward small(inventory, "hard-currency", 100, "small", bonus, 100);
    FirstPurchaseIntPurchaseReward large(inventory, "hard-currency", 500, "large", bonus, 500);
    EXPECT_EQ(small.Amount().Value(), 100) << "the bonus shows from Initialize on";
    small.Initialize();
    large.Initialize();
    // Base 100 plus bonus 100. The large pack likewise shows 500 + 500.
    EXPECT_EQ(small.Amount().Value(), 200);
    EXPECT_EQ(large.Amount().Value(), 1000);
    (void)large.GrantReward();
    // 30 held plus 1000. The grant pays the doubled amount first and then clears the flag, which
    // drops the small pack back to 100.
    EXPECT_EQ(Gems(), 1030);
    EXPECT_EQ(small.Amount().Value(), 100);
    (void)small.GrantReward();
    EXPECT_EQ(Gems(), 1130);
    small.Dispose();
    large.Dispose();

    // A reward made of no parts still completes at once, so a purchase without rewards does not
    // hang.
    CompositePurchaseReward nothing;
    EXPECT_TRUE(nothing.GrantReward().IsDone());
}

TEST_F(ShopTest, PurchasesAreAnnouncedOnlyAfterSuccessShopWideFirst) {
    auto free = std::make_shared<FreePurchaseOption>();
    auto pricey = std::make_shared<CurrencyPurchaseOption<int32_t>>(inventory, "hard-currency", 40, "sink");
    free->Initialize();
    pricey->Initialize();
    auto gems = std::make_shared<CurrencyPurchaseReward<int32_t>>(inventory, "hard-currency", 10, "gift");
    auto offer =
        std::make_shared<ShopOfferController>("gift", "Gift", "Gifts", 0, Rewards{gems}, Options{free, pricey});
    // Index 2 leaves a gap after 0 in the same category, and the free option is shared with the
    // first offer.
    auto empty = std::make_shared<ShopOfferController>("empty", "", "Gifts", 2, Rewards{}, Options{free});
    ShopController shop({offer, empty});

    std::vector<std::string> heard;
    auto shopWide = shop.OnShopOfferPurchased().Subscribe(
        [&](const ShopOfferPurchase& purchase) { heard.push_back("shop " + purchase.offer->Id()); });
    auto second = shop.OnShopOfferPurchased().Subscribe([&](const ShopOfferPurchase&) { heard.push_back("again"); });
    auto own = offer->OnPurchasedObservable().Subscribe([&](const ReadOnlyOptionPtr&) { heard.push_back("offer"); });

    // The price is 40 and 30 are held. A refused purchase must not reach any listener.
    EXPECT_EQ(Purchase(*offer, 1).failureReason, "Not enough currency");
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(Purchase(*offer, 0).isSuccess);
    // All shop-wide listeners hear of the purchase before the offer's own, and a second shop-wide
    // listener does not cause a second announcement.
    EXPECT_EQ(heard, (std::vector<std::string>{"shop gift", "again", "offer"}));
    EXPECT_EQ(Gems(), 40);
    EXPECT_TRUE(Purchase(*empty).isSuccess) << "an offer without rewards";

    const auto foreign = std::make_shared<FreePurchaseOption>();
    // An option that does not belong to the offer is an error and not a failed purchase, so it
    // throws and grants nothing.
    EXPECT_THROW((void)offer->TryPurchase(foreign).Result(), std::invalid_argument);
    EXPECT_EQ(Gems(), 40);

    std::vector<int32_t> keys;
    for (const auto& [index, filed] : *shop.ShopOffersByCategoryId().Find("Gifts")) keys.push_back(index);
    EXPECT_EQ(keys, (std::vector<int32_t>{0, 2})) << "gaps stay gaps";
    // Has the same category and index as the gift offer. The shop refuses the clash when it is
    // built instead of replacing one offer with the other.
    auto clash = std::make_shared<ShopOfferController>("clash", "", "Gifts", 0, Rewards{}, Options{});
    EXPECT_THROW(ShopController({offer, clash}), std::invalid_argument);
    EXPECT_THROW(FindOffer(shop, "Gifts", 1), std::out_of_range);
    free->Dispose();
    pricey->Dispose();
}

TEST_F(ShopTest, SaveControllerCountsPurchasesAndStampsTheFreeClaim) {
    auto free = std::make_shared<FreePurchaseOption>();
    free->Initialize();
    auto claim = std::make_shared<ShopOfferController>(std::string(ShopIds::HardCurrencyFreeOffer), "",
                                                       "HardCurrencyOffers", 0, Rewards{}, Options{free});
    auto shards =
        std::make_shared<ShopOfferController>("shards", "", "ResourceExchangeOffers", 0, Rewards{}, Options{free});
    auto shop = std::make_shared<ShopController>(std::vector<ShopOfferPtr>{claim, shards});
    auto saved = std::make_shared<ShopSaveData>();
    // Both keys turn into the same one once each dot is written as DOT, so their counts are added:
    // 2 + 1 = 3. The constructor does this, before Initialize.
    saved->boughtCountByOfferId = {{"com.old.pack", 2}, {"comDOTold.pack", 1}};
    ShopSaveDataController controller(shop, time, At(4, 12), saved);
    EXPECT_EQ(saved->boughtCountByOfferId, (std::map<std::string, int32_t>{{"comDOToldDOTpack", 3}}))
        << "dotted keys of older builds are converted and merged";

    int changes = 0;
    // Subscribed before Initialize so that the changes made there are counted too.
    auto counted = controller.OnSaveDataChangedAsObservable().Subscribe([&](rx::Unit) { ++changes; });
    controller.Initialize();
    EXPECT_EQ(changes, 2);
    // Taken from the moment passed to the constructor, not from the fake time.
    EXPECT_EQ(saved->starterPackTimeUntilNotAvailableTimestamp, At(4, 12));
    Purchase(*claim);
    Purchase(*shards);
    Purchase(*shards);
    EXPECT_EQ(saved->boughtCountByOfferId.at("comDOTmorvantisDOTshopDOTfreeclaimablehardcurrency"), 1);
    EXPECT_EQ(saved->boughtCountByOfferId.at("shards"), 2);
    EXPECT_EQ(saved->lastFreeHardCurrencyOfferClaimTime, At(1, 22, 30));
    // Two changes from Initialize and one for each of the three purchases. The free claim updates
    // both its count and its time, but is announced once.
    EXPECT_EQ(changes, 5);
    // A count at the int's top stays there instead of turning negative.
    saved->boughtCountByOfferId["shards"] = std::numeric_limits<int32_t>::max();
    // One more purchase would overflow the int, so the count has to stop at the maximum.
    Purchase(*shards);
    EXPECT_EQ(saved->boughtCountByOfferId.at("shards"), std::numeric_limits<int32_t>::max());
    controller.Dispose();
    free->Dispose();
}

}  // namespace
}  // namespace px::shop
