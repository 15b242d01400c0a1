#include "sdk/ads/local_mediation_sdk.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/rx/subscription.h"

namespace px::ads {
namespace {

// Writes each rewarded ad event as one line, the kind followed by the unit id, so that a single
// comparison covers both content and order. The handlers keep a pointer to this object, so it must
// stay where it was built.
struct Journal {
    explicit Journal(const IMediationSdk& sdk) {
        const auto note = [this](std::string what) {
            return [this, what](const RewardedAdEvent& event) { lines.push_back(what + " " + event.adUnitId); };
        };
        // Failures carry another event type and so need a handler of their own.
        const auto noteError = [this](std::string what) {
            return [this, what](const RewardedAdErrorEvent& event) { lines.push_back(what + " " + event.adUnitId); };
        };
        bag += sdk.OnRewardedAdLoaded().Subscribe(note("loaded"));
        bag += sdk.OnRewardedAdLoadFailed().Subscribe(noteError("load failed"));
        bag += sdk.OnRewardedAdDisplayed().Subscribe(note("displayed"));
        bag += sdk.OnRewardedAdRevenuePaid().Subscribe(note("revenue"));
        bag += sdk.OnRewardedAdReceivedReward().Subscribe(note("reward"));
        bag += sdk.OnRewardedAdHidden().Subscribe(note("hidden"));
        bag += sdk.OnRewardedAdDisplayFailed().Subscribe(noteError("display failed"));
    }
    std::vector<std::string> lines;
    // Declared after the lines and so destroyed before them, as the handlers held through it write
    // to them.
    rx::SubscriptionBag bag;
};

TEST(LocalMediationSdkTest, ALoadedUnitShowsOnceThroughEveryEventAndAnUnloadedOneFailsToDisplay) {
    LocalMediationSdk sdk;
    Journal journal(sdk);
    // Nothing is loaded yet, so this show only reports "display failed", the first line of the
    // journal.
    sdk.ShowRewardedAd("unit", "InstantIncome");
    sdk.LoadRewardedAd("unit");
    EXPECT_TRUE(sdk.IsRewardedAdReady("unit"));
    sdk.ShowRewardedAd("unit", "InstantIncome");
    EXPECT_FALSE(sdk.IsRewardedAdReady("unit"));
    // The reward comes before the ad is hidden, and the second show appears once in full.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"display failed unit", "loaded unit", "displayed unit",
                                                       "revenue unit", "reward unit", "hidden unit"}));
}

TEST(LocalMediationSdkTest, ToldToFailItFailsLoadsShowsAndInitialization) {
    LocalMediationSdk sdk({.failInitialization = true, .failLoads = true, .failShows = true});
    Journal journal(sdk);
    sdk.LoadRewardedAd("unit");
    sdk.ShowRewardedAd("unit", "InstantIncome");
    EXPECT_FALSE(sdk.IsRewardedAdReady("unit"));
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"load failed unit", "display failed unit"}));
    // Initialization reports failure by throwing, unlike loads and shows, which report it through
    // events.
    EXPECT_THROW(sdk.Initialize("key"), std::runtime_error);
}

}  // namespace
}  // namespace px::ads
