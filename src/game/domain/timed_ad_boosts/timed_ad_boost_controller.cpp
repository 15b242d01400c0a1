/*
 * Switches one boost's stat modifiers on and off, holding a handle for each applied modifier so
 * that it can be taken back.
 */
#include "game/domain/timed_ad_boosts/timed_ad_boost_controller.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace px::timed_ad_boosts {

TimedAdBoostController::TimedAdBoostController(TimedAdBoostConfig config, std::shared_ptr<const StatsById> stats)
    : config_(std::move(config)), stats_(std::move(stats)) {}

void TimedAdBoostController::SetActive(bool isActive) {
    // Removing the old modifiers first keeps a second SetActive(true), as when an ad restarts the
    // final boost, from stacking them.
    Dispose();
    isActive_.Set(isActive);
    if (!isActive) return;
    for (const TimedAdBoostConfig::ModifierConfig& modifier : config_.modifiers) {
        const auto* stat = stats_->Find(modifier.id);
        if (stat == nullptr) {
            throw std::out_of_range(
                fmt::format("The timed ad boost \"{}\" names the stat \"{}\", which the game does not have",
                            config_.displayName, modifier.id));
        }
        activeSubscriptions_.push_back((*stat)->Apply(modifier.mode, modifier.value));
    }
}

void TimedAdBoostController::Dispose() {
    // The list is emptied before the handles are disposed, so a repeated call finds nothing to do.
    for (processing_pipelines::ModifierHandle& handle : std::exchange(activeSubscriptions_, {})) handle.Dispose();
}

}  // namespace px::timed_ad_boosts
