/*
 * Declares a listener that is active between Initialize, which subscribes to the ships, and
 * Dispose, which drops those subscriptions.
 */
#pragma once

#include <memory>
#include <string_view>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "core/rx/subscription.h"
#include "game/domain/ships/building.h"
#include "sdk/analytics/analytics_service.h"

namespace px::ships {

// Reports every rise of a ship's prestige level, unlocking (0 to 1) included. Levels restored from the save
// before Initialize send nothing.
class BuildingAnalyticsListener final : public initializables::IInitializable,
                                        public dependency_injection::IDisposable {
public:
    // These three strings are sent as the event and attribute names, so changing one changes what
    // the analytics service receives.
    static constexpr std::string_view BuildingPrestigeLevelUpEventName = "building_prestige_level_up";
    static constexpr std::string_view BuildingIdAttributeName = "building_id";
    static constexpr std::string_view PrestigeLevelAttributeName = "prestige_level";

    BuildingAnalyticsListener(std::shared_ptr<analytics::IAnalyticsService> analytics, BuildingsById buildings);

    void Initialize() override;
    void Dispose() override { subscriptions_.Clear(); }

private:
    std::shared_ptr<analytics::IAnalyticsService> analytics_;
    // Holds shared ownership of the ships, whose raw pointers the subscriptions use. It is
    // declared before subscriptions_ and so outlives them on destruction.
    BuildingsById buildings_;
    rx::SubscriptionBag subscriptions_;
};

}  // namespace px::ships
