#pragma once

#include <string>
#include <string_view>

#include "core/rx/observable.h"

namespace px::ads {

// What the mediation SDK tells about one ad.
struct MediationAdInfo {
    // The network that served the ad.
    std::string networkName;
    double revenue = 0;
};

struct MediationError {
    int code = 0;
    std::string message;
    // For load failures: the SDK's account of what each network answered.
    std::string loadFailureInfo;
};

// One event of a rewarded ad unit.
struct RewardedAdEvent {
    std::string adUnitId;
    MediationAdInfo info;
};

struct RewardedAdErrorEvent {
    std::string adUnitId;
    MediationError error;
};

// The ad mediation SDK: it loads and shows the rewarded ads of the ad units it is asked for and reports what
// happened as events. Every event reaches its subscribers on the main thread, inside a call or between frames; an
// adapter over a vendor SDK posts the vendor's callbacks there.
class IMediationSdk {
public:
    virtual ~IMediationSdk() = default;

    virtual void SetUserId(std::string_view userId) = 0;
    // Starts initialization; OnInitialized fires once it is done, which may be within this call. Throws when the
    // SDK cannot start.
    virtual void Initialize(std::string_view sdkKey) = 0;
    virtual rx::Observable<rx::Unit> OnInitialized() const = 0;

    virtual bool IsRewardedAdReady(std::string_view adUnitId) const = 0;
    virtual void LoadRewardedAd(std::string_view adUnitId) = 0;
    virtual void ShowRewardedAd(std::string_view adUnitId, std::string_view placement) = 0;

    virtual rx::Observable<RewardedAdEvent> OnRewardedAdLoaded() const = 0;
    virtual rx::Observable<RewardedAdErrorEvent> OnRewardedAdLoadFailed() const = 0;
    virtual rx::Observable<RewardedAdEvent> OnRewardedAdDisplayed() const = 0;
    virtual rx::Observable<RewardedAdEvent> OnRewardedAdClicked() const = 0;
    virtual rx::Observable<RewardedAdEvent> OnRewardedAdRevenuePaid() const = 0;
    // The player closed the ad, watched to the end or not.
    virtual rx::Observable<RewardedAdEvent> OnRewardedAdHidden() const = 0;
    virtual rx::Observable<RewardedAdErrorEvent> OnRewardedAdDisplayFailed() const = 0;
    // The player watched long enough to earn the reward; may come just after the hidden event.
    virtual rx::Observable<RewardedAdEvent> OnRewardedAdReceivedReward() const = 0;
};

}  // namespace px::ads
