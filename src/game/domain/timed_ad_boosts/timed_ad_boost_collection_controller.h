#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "common/ads/rewarded_ad.h"
#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/reactive_assets/reactive_asset.h"
#include "common/time_provider/time_provider.h"
#include "core/collections/insertion_ordered_map.h"
#include "core/rx/property.h"
#include "core/rx/subscription.h"
#include "core/tasks/scope.h"
#include "core/tasks/task.h"
#include "core/time/date_time.h"
#include "game/domain/timed_ad_boosts/timed_ad_boost_config.h"
#include "game/domain/timed_ad_boosts/timed_ad_boost_controller.h"

namespace px::timed_ad_boosts {

using TimedAdBoostsByPosition = InsertionOrderedMap<int32_t, std::shared_ptr<ITimedAdBoostController>>;

// The row of timed ad boosts and the final boost, as the boost pop-up and the game screen read them.
class ITimedAdBoostCollectionController {
public:
    virtual ~ITimedAdBoostCollectionController() = default;

    virtual const TimedAdBoostCollectionConfig& Config() const = 0;
    // True when every boost of the row is active (also for an empty row).
    virtual const rx::ReadOnlyProperty<bool>& AreAllBoostsActive() const = 0;
    // The first inactive boost of the row; null when the row is active.
    virtual const rx::ReadOnlyProperty<std::shared_ptr<ITimedAdBoostController>>& NextBoostToActivate() const = 0;
    // The row by position index, in configured order; the final boost is not in it.
    virtual const TimedAdBoostsByPosition& AdBoosts() const = 0;
    virtual const std::shared_ptr<ITimedAdBoostController>& FinalAdBoost() const = 0;
    // Shows the ad; on success activates the next boost of the row, or (re)starts the final boost once the row is
    // active, and answers true. A failed ad changes nothing and answers false.
    virtual tasks::Task<bool> WatchAd() = 0;
    // Activates the final boost without an ad. Throws std::logic_error unless the whole row is active and the final
    // boost is not.
    virtual void ClaimFinalBoost() = 0;
    // When that boost runs out (UTC); the earliest date-time for one that never ran. Throws std::out_of_range for
    // an index that is neither in the row nor the final boost's.
    virtual const rx::ReadOnlyProperty<DateTimeOffset>& GetActiveUntil(int32_t positionIndex) const = 0;
    const rx::ReadOnlyProperty<DateTimeOffset>& GetFinalBoostActiveUntil() const {
        return GetActiveUntil(FinalAdBoost()->Config().positionIndex);
    }
};

// Each activation lasts BoostActiveTimeSeconds on the UTC clock from its moment, so boosts run out while the game
// is closed; a check at every update of the installed task scheduler switches off those whose time has passed.
// Throws std::invalid_argument, at construction, for a position index used twice.
class TimedAdBoostCollectionController final : public ITimedAdBoostCollectionController,
                                               public initializables::IInitializable,
                                               public dependency_injection::IDisposable {
public:
    TimedAdBoostCollectionController(TimedAdBoostCollectionConfig config, std::shared_ptr<ads::IRewardedAd> rewardedAd,
                                     std::shared_ptr<const time_provider::ITimeProvider> timeProvider,
                                     const std::shared_ptr<const StatsById>& stats,
                                     const std::map<int32_t, DateTimeOffset>& savedActiveUntil);

    // Activates the boosts whose saved time lies ahead and starts the per-frame check.
    void Initialize() override;
    // Ends the per-frame check and takes every boost's modifiers away.
    void Dispose() override;

    const TimedAdBoostCollectionConfig& Config() const override { return config_; }
    const rx::ReadOnlyProperty<bool>& AreAllBoostsActive() const override { return areAllBoostsActive_; }
    const rx::ReadOnlyProperty<std::shared_ptr<ITimedAdBoostController>>& NextBoostToActivate() const override {
        return nextBoostToActivate_;
    }
    const TimedAdBoostsByPosition& AdBoosts() const override { return adBoosts_; }
    const std::shared_ptr<ITimedAdBoostController>& FinalAdBoost() const override { return finalAdBoost_; }
    tasks::Task<bool> WatchAd() override {
        return scope_.Start(&TimedAdBoostCollectionController::WatchAndActivate, this);
    }
    void ClaimFinalBoost() override;
    const rx::ReadOnlyProperty<DateTimeOffset>& GetActiveUntil(int32_t positionIndex) const override;

private:
    tasks::Task<bool> WatchAndActivate();
    void CheckExpiry();
    void RecomputeNextBoost();
    void Activate(ITimedAdBoostController& boost);

    TimedAdBoostCollectionConfig config_;
    std::shared_ptr<ads::IRewardedAd> rewardedAd_;
    std::shared_ptr<const time_provider::ITimeProvider> timeProvider_;
    TimedAdBoostsByPosition adBoosts_;
    std::shared_ptr<ITimedAdBoostController> finalAdBoost_;
    InsertionOrderedMap<int32_t, rx::Property<DateTimeOffset>> activeUntilTimestamps_;
    rx::Property<bool> areAllBoostsActive_{false};
    rx::Property<std::shared_ptr<ITimedAdBoostController>> nextBoostToActivate_;
    rx::SubscriptionBag disposables_;
    // Last, so that a pending watch ends before the fields it uses.
    tasks::Scope scope_;
};

using TimedAdBoostCollectionControllerReactiveAsset =
    reactive_assets::ReactiveAsset<std::shared_ptr<ITimedAdBoostCollectionController>>;

}  // namespace px::timed_ad_boosts
