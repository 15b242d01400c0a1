/*
 * Tests how the mediation provider turns raw SDK events into show results, load retries and
 * revenue data. The fake SDK records load and show requests and does nothing else with them; the
 * test then raises the events an SDK would send, in the order it wants to examine. The provider
 * combines those events into the task returned by ShowRewardedAd, and engine frames supply the
 * time for its late-reward wait and its retry delays.
 */
#include "common/ads/mediation_ad_provider.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/lifecycle_recorder.h"

namespace px::ads {
namespace {

// An SDK whose events the test raises by hand.
class FakeSdk final : public IMediationSdk {
public:
    void SetUserId(std::string_view) override {}
    void Initialize(std::string_view) override {}
    rx::Observable<rx::Unit> OnInitialized() const override { return initialized.AsObservable(); }
    bool IsRewardedAdReady(std::string_view) const override { return true; }
    void LoadRewardedAd(std::string_view adUnitId) override { loads.emplace_back(adUnitId); }
    void ShowRewardedAd(std::string_view adUnitId, std::string_view) override { shows.emplace_back(adUnitId); }
    rx::Observable<RewardedAdEvent> OnRewardedAdLoaded() const override { return loaded.AsObservable(); }
    rx::Observable<RewardedAdErrorEvent> OnRewardedAdLoadFailed() const override { return loadFailed.AsObservable(); }
    // Displayed and clicked events share one subject, which no test here raises.
    rx::Observable<RewardedAdEvent> OnRewardedAdDisplayed() const override { return other.AsObservable(); }
    rx::Observable<RewardedAdEvent> OnRewardedAdClicked() const override { return other.AsObservable(); }
    rx::Observable<RewardedAdEvent> OnRewardedAdRevenuePaid() const override { return revenue.AsObservable(); }
    rx::Observable<RewardedAdEvent> OnRewardedAdHidden() const override { return hidden.AsObservable(); }
    rx::Observable<RewardedAdErrorEvent> OnRewardedAdDisplayFailed() const override {
        return displayFailed.AsObservable();
    }
    rx::Observable<RewardedAdEvent> OnRewardedAdReceivedReward() const override { return reward.AsObservable(); }

    rx::Subject<rx::Unit> initialized;
    rx::Subject<RewardedAdEvent> loaded, other, revenue, hidden, reward;
    rx::Subject<RewardedAdErrorEvent> loadFailed, displayFailed;
    std::vector<std::string> loads;
    std::vector<std::string> shows;
};

// Keeps logged lines for comparison and drops everything else it is given.
class RecordingCrashReporter final : public crash_reports::ICrashReporter {
public:
    void SetUserId(std::string_view) override {}
    void SetCollectionEnabled(bool) override {}
    void Log(std::string_view message) override { lines.emplace_back(message); }
    void LogException(std::exception_ptr) override {}
    std::vector<std::string> lines;
};

struct MediationAdProviderTest : px::testing::EngineFixture, ::testing::Test {
    MediationAdProviderTest() { provider->Initialize(); }
    // The body runs before the members are destroyed, so the provider is disposed while the SDK
    // and its subjects still exist.
    ~MediationAdProviderTest() override { provider->Dispose(); }

    RewardedAdEvent Event(std::string unit = "unit") {
        return {std::move(unit), {.networkName = "net", .revenue = 0.5}};
    }

    std::shared_ptr<FakeSdk> sdk = std::make_shared<FakeSdk>();
    std::shared_ptr<RecordingCrashReporter> crashes = std::make_shared<RecordingCrashReporter>();
    std::shared_ptr<MediationAdProvider> provider = std::make_shared<MediationAdProvider>(sdk, crashes);
};

TEST_F(MediationAdProviderTest, ARewardReportedBeforeOrWithinAFrameAfterHidingPaysAndAHiddenAdAloneDoesNot) {
    enum class Order { RewardThenHidden, HiddenThenRewardNextUpdate, HiddenOnly };
    // All three orders run on the same provider and unit, so a reward left over from one pass
    // would wrongly pay the next. HiddenOnly comes last and shows that nothing is carried over
    // from the two paid shows.
    for (const auto [order, expected] : {std::pair{Order::RewardThenHidden, ShowResult::Success},
                                         std::pair{Order::HiddenThenRewardNextUpdate, ShowResult::Success},
                                         std::pair{Order::HiddenOnly, ShowResult::Failure}}) {
        std::vector<std::string> shown;
        std::vector<TimeSpan> durations;
        // Lives for one pass only, so its subscriptions end before the vectors they write to are
        // replaced.
        rx::SubscriptionBag watch;
        watch += provider->OnAdShown().Subscribe([&](const std::string& placement) { shown.push_back(placement); });
        watch += provider->OnAdShownDuration().Subscribe([&](TimeSpan duration) { durations.push_back(duration); });

        auto show = provider->ShowRewardedAd("unit", "InstantIncome");
        EXPECT_TRUE(provider->IsWatchingAd().Value());
        // Lets a frame of time pass while the ad is up, so that the reported duration can be above
        // zero.
        Step();
        if (order == Order::RewardThenHidden) sdk->reward.OnNext(Event());
        sdk->hidden.OnNext(Event());
        if (order == Order::HiddenThenRewardNextUpdate) sdk->reward.OnNext(Event());
        EXPECT_FALSE(show.IsDone()) << "the hidden ad waits one frame for a late reward";
        Step();

        ASSERT_TRUE(show.IsDone());
        EXPECT_EQ(show.Result(), expected) << static_cast<int>(order);
        EXPECT_FALSE(provider->IsWatchingAd().Value());
        EXPECT_EQ(shown, std::vector<std::string>{"InstantIncome"});
        ASSERT_EQ(durations.size(), 1u);
        EXPECT_GT(durations[0], TimeSpan());
    }
}

TEST_F(MediationAdProviderTest, ARewardWithNoShowPendingIsIgnoredAndDoesNotPayTheNextShow) {
    // No show is waiting, so this reward must be dropped; if it were kept, the show below would
    // succeed on its hidden event alone.
    sdk->reward.OnNext(Event());

    auto show = provider->ShowRewardedAd("unit", "TimedAdBoost");
    auto again = provider->ShowRewardedAd("unit", "TimedAdBoost");
    ASSERT_TRUE(again.IsDone());
    EXPECT_EQ(again.Result(), ShowResult::Failure) << "one pending show per unit";
    // The refused second show fails within the call and never reaches the SDK, which leaves the
    // first show pending and untouched.
    EXPECT_EQ(sdk->shows.size(), 1u);

    sdk->hidden.OnNext(Event());
    Step();
    ASSERT_TRUE(show.IsDone());
    EXPECT_EQ(show.Result(), ShowResult::Failure);
}

TEST_F(MediationAdProviderTest, ADisplayFailureFailsTheShowAndEveryHiddenAdUntilAnAdLoads) {
    auto failed = provider->ShowRewardedAd("unit", "InstantIncome");
    // Unlike a hidden ad, a display failure ends the show at once, with no frame of waiting.
    sdk->displayFailed.OnNext({"unit", {.code = 7, .message = "no fill", .loadFailureInfo = {}}});
    ASSERT_TRUE(failed.IsDone());
    EXPECT_EQ(failed.Result(), ShowResult::Failure);
    EXPECT_EQ(crashes->lines, std::vector<std::string>{"Ad unit failed to display: 7, no fill"});

    auto other = provider->ShowRewardedAd("other", "TimedAdBoost");
    // Reward followed by hidden would normally pay, but the display failure of "unit" is still
    // remembered and turns this show of "other" into a failure.
    sdk->reward.OnNext(Event("other"));
    sdk->hidden.OnNext(Event("other"));
    Step();
    EXPECT_EQ(other.Result(), ShowResult::Failure) << "the flag is the provider's, not the unit's";

    // A load of either unit clears the remembered failure: "unit" loads here, and "other" pays
    // again.
    sdk->loaded.OnNext(Event("unit"));
    auto next = provider->ShowRewardedAd("other", "TimedAdBoost");
    sdk->reward.OnNext(Event("other"));
    sdk->hidden.OnNext(Event("other"));
    Step();
    EXPECT_EQ(next.Result(), ShowResult::Success);
}

TEST_F(MediationAdProviderTest, FailedLoadsRetryWithGrowingDelaysAndLogFromTheThirdOn) {
    provider->LoadRewardedAd("unit");
    ASSERT_EQ(sdk->loads.size(), 1u);
    std::vector<double> waits;
    for (int failure = 1; failure <= 7; ++failure) {
        sdk->loadFailed.OnNext({"unit", {.code = 3, .message = "timeout", .loadFailureInfo = "none filled"}});
        double waited = 0;
        // The first load makes the size 1, so it equals the failure number until the retry adds an
        // entry: after failure 1 the loop runs until the size is 2.
        while (sdk->loads.size() == static_cast<size_t>(failure)) {
            Step({}, TimeSpan::FromSeconds(0.25));
            waited += 0.25;
        }
        waits.push_back(waited);
        // The first two failures stay silent and each later one logs an error: failure 3 gives one
        // in total, failure 7 gives five.
        EXPECT_EQ(logger->errors.size(), static_cast<size_t>(std::max(0, failure - 2))) << failure;
    }
    // The delay doubles with each failure, from 2 s up to a cap of 64 s, reached at the sixth. The
    // tolerance of 0.3 covers one 0.25 s step of the loop above.
    const std::vector<double> expected{2, 4, 8, 16, 32, 64, 64};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(waits[i], expected[i], 0.3) << "failure " << i + 1;
    EXPECT_EQ(logger->errors.back(), "Ad unit failed to load for 7 attempts! 3, timeout, none filled");

    // An explicit load resets the failure count, unlike the automatic retries, so the next failure
    // counts as the first and logs nothing.
    provider->LoadRewardedAd("unit");
    sdk->loadFailed.OnNext({"unit", {.code = 3, .message = "timeout", .loadFailureInfo = ""}});
    EXPECT_EQ(logger->errors.size(), 5u) << "a load starts the count again";
    EXPECT_EQ(MediationAdProvider::LoadRetryDelay(1), TimeSpan::FromSeconds(2));
}

TEST_F(MediationAdProviderTest, RevenueReachesSubscribersInDollars) {
    std::vector<RevenuePaidData> paid;
    {
        // The subscription ends with this block, so the second revenue event below reaches nobody
        // and one entry remains.
        auto subscription =
            provider->OnRevenuePaid().Subscribe([&](const RevenuePaidData& data) { paid.push_back(data); });
        sdk->revenue.OnNext(Event());
    }
    sdk->revenue.OnNext(Event());
    // The SDK event carries only the network, the unit and the amount; the currency is filled in
    // by the provider.
    EXPECT_EQ(paid, std::vector<RevenuePaidData>{RevenuePaidData("net", "unit", "USD", 0.5)});
}

}  // namespace
}  // namespace px::ads
