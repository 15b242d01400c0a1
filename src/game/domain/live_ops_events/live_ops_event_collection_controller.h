#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/reactive_assets/reactive_asset.h"
#include "common/utilities/request_handler.h"
#include "core/rx/reactive_dictionary.h"
#include "core/tasks/cancellation.h"
#include "core/tasks/scope.h"
#include "core/tasks/task.h"
#include "game/domain/live_ops_events/get_active_live_ops_events.h"
#include "game/domain/live_ops_events/live_ops_event_local_active_controller.h"
#include "game/domain/live_ops_events/live_ops_event_remote_active_controller.h"

namespace px::live_ops_events {

using EventsById = rx::ReactiveDictionary<std::string, std::shared_ptr<ILiveOpsEventActiveController>>;

// Where views find every event by id: the local schedules and the events a server announces.
class ILiveOpsEventCollectionController {
public:
    virtual ~ILiveOpsEventCollectionController() = default;
    // Nothing is ever removed; server events are added as they are first announced.
    virtual const EventsById& EventActiveControllers() const = 0;
};

using LiveOpsEventCollectionControllerReactiveAsset =
    reactive_assets::ReactiveAsset<std::shared_ptr<ILiveOpsEventCollectionController>>;

// Makes the feature of a server-announced event from its type and configuration.
class ILiveOpsEventControllerFactory {
public:
    virtual ~ILiveOpsEventControllerFactory() = default;
    virtual std::shared_ptr<ILiveOpsEventController> Create(const std::string& typeId,
                                                            const nlohmann::json& config) = 0;
};

// No event type is known yet: every type fails with std::invalid_argument "Unknown event type: " and the type.
class LiveOpsEventControllerFactory final : public ILiveOpsEventControllerFactory {
public:
    std::shared_ptr<ILiveOpsEventController> Create(const std::string& typeId, const nlohmann::json& config) override;
};

using GetActiveLiveOpsEventsHandler =
    utilities::IRequestHandler<get_active_live_ops_events::RequestData, get_active_live_ops_events::ResponseData>;

// Polls for announced events every 10 minutes of scaled frame time from Initialize on. A failed request, an
// unknown type or an announced id that names a local schedule ends the poll for the rest of the run; what was
// applied stays, and the events already known keep running.
class LiveOpsEventCollectionController final : public ILiveOpsEventCollectionController,
                                               public initializables::IInitializable,
                                               public dependency_injection::IDisposable {
public:
    static constexpr double PollPeriodSeconds = 600;

    // Without a request handler there is no poll. Throws std::invalid_argument when two schedules share an id.
    LiveOpsEventCollectionController(
        const std::vector<std::shared_ptr<LiveOpsEventLocalActiveController>>& localActiveControllers,
        std::shared_ptr<GetActiveLiveOpsEventsHandler> requestHandler,
        std::shared_ptr<ILiveOpsEventControllerFactory> eventControllerFactory);

    const EventsById& EventActiveControllers() const override { return events_; }

    void Initialize() override;
    // Ends the poll; each server event turns inactive without being told, and its feature is disposed.
    void Dispose() override;

private:
    tasks::Task<> ContinuouslyFetchActiveEvents(tasks::CancellationToken token);
    void Apply(const get_active_live_ops_events::ResponseEntry& entry);

    EventsById events_;
    std::shared_ptr<GetActiveLiveOpsEventsHandler> requestHandler_;
    std::shared_ptr<ILiveOpsEventControllerFactory> factory_;
    std::optional<tasks::CancellationSource> poll_;
    tasks::Scope scope_;
};

}  // namespace px::live_ops_events
