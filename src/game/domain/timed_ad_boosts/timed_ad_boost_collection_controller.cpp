/*
 * Keeps a row of ad-activated boosts and one final boost running against the UTC clock. The
 * constructor gives each position an active-until time from the saved ones, Initialize turns these
 * times into active states, and a check at each update switches off what has run out. A watched ad
 * and a claim of the final boost both go through Activate, which switches the boost on and sets
 * its new end. RecomputeNextBoost has to follow such changes, because SetActive updates neither
 * the next boost nor the all-active flag.
 */
#include "game/domain/timed_ad_boosts/timed_ad_boost_collection_controller.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "core/rx/frame_streams.h"

namespace px::timed_ad_boosts {

namespace {

DateTimeOffset SavedOrEarliest(const std::map<int32_t, DateTimeOffset>& saved, int32_t index) {
    const auto found = saved.find(index);
    return found == saved.end() ? DateTimeOffset() : found->second;
}

DateTimeOffset Plus(DateTimeOffset instant, TimeSpan span) {
    return DateTimeOffset::FromUtc(instant.UtcDateTime() + span);
}

}  // namespace

TimedAdBoostCollectionController::TimedAdBoostCollectionController(
    TimedAdBoostCollectionConfig config, std::shared_ptr<ads::IRewardedAd> rewardedAd,
    std::shared_ptr<const time_provider::ITimeProvider> timeProvider, const std::shared_ptr<const StatsById>& stats,
    const std::map<int32_t, DateTimeOffset>& savedActiveUntil)
    : config_(std::move(config)), rewardedAd_(std::move(rewardedAd)), timeProvider_(std::move(timeProvider)) {
    const auto addTimestamp = [&](int32_t index) {
        // Row and final boost share this map, so a final boost that reuses a row position is
        // caught as well. The check runs before adBoosts_.TryAdd, whose result can therefore be
        // ignored.
        if (!activeUntilTimestamps_.TryAdd(index,
                                           rx::Property<DateTimeOffset>(SavedOrEarliest(savedActiveUntil, index)))) {
            throw std::invalid_argument(fmt::format("The timed ad boost position {} is configured twice", index));
        }
    };
    for (const TimedAdBoostConfig& boost : config_.boostConfigs) {
        addTimestamp(boost.positionIndex);
        adBoosts_.TryAdd(boost.positionIndex, std::make_shared<TimedAdBoostController>(boost, stats));
    }
    addTimestamp(config_.finalBoostConfig.positionIndex);
    finalAdBoost_ = std::make_shared<TimedAdBoostController>(config_.finalBoostConfig, stats);
}

void TimedAdBoostCollectionController::Initialize() {
    const DateTimeOffset now = timeProvider_->GetNowUtc();
    // A saved time equal to now counts as run out. A boost without a saved time holds the earliest
    // date and starts inactive.
    for (const auto& [index, boost] : adBoosts_) boost->SetActive(activeUntilTimestamps_.At(index).Value() > now);
    finalAdBoost_->SetActive(GetFinalBoostActiveUntil().Value() > now);
    RecomputeNextBoost();
    disposables_ += rx::EveryUpdate().Subscribe([this](int64_t) { CheckExpiry(); });
}

void TimedAdBoostCollectionController::Dispose() {
    // The check and any pending watch end first, so neither can switch a boost after its modifiers
    // are gone. The active-until times stay as they are.
    disposables_.Clear();
    scope_.Cancel();
    for (const auto& [index, boost] : adBoosts_) boost->Dispose();
    finalAdBoost_->Dispose();
}

void TimedAdBoostCollectionController::CheckExpiry() {
    const DateTimeOffset now = timeProvider_->GetNowUtc();
    bool changed = false;
    for (const auto& [index, boost] : adBoosts_) {
        // The time of an expired boost stays in the past, so without the IsActive test
        // SetActive(false) would run again at every update.
        if (activeUntilTimestamps_.At(index).Value() < now && boost->IsActive().Value()) {
            boost->SetActive(false);
            changed = true;
        }
    }
    if (GetFinalBoostActiveUntil().Value() < now && finalAdBoost_->IsActive().Value()) {
        finalAdBoost_->SetActive(false);
        changed = true;
    }
    if (changed) RecomputeNextBoost();
}

void TimedAdBoostCollectionController::RecomputeNextBoost() {
    const auto rowSize = static_cast<int32_t>(adBoosts_.Count());
    // Looks boosts up by position, not by order, so the row's positions must run from 0 without
    // gaps. With 0 and 2 active out of three, the loop stops at 1, which becomes the next boost.
    int32_t index = 0;
    while (index < rowSize && adBoosts_.At(index)->IsActive().Value()) ++index;
    nextBoostToActivate_.Set(index < rowSize ? adBoosts_.At(index) : nullptr);
    areAllBoostsActive_.Set(index >= rowSize);
}

tasks::Task<bool> TimedAdBoostCollectionController::WatchAndActivate() {
    if (co_await rewardedAd_->Show() != ads::ShowResult::Success) co_return false;
    // Read after the ad has ended, since a boost may have run out while it was showing. The copied
    // pointer keeps the boost alive through Activate.
    const std::shared_ptr<ITimedAdBoostController> next = nextBoostToActivate_.Value();
    Activate(next ? *next : *finalAdBoost_);
    RecomputeNextBoost();
    co_return true;
}

void TimedAdBoostCollectionController::ClaimFinalBoost() {
    if (!areAllBoostsActive_.Value()) throw std::logic_error("Cannot claim final boost when not all boosts are active");
    if (finalAdBoost_->IsActive().Value()) throw std::logic_error("Final boost is already active");
    Activate(*finalAdBoost_);
    RecomputeNextBoost();
}

void TimedAdBoostCollectionController::Activate(ITimedAdBoostController& boost) {
    boost.SetActive(true);
    // Counts from now and not from the old end: restarting a final boost that still has time left
    // does not add that time.
    activeUntilTimestamps_.At(boost.Config().positionIndex)
        .Set(Plus(timeProvider_->GetNowUtc(), TimeSpan::FromSeconds(config_.boostActiveTimeSeconds)));
}

const rx::ReadOnlyProperty<DateTimeOffset>& TimedAdBoostCollectionController::GetActiveUntil(
    int32_t positionIndex) const {
    if (const auto* found = activeUntilTimestamps_.Find(positionIndex)) return *found;
    throw std::out_of_range(fmt::format("No timed ad boost at position {}", positionIndex));
}

}  // namespace px::timed_ad_boosts
