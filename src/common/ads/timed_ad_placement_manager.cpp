/*
 * Drives the offers with one looping coroutine, RunCycle, which the isEnabled stream starts and
 * cancels through StartCycle and StopCycle. Each pass takes an offer from PickNext, publishes it
 * through activeTimedAd_, counts activeTimeLeft_ down frame by frame and clears the window before
 * the gap. The watch and close handlers only raise flags, which the coroutine reads on its next
 * frame.
 */
#include "common/ads/timed_ad_placement_manager.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "common/ads/whole_milliseconds.h"
#include "core/random/random.h"
#include "core/runtime.h"
#include "core/tasks/scheduler.h"

namespace px::ads {

namespace {

double DrawSeconds(Vec2 range) {
    return CurrentRandom().Range(range.x, range.y);
}

}  // namespace

TimedAdPlacementManager::TimedAdPlacementManager(TimedAdPlacementManagerConfig config,
                                                 std::vector<std::shared_ptr<ITimedAdPlacement>> timedAds,
                                                 rx::Observable<bool> isEnabled,
                                                 std::shared_ptr<const rx::ReadOnlyProperty<bool>> tickActiveTime)
    : config_(config),
      timedAds_(std::move(timedAds)),
      isEnabled_(std::move(isEnabled)),
      tickActiveTime_(std::move(tickActiveTime)),
      adFrequencyRangeInSeconds_(config.adFrequencyRangeInSeconds) {}

void TimedAdPlacementManager::Initialize() {
    isEnabledSubscription_ += isEnabled_.Subscribe([this](bool enabled) {
        if (enabled) {
            StartCycle();
        } else {
            StopCycle();
        }
    });
}

void TimedAdPlacementManager::Dispose() {
    // Unsubscribing comes first, since a later true could otherwise start a new cycle after the
    // stop.
    isEnabledSubscription_.Clear();
    StopCycle();
}

void TimedAdPlacementManager::StartCycle() {
    // A repeated true restarts the cycle instead of adding a second loop that would fight over the
    // same window state.
    StopCycle();
    cycle_.emplace();
    scope_.Start(&TimedAdPlacementManager::RunCycle, this, cycle_->Token()).Forget();
}

void TimedAdPlacementManager::StopCycle() {
    if (!cycle_) return;
    // cycle_ is emptied before Cancel, so a nested StopCycle returns at once. EndWindow then takes
    // down an offer whose countdown was cut short.
    std::exchange(cycle_, std::nullopt)->Cancel();
    EndWindow();
}

void TimedAdPlacementManager::EndWindow() {
    windowSubscriptions_.Clear();
    activeTimedAd_.Set(nullptr);
    activeTimeLeft_ = TimeSpan();
}

tasks::Task<> TimedAdPlacementManager::RunCycle(tasks::CancellationToken token) {
    co_await tasks::Delay(WholeMilliseconds(DrawSeconds(config_.initialDelayRangeInSeconds)), tasks::DelayClock::Scaled,
                          token);
    while (true) {
        watched_ = false;
        closed_ = false;
        std::shared_ptr<ITimedAdPlacement> next = PickNext();
        while (!next) {
            co_await tasks::NextFrame(token);
            next = PickNext();
        }

        // The reward is fixed before the offer is published, so that whoever shows the offer shows what it pays.
        activeTimeLeft_ = WholeMilliseconds(next->ActiveTimeInSeconds());
        next->StartRewards();
        totalActiveTime_ = activeTimeLeft_;
        lastActiveAd_ = next;
        // Subscribed before the offer is published, so a close raised while activeTimedAd_
        // notifies its listeners is not missed.
        windowSubscriptions_ += next->OnAdWatched().Subscribe([this](const rx::Unit&) { watched_ = true; });
        windowSubscriptions_ += next->OnAdClosed().Subscribe([this](const rx::Unit&) { closed_ = true; });
        activeTimedAd_.Set(next);

        while (activeTimeLeft_ > TimeSpan()) {
            co_await tasks::NextFrame(token);
            // A pause stops only the countdown; a watch or close still ends the window. Each frame
            // is rounded on its own: 1/60 s takes off 17 ms.
            if (tickActiveTime_->Value()) {
                activeTimeLeft_ = activeTimeLeft_ - WholeMilliseconds(tasks::CurrentScheduler().DeltaTime());
            }
            if (watched_ || closed_) activeTimeLeft_ = TimeSpan();
        }
        EndWindow();

        // The range is read when the gap begins, so a changed range leaves a running gap alone and
        // applies from the next one.
        co_await tasks::Delay(WholeMilliseconds(DrawSeconds(adFrequencyRangeInSeconds_)), tasks::DelayClock::Scaled,
                              token);
    }
}

std::shared_ptr<ITimedAdPlacement> TimedAdPlacementManager::PickNext() const {
    std::vector<std::shared_ptr<ITimedAdPlacement>> eligible;
    std::ranges::copy_if(timedAds_, std::back_inserter(eligible),
                         [](const std::shared_ptr<ITimedAdPlacement>& ad) { return ad->CanBeActivated(); });
    // The last offer drops out before priorities are compared, so it yields even to a lower one:
    // with A at 5 shown last and B at 1, B is picked.
    if (eligible.size() > 1) std::erase(eligible, lastActiveAd_);
    if (eligible.empty()) return nullptr;
    const int32_t highest = std::ranges::max(eligible, {}, &ITimedAdPlacement::ShowPriority)->ShowPriority();
    std::erase_if(eligible,
                  [highest](const std::shared_ptr<ITimedAdPlacement>& ad) { return ad->ShowPriority() != highest; });
    std::shared_ptr<ITimedAdPlacement> picked;
    // The smallest random key wins, giving equals the same chance. The start value of 2 lies above
    // the 0 to 1 draws, so the first offer is always taken as a candidate.
    float smallestKey = 2;
    for (const std::shared_ptr<ITimedAdPlacement>& ad : eligible) {
        const float key = CurrentRandom().Value01();
        if (key < smallestKey) {
            smallestKey = key;
            picked = ad;
        }
    }
    return picked;
}

}  // namespace px::ads
