/*
 * Prepares what the live features depend on, then installs live events, daily login rewards and
 * energy. The request handler and the condition factory are bound first because the installs that
 * follow look them up.
 */
#include <memory>
#include <string>

#include "common/ads/ads_watched_counter.h"
#include "common/cloud/cloud_functions_request_handler.h"
#include "common/inventory/inventory_item_collection.h"
#include "engine/device/app_info.h"
#include "game/bootstrapping/bootstrap_project.h"
#include "game/bootstrapping/install_live_ops.h"
#include "game/domain/live_ops_events/live_ops_event_collection_controller.h"
#include "game/domain/live_ops_events/no_server_events_request_handler.h"
#include "game/domain/quests/quest_conditions.h"
#include "sdk/cloud/cloud_functions.h"

namespace px::game {

namespace {

// The callable function that answers the poll for server-announced events.
constexpr const char* ActiveEventsFunction = "getActiveLiveOpsEvents";

}  // namespace

void BootstrapProjectInternal::InstallLiveOperations() {
    using live_ops_events::GetActiveLiveOpsEventsHandler;
    using namespace live_ops_events::get_active_live_ops_events;
    // InstallLiveOps tests whether a handler is bound, so the choice has to be made before it
    // runs. With cloud functions the poll goes to the server function; otherwise a local handler
    // takes its place.
    if (HasValue<cloud::ICloudFunctions>()) {
        Bind<GetActiveLiveOpsEventsHandler>(
            std::make_shared<cloud_services::CloudFunctionsRequestHandler<RequestData, ResponseData>>(
                ActiveEventsFunction, Get<cloud::ICloudFunctions>(), std::string(device::VersionText()),
                CrashReporter()));
    } else {
        Bind<GetActiveLiveOpsEventsHandler>(std::make_shared<live_ops_events::NoServerEventsRequestHandler>());
    }
    // The battle pass quests take this factory, so it must be bound before InstallLiveOps.
    Bind<quests::IFulfillableConditionFactory>(std::make_shared<quests::QuestConditionFactory>(
        Get<inventory::IInventoryItemCollection>(), Get<ads::AdsWatchedCounter>()->AdsWatchedCount().AsObservable()));

    InstallLiveOps(Container(), *saveData_);
    InstallDailyLoginRewards(Container(), *saveData_);
    // Energy comes from its own file, while the two installs above read the main save.
    InstallEnergy(LoadEnergySaveData());
}

}  // namespace px::game
