#pragma once

#include <cstdint>
#include <memory>

#include "common/ads/rewarded_ad.h"
#include "core/rx/observable.h"
#include "core/rx/subject.h"
#include "core/tasks/scope.h"
#include "core/tasks/task.h"

namespace px::ads {

// An ad offer the game puts up by itself for a while; the timed ad placement manager decides which and when.
class ITimedAdPlacement {
public:
    virtual ~ITimedAdPlacement() = default;

    virtual bool CanBeActivated() const = 0;
    // Higher is preferred.
    virtual int32_t ShowPriority() const = 0;
    // How long the offer stays up.
    virtual float ActiveTimeInSeconds() const = 0;
    // True when the ad was watched to the reward.
    virtual tasks::Task<bool> Watch() = 0;
    // Called as the offer goes up, to fix its reward.
    virtual void StartRewards() = 0;
    // The player dismissed the offer.
    virtual void Close() = 0;
    // One signal per successful watch.
    virtual rx::Observable<rx::Unit> OnAdWatched() const = 0;
    // One signal per Close.
    virtual rx::Observable<rx::Unit> OnAdClosed() const = 0;
};

// The base of every timed offer: one rewarded placement and the offer's signals. Its watches run in its own scope.
class TimedAdPlacement : public virtual ITimedAdPlacement {
public:
    explicit TimedAdPlacement(std::shared_ptr<IRewardedAd> rewardedAd) : rewardedAd_(std::move(rewardedAd)) {}

    int32_t ShowPriority() const override { return 0; }
    // Shows the ad; on Success grants the reward (OnSuccessfulWatch), signals OnAdWatched and answers true. A failed
    // ad answers false and leaves the offer up.
    tasks::Task<bool> Watch() override { return scope_.Start(&TimedAdPlacement::WatchAd, this); }
    void Close() override { onAdClosed_.OnNext(); }
    rx::Observable<rx::Unit> OnAdWatched() const override { return onAdWatched_.AsObservable(); }
    rx::Observable<rx::Unit> OnAdClosed() const override { return onAdClosed_.AsObservable(); }

protected:
    // Grants the reward.
    virtual void OnSuccessfulWatch() = 0;

private:
    tasks::Task<bool> WatchAd();

    std::shared_ptr<IRewardedAd> rewardedAd_;
    rx::Subject<rx::Unit> onAdWatched_;
    rx::Subject<rx::Unit> onAdClosed_;
    // Last, so that a pending watch ends before the fields it uses.
    tasks::Scope scope_;
};

}  // namespace px::ads
