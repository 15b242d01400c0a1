/*
 * Turns the ad's result into the offer's answer.
 */
#include "common/ads/timed_ad_placement.h"

#include <stdexcept>

namespace px::ads {

tasks::Task<bool> TimedAdPlacement::WatchAd() {
    const ShowResult result = co_await rewardedAd_->Show();
    switch (result) {
        case ShowResult::Success:
            // Granted before the signal, so OnAdWatched listeners run with the reward already
            // given.
            OnSuccessfulWatch();
            onAdWatched_.OnNext();
            co_return true;
        case ShowResult::Failure: co_return false;
    }
    throw std::out_of_range("The show result is neither Success nor Failure");
}

}  // namespace px::ads
