#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/rx/observable.h"
#include "core/rx/property.h"
#include "core/tasks/task.h"
#include "core/time/time_span.h"
#include "sdk/ads/revenue_paid_data.h"

namespace px::ads {

// How one show of a rewarded ad ended. Only Success earns the reward.
enum class ShowResult : uint8_t { Success = 0, Failure = 1 };

// The ad network side of rewarded placements. An ad id is always the network's unit id of a placement.
class IRewardedAdProvider {
public:
    virtual ~IRewardedAdProvider() = default;

    virtual bool IsRewardedAdReady(std::string_view adId) const = 0;
    virtual void LoadRewardedAd(std::string_view adId) = 0;
    // placement: the placement's name, reported on OnAdShown.
    virtual tasks::Task<ShowResult> ShowRewardedAd(std::string adId, std::string placement) = 0;
    virtual rx::Observable<RevenuePaidData> OnRevenuePaid() const = 0;
    // The placement of every completed show.
    virtual rx::Observable<std::string> OnAdShown() const = 0;
    // How long each completed show took.
    virtual rx::Observable<TimeSpan> OnAdShownDuration() const = 0;
    // True while a show is pending.
    virtual const rx::ReadOnlyProperty<bool>& IsWatchingAd() const = 0;
};

}  // namespace px::ads
