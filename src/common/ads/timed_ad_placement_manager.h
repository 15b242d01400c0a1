#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "common/ads/timed_ad_placement.h"
#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/reactive_assets/reactive_asset.h"
#include "core/rx/observable.h"
#include "core/rx/property.h"
#include "core/rx/subscription.h"
#include "core/tasks/cancellation.h"
#include "core/tasks/scope.h"
#include "core/tasks/task.h"
#include "core/time/time_span.h"
#include "engine/math/rect.h"

namespace px::ads {

// x is the minimum and y the maximum, in seconds; both ends can be drawn.
struct TimedAdPlacementManagerConfig {
    Vec2 initialDelayRangeInSeconds{0, 0};
    // The gap between two offers.
    Vec2 adFrequencyRangeInSeconds{0, 0};

    bool operator==(const TimedAdPlacementManagerConfig&) const = default;
};

using TimedAdPlacementManagerConfigReactiveAsset = reactive_assets::ReactiveAsset<TimedAdPlacementManagerConfig>;

// Which timed offer is up, read by the offer's button and pop-up.
class ITimedAdPlacementManager {
public:
    virtual ~ITimedAdPlacementManager() = default;

    virtual Vec2 AdFrequencyRangeInSeconds() const = 0;
    virtual void SetAdFrequencyRangeInSeconds(Vec2 range) = 0;
    // Null while no offer is up.
    virtual const rx::ReadOnlyProperty<std::shared_ptr<ITimedAdPlacement>>& ActiveTimedAd() const = 0;
    // What is left of the offer's time; zero while none is up.
    virtual TimeSpan ActiveTimeLeft() const = 0;
    // The whole time of the offer put up last.
    virtual TimeSpan TotalActiveTime() const = 0;
};

// Puts the timed offers up while enabled: after a random initial delay the eligible offer of highest priority
// (never the last one twice in a row while another is eligible; a random one among equals) goes up for its active
// time, which stands still while tickActiveTime is false and ends in the frame after a watch or a close; then a
// random gap, and the next pick. Every wait counts scaled frame time of the installed task scheduler and draws
// from the installed random source.
//
// Turning isEnabled false ends the running cycle and takes its offer down; true starts a new cycle with a new
// initial delay. Dispose ends the cycle too.
class TimedAdPlacementManager final : public ITimedAdPlacementManager,
                                      public initializables::IInitializable,
                                      public dependency_injection::IDisposable {
public:
    // isEnabled may have no value for a while; the manager stays off until its first.
    TimedAdPlacementManager(TimedAdPlacementManagerConfig config,
                            std::vector<std::shared_ptr<ITimedAdPlacement>> timedAds, rx::Observable<bool> isEnabled,
                            std::shared_ptr<const rx::ReadOnlyProperty<bool>> tickActiveTime);

    void Initialize() override;
    void Dispose() override;

    Vec2 AdFrequencyRangeInSeconds() const override { return adFrequencyRangeInSeconds_; }
    void SetAdFrequencyRangeInSeconds(Vec2 range) override { adFrequencyRangeInSeconds_ = range; }
    const rx::ReadOnlyProperty<std::shared_ptr<ITimedAdPlacement>>& ActiveTimedAd() const override {
        return activeTimedAd_;
    }
    TimeSpan ActiveTimeLeft() const override { return activeTimeLeft_; }
    TimeSpan TotalActiveTime() const override { return totalActiveTime_; }

private:
    tasks::Task<> RunCycle(tasks::CancellationToken token);
    std::shared_ptr<ITimedAdPlacement> PickNext() const;
    void StartCycle();
    void StopCycle();
    // Takes the offer down.
    void EndWindow();

    TimedAdPlacementManagerConfig config_;
    std::vector<std::shared_ptr<ITimedAdPlacement>> timedAds_;
    rx::Observable<bool> isEnabled_;
    std::shared_ptr<const rx::ReadOnlyProperty<bool>> tickActiveTime_;
    Vec2 adFrequencyRangeInSeconds_;
    std::shared_ptr<ITimedAdPlacement> lastActiveAd_;
    rx::Property<std::shared_ptr<ITimedAdPlacement>> activeTimedAd_;
    TimeSpan activeTimeLeft_;
    TimeSpan totalActiveTime_;
    bool watched_ = false;
    bool closed_ = false;
    rx::SubscriptionBag windowSubscriptions_;
    rx::SubscriptionBag isEnabledSubscription_;
    std::optional<tasks::CancellationSource> cycle_;
    // Last, so that the cycle ends before the fields it uses.
    tasks::Scope scope_;
};

}  // namespace px::ads
