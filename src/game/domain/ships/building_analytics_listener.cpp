/*
 * Subscribes to each ship's prestige level and turns every increase into one analytics event
 * carrying the ship's id and its new level.
 */
#include "game/domain/ships/building_analytics_listener.h"

#include <string>
#include <utility>

namespace px::ships {

BuildingAnalyticsListener::BuildingAnalyticsListener(std::shared_ptr<analytics::IAnalyticsService> analytics,
                                                     BuildingsById buildings)
    : analytics_(std::move(analytics)), buildings_(std::move(buildings)) {}

void BuildingAnalyticsListener::Initialize() {
    for (const auto& [id, building] : buildings_) {
        // Pairwise needs two values before it emits, so a level seen first serves only as the
        // starting point. The raw pointer stays valid because buildings_ shares ownership of the
        // ship.
        subscriptions_ += building->PrestigeLevel().AsObservable().Pairwise().Subscribe(
            [this, building = building.get()](const std::pair<int32_t, int32_t>& levels) {
                // (1, 2) logs level 2; an equal or lower level logs nothing.
                if (levels.first >= levels.second) return;
                analytics_->LogEvent(BuildingPrestigeLevelUpEventName,
                                     analytics::AnalyticsAttributes{
                                         {std::string(BuildingIdAttributeName), building->Config().id},
                                         {std::string(PrestigeLevelAttributeName), levels.second},
                                     });
            });
    }
}

}  // namespace px::ships
