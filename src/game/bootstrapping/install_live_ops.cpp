/*
 * Installs the live event features and the controllers that span them. Event configs are bound by
 * id first, the features then bind their schedules through lookups of those configs, and finally
 * the schedules and wheels are collected for the event collection and the save controllers.
 * BindLiveOpsSchedule is the helper that joins one feature to its config and saved cycle.
 */
#include "game/bootstrapping/install_live_ops.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/utilities/feature_unlock_condition.h"
#include "game/domain/live_ops_events/live_ops_event_collection_controller.h"
#include "game/domain/live_ops_events/live_ops_event_local_active_controller.h"
#include "game/domain/live_ops_events/live_ops_event_local_config.h"
#include "game/domain/live_ops_events/live_ops_events_save_data_controller.h"
#include "game/domain/lucky_wheel/lucky_wheel_controller.h"
#include "game/domain/lucky_wheel/lucky_wheel_save_data_controller.h"

namespace px::game {

void InstallLiveOps(dependency_injection::BootstrappingContainer& container, const game_save::GameSaveData& save) {
    using namespace live_ops_events;
    // BindLiveOpsSchedule finds its config under the event id, so these bindings have to exist
    // before a feature is installed.
    for (const LiveOpsEventLocalConfig& config : *container.Get<LiveOpsEventLocalConfigs>()) {
        container.Bind<LiveOpsEventLocalConfig>(std::make_shared<LiveOpsEventLocalConfig>(config),
                                                dependency_injection::BindingKey(config.id));
    }
    InstallLuckyWheel(container, save);
    // Between the wheels and the shops, so that the schedules are bound in this order; the pass's quests take the
    // condition factory that the start-up binds.
    InstallBattlePasses(container, save);
    InstallRandomShops(container, save);
    InstallLuckyDraw(container, save);

    std::vector<std::shared_ptr<LiveOpsEventLocalActiveController>> local;
    // Takes the schedules bound so far. A feature installed below this line would be absent from
    // both the event collection and the save data.
    for (const auto& schedule : container.GetAllOfType<LiveOpsEventLocalActiveController>()) local.push_back(schedule);
    // The server's poll runs once a start-up binds its request handler.
    const auto factory =
        container.Bind<ILiveOpsEventControllerFactory>(std::make_shared<LiveOpsEventControllerFactory>());
    // Without a bound request handler the collection gets a null one and has just the local
    // schedules to work with. InstallLiveOperations binds a handler before it calls this function.
    container.Bind<ILiveOpsEventCollectionController>(std::make_shared<LiveOpsEventCollectionController>(
        local,
        container.HasValue<GetActiveLiveOpsEventsHandler>() ? container.Get<GetActiveLiveOpsEventsHandler>() : nullptr,
        factory));
    // The same schedule objects are passed on as pointers to const, so the save controller can
    // read them but not call their changing methods.
    std::vector<std::shared_ptr<const LiveOpsEventLocalActiveController>> schedules(local.begin(), local.end());
    container.Bind<LiveOpsEventsSaveDataController>(
        std::make_shared<LiveOpsEventsSaveDataController>(save.liveOpsEventsSaveData, std::move(schedules)));

    std::vector<std::shared_ptr<const lucky_wheel::ILuckyWheelController>> wheels;
    // Runs after InstallLuckyWheel, so that the wheels bound there are included in the save.
    for (const auto& wheel : container.GetAll<lucky_wheel::ILuckyWheelController>()) wheels.push_back(wheel);
    container.Bind<lucky_wheel::LuckyWheelSaveDataController>(
        std::make_shared<lucky_wheel::LuckyWheelSaveDataController>(save.luckyWheelSaveData, std::move(wheels)));
}

// Expects the event's config to be bound under the id already, and has to run before
// InstallLiveOps gathers the schedules.
void BindLiveOpsSchedule(dependency_injection::BootstrappingContainer& container, const game_save::GameSaveData& save,
                         const std::string& id, std::shared_ptr<live_ops_events::ILiveOpsEventController> feature) {
    using namespace live_ops_events;
    const auto& saved = save.liveOpsEventsSaveData->currentRestartCycleIndexByEventId;
    // An event that the save doesn't know starts at restart cycle 0. With {"a": 2} saved, "a"
    // resumes at cycle 2 and "b" starts at 0.
    const auto index = saved.find(id);
    // The binding is under the interface with the event id as key, while InstallLiveOps collects
    // these objects by their concrete class. Another implementation of the interface wouldn't be
    // part of that list.
    container.Bind<ILiveOpsEventActiveController>(
        std::make_shared<LiveOpsEventLocalActiveController>(
            *container.Get<LiveOpsEventLocalConfig>(dependency_injection::BindingKey(id)), std::move(feature),
            container.Get<time_provider::ITimeProvider>(),
            std::make_shared<utilities::UnlockedByDefaultFeatureUnlockCondition>(),
            index == saved.end() ? 0 : index->second),
        dependency_injection::BindingKey(id));
}

}  // namespace px::game
