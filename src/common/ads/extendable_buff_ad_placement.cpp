/*
 * Turns successful ads into buff time and runs that time down frame by frame. WatchAndExtend adds
 * the time and, when the buff was off, starts CountDown, which calls OnActive, subtracts the frame
 * times and ends with OnInactive. Both share the time left and refresh CanWatchAd after changing
 * it.
 */
#include "common/ads/extendable_buff_ad_placement.h"

#include <algorithm>
#include <utility>

#include "common/ads/whole_milliseconds.h"
#include "core/tasks/scheduler.h"

namespace px::ads {

ExtendableBuffAdPlacement::ExtendableBuffAdPlacement(std::shared_ptr<IRewardedAd> rewardedAd,
                                                     ExtendableBuffAdPlacementConfig config)
    : rewardedAd_(std::move(rewardedAd)), config_(config) {}

TimeSpan ExtendableBuffAdPlacement::MaxActiveTime() const {
    return WholeMilliseconds(config_.maxActiveTimeInSeconds);
}

tasks::Task<bool> ExtendableBuffAdPlacement::WatchAndExtend() {
    if (co_await rewardedAd_->Show() != ShowResult::Success) co_return false;
    const bool wasActive = isActive_.Value();
    isActive_.Set(true);
    const double extended = (activeTimeLeft_ + WholeMilliseconds(config_.addedTimePerAdInSeconds)).TotalSeconds();
    // Time over the maximum is lost: with 80 s left, 30 s added and a maximum of 100 s, the buff
    // stands at 100 s, not 110 s.
    activeTimeLeft_ = WholeMilliseconds(std::min<double>(extended, config_.maxActiveTimeInSeconds));
    UpdateCanWatchAd();
    // A running countdown picks up the longer time by itself; a second one would subtract each
    // frame twice.
    if (!wasActive) scope_.Start(&ExtendableBuffAdPlacement::CountDown, this).Forget();
    co_return true;
}

tasks::Task<> ExtendableBuffAdPlacement::CountDown() {
    OnActive();
    while (activeTimeLeft_ > TimeSpan()) {
        co_await tasks::NextFrame();
        activeTimeLeft_ = activeTimeLeft_ - WholeMilliseconds(tasks::CurrentScheduler().DeltaTime());
        UpdateCanWatchAd();
    }
    isActive_.Set(false);
    OnInactive();
}

void ExtendableBuffAdPlacement::UpdateCanWatchAd() {
    // With 30 s per ad and a maximum of 100 s this turns true once 70 s or less are left.
    canWatchAd_.Set(activeTimeLeft_ + WholeMilliseconds(config_.addedTimePerAdInSeconds) <= MaxActiveTime());
}

IncomeBuffAdPlacement::IncomeBuffAdPlacement(
    std::shared_ptr<IRewardedAd> rewardedAd, IncomeBuffAdPlacementConfig config,
    std::shared_ptr<processing_pipelines::IProcessingPipeline<BigDouble>> incomeProcessingPipeline)
    : ExtendableBuffAdPlacement(std::move(rewardedAd), config),
      config_(config),
      incomeProcessingPipeline_(std::move(incomeProcessingPipeline)) {}

void IncomeBuffAdPlacement::OnActive() {
    const BigDouble multiplier(static_cast<double>(config_.incomeMultiplier));
    // The handle is kept because disposing it in OnInactive is what takes the multiplier out
    // again.
    incomeMultiplierProcessor_ = incomeProcessingPipeline_->AddProcessor(
        [multiplier](const BigDouble& value) { return value * multiplier; }, {}, MultiplierPriority);
}

}  // namespace px::ads
