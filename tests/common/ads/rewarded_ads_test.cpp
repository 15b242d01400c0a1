/*
 * Covers a rewarded ad placement together with what surrounds it: the provider it shows through,
 * the counter of watched ads and the asset it is bound to. Show asks the provider whether an ad is
 * ready, passes on its answer, runs the success or not-available callback and requests the next
 * load. One test uses the no-ads provider, where shows succeed without an SDK, and the others
 * script the provider's answers through the fixture. Shows finish within the call, so frames are
 * stepped only for the delayed reload.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ads/ads_watched_counter.h"
#include "common/ads/no_ads_ad_provider.h"
#include "common/ads/rewarded_ad.h"
#include "common/ads/rewarded_ad_reactive_asset.h"
#include "engine/scene/lifecycle_recorder.h"

namespace px::ads {
namespace {

// A provider whose readiness and answers the test picks; shows complete within the call.
class ScriptedProvider final : public IRewardedAdProvider {
public:
    bool IsRewardedAdReady(std::string_view) const override { return ready; }
    void LoadRewardedAd(std::string_view adId) override { loads.emplace_back(adId); }
    tasks::Task<ShowResult> ShowRewardedAd(std::string, std::string) override {
        // The error travels inside the returned task and is not thrown from the call, so it
        // surfaces where the task's result is read.
        if (throws) return tasks::Task<ShowResult>::FromException(std::make_exception_ptr(std::runtime_error("sdk")));
        return tasks::Task<ShowResult>::FromResult(result);
    }
    rx::Observable<RevenuePaidData> OnRevenuePaid() const override { return {}; }
    rx::Observable<std::string> OnAdShown() const override { return {}; }
    rx::Observable<TimeSpan> OnAdShownDuration() const override { return {}; }
    const rx::ReadOnlyProperty<bool>& IsWatchingAd() const override { return watching_; }

    bool ready = true;
    bool throws = false;
    ShowResult result = ShowResult::Success;
    std::vector<std::string> loads;

private:
    rx::Property<bool> watching_{false};
};

struct RewardedAdsTest : px::testing::EngineFixture, ::testing::Test {
    std::shared_ptr<ScriptedProvider> provider = std::make_shared<ScriptedProvider>();
    int successes = 0;
    int notAvailable = 0;
    // Takes the provider by value and its callbacks capture `this`, so it is declared after the
    // provider and both counters.
    std::shared_ptr<RewardedAd> ad = std::make_shared<RewardedAd>(
        "unit-1", "InstantIncome", [this] { ++successes; }, [this] { ++notAvailable; }, provider);
};

TEST_F(RewardedAdsTest, WithNoAdsEveryShowSucceedsWithinTheCallAndIsCountedOnce) {
    auto noAds = std::make_shared<NoAdsAdProvider>();
    auto first = std::make_shared<RewardedAd>("unit-1", "InstantIncome", nullptr, nullptr, noAds);
    auto second = std::make_shared<RewardedAd>("unit-2", "TimedAdBoost", nullptr, nullptr, noAds);
    // Starts from 7 ads already watched; one success from each of the two placements brings it to
    // 9.
    AdsWatchedCounter counter(7, {first, second});
    counter.Initialize();
    std::vector<std::string> shown;
    std::vector<AdParameters> parameters;
    rx::SubscriptionBag watch;
    watch += noAds->OnAdShown().Subscribe([&](const std::string& placement) { shown.push_back(placement); });
    watch += first->OnSuccess().Subscribe([&](const AdParameters& given) { parameters.push_back(given); });
    int revenueEvents = 0;
    // With no ads there is no revenue: the stream completes without sending a value, and this flag
    // tells that apart from a stream that merely stays silent.
    bool revenueCompleted = false;
    watch += noAds->OnRevenuePaid().SubscribeObserver(
        {.onNext = [&](const RevenuePaidData&) { ++revenueEvents; }, .onCompleted = [&] { revenueCompleted = true; }});
    // Counts into the same variable as revenue, so the single check for 0 below covers both
    // streams.
    watch += noAds->OnAdShownDuration().Subscribe([&](TimeSpan) { ++revenueEvents; });

    auto shownFirst = first->Show();
    ASSERT_TRUE(shownFirst.IsDone());
    EXPECT_EQ(shownFirst.Result(), ShowResult::Success);
    EXPECT_EQ(second->Show().Result(), ShowResult::Success);

    EXPECT_EQ(shown, (std::vector<std::string>{"InstantIncome", "TimedAdBoost"}));
    ASSERT_EQ(parameters.size(), 1u);
    // Show without arguments hands null parameters to the subscribers. Only `first` is watched, so
    // the show of `second` adds no entry.
    EXPECT_EQ(parameters[0], nullptr);
    EXPECT_EQ(counter.AdsWatchedCount().Value(), 9);
    EXPECT_FALSE(noAds->IsWatchingAd().Value());
    EXPECT_EQ(revenueEvents, 0);
    EXPECT_TRUE(revenueCompleted);
    counter.Dispose();
}

TEST_F(RewardedAdsTest, ANotReadyProviderFailsWithoutALoadAndAFailedShowStillLoadsTheNext) {
    AdsWatchedCounter counter(0, {ad});
    counter.Initialize();

    // Without a ready ad the show ends before it reaches the provider's show: the not-available
    // callback runs and no load is requested.
    provider->ready = false;
    EXPECT_EQ(ad->Show().Result(), ShowResult::Failure);
    EXPECT_EQ(notAvailable, 1);
    EXPECT_TRUE(provider->loads.empty());

    provider->ready = true;
    // This ad was shown, even though it failed, so the next one is loaded; neither the success
    // callback nor the counter moves.
    provider->result = ShowResult::Failure;
    EXPECT_EQ(ad->Show().Result(), ShowResult::Failure);
    EXPECT_EQ(provider->loads, std::vector<std::string>{"unit-1"});
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(counter.AdsWatchedCount().Value(), 0);

    provider->result = ShowResult::Success;
    auto given = std::make_shared<const AdParameters::element_type>(AdParameters::element_type{{"source", 3}});
    AdParameters heard;
    auto watch = ad->OnSuccess().Subscribe([&](const AdParameters& parameters) { heard = parameters; });
    EXPECT_EQ(ad->Show(given).Result(), ShowResult::Success);
    // Compares pointers, not contents: subscribers receive the very map that was passed to Show.
    EXPECT_EQ(heard, given);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(counter.AdsWatchedCount().Value(), 1);
    counter.Dispose();
}

TEST_F(RewardedAdsTest, AProviderErrorFaultsTheShowAndSkipsTheRewardAndTheReload) {
    // A fault is treated differently from a Failure answer: a failed show still loads the next ad,
    // but here the exception skips both the success callback and the reload.
    provider->throws = true;
    auto shown = ad->Show();
    ASSERT_TRUE(shown.IsDone());
    EXPECT_THROW(shown.Result(), std::runtime_error);
    EXPECT_EQ(successes, 0);
    EXPECT_TRUE(provider->loads.empty());
}

TEST_F(RewardedAdsTest, InitializeLoadsAtOnceAndADelayedReloadWaitsForItsTime) {
    ad->Initialize();
    EXPECT_EQ(provider->loads.size(), 1u);
    ad->Reload(TimeSpan::FromSeconds(1));
    // 30 frames are half a second, too early for the 1 s reload; the 40 below bring the total to
    // 70 frames, about 1.17 s.
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_EQ(provider->loads.size(), 1u);
    for (int i = 0; i < 40; ++i) Step();
    EXPECT_EQ(provider->loads.size(), 2u);
}

TEST(RewardedAdReactiveAssetTest, ShowsTheAndroidUnitAndTakesThePlacementBoundUnderItsId) {
    RewardedAdReactiveAsset asset(
        {.id = "DoubleIdleIncome", .name = "double_idle", .adIdAndroid = "android-unit", .adIdIos = "ios-unit"});
    // Both platform ids are set, and the Android one is chosen here.
    EXPECT_EQ(asset.AdId(), "android-unit");
    EXPECT_EQ(asset.Name(), "double_idle");
    EXPECT_EQ(asset.Value(), nullptr);
    std::shared_ptr<IRewardedAd> placement =
        std::make_shared<RewardedAd>(asset.AdId(), asset.Name(), nullptr, nullptr, std::make_shared<NoAdsAdProvider>());
    // Binding fills the asset, which held null until now, with the same placement object;
    // ResetValue empties it again.
    asset.OnBound(dependency_injection::BoundValue::From<IRewardedAd>(placement));
    EXPECT_EQ(asset.Value(), placement);
    asset.ResetValue();
    EXPECT_EQ(asset.Value(), nullptr);
}

}  // namespace
}  // namespace px::ads
