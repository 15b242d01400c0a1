/*
 * Binds an analytics service that wraps the attribution service, gives it and the crash reporter
 * the same user id, and then sets a listener on the inventory. The attribution controller, the
 * "SDKUserId" string and the inventory have to be bound beforehand.
 */
#include <memory>
#include <set>
#include <string>

#include "common/attribution/attribution_analytics_service.h"
#include "common/attribution/attribution_controller.h"
#include "common/inventory/inventory_analytics_listener.h"
#include "common/inventory/inventory_item_collection.h"
#include "game/bootstrapping/bootstrap_project.h"
#include "game/domain/ids/item_ids.h"
#include "sdk/analytics/composite_analytics_service.h"

namespace px::game {

void BootstrapProjectInternal::InstallAnalytics() {
    // A composite of one: a further service goes into this vector, and the users of
    // IAnalyticsService stay as they are.
    const auto analyticsService =
        Bind<analytics::IAnalyticsService>(std::make_shared<analytics::CompositeAnalyticsService>(
            std::vector<std::shared_ptr<analytics::IAnalyticsService>>{
                std::make_shared<attribution::AttributionAnalyticsService>(
                    Get<attribution::AttributionController>())}));
    const std::string userId = Get<std::string>(BindingKey("SDKUserId"));
    analyticsService->SetEnabled(userId);
    CrashReporter()->SetUserId(userId);
    CrashReporter()->SetCollectionEnabled(true);
    // The set holds the item ids given to the listener, hard currency alone.
    Bind<inventory::InventoryItemCollectionAnalyticsListener>(
        std::make_shared<inventory::InventoryItemCollectionAnalyticsListener>(
            Get<inventory::IInventoryItemCollection>(), analyticsService,
            std::set<std::string, std::less<>>{std::string(ids::ItemIds::Currencies::HardCurrency)}));
}

}  // namespace px::game
