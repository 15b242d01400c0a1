/*
 * Keeps locally scheduled and server-announced events in one collection keyed by id. A polling
 * task requests the announced list, applies each entry, waits and repeats: a known remote event
 * only gets a new time left, while an unknown one is created, registered and initialized first.
 * Disposal stops the poll and then closes the remote events.
 */
#include "game/domain/live_ops_events/live_ops_event_collection_controller.h"

#include <stdexcept>
#include <utility>

#include "core/tasks/scheduler.h"

namespace px::live_ops_events {

std::shared_ptr<ILiveOpsEventController> LiveOpsEventControllerFactory::Create(const std::string& typeId,
                                                                               const nlohmann::json&) {
    // Throws for every type, before Apply has registered anything for the event.
    throw std::invalid_argument("Unknown event type: " + typeId);
}

LiveOpsEventCollectionController::LiveOpsEventCollectionController(
    const std::vector<std::shared_ptr<LiveOpsEventLocalActiveController>>& localActiveControllers,
    std::shared_ptr<GetActiveLiveOpsEventsHandler> requestHandler,
    std::shared_ptr<ILiveOpsEventControllerFactory> eventControllerFactory)
    : requestHandler_(std::move(requestHandler)), factory_(std::move(eventControllerFactory)) {
    for (const auto& schedule : localActiveControllers) events_.Add(schedule->Config().id, schedule);
}

void LiveOpsEventCollectionController::Initialize() {
    // Without a request handler no poll starts and only the local schedules exist; poll_ then
    // stays empty, which Dispose allows for.
    if (!requestHandler_) return;
    poll_.emplace();
    scope_.Start(&LiveOpsEventCollectionController::ContinuouslyFetchActiveEvents, this, poll_->Token()).Forget();
}

void LiveOpsEventCollectionController::Dispose() {
    // The poll is told to stop before the events are walked, because Apply adds to the same
    // collection.
    if (poll_) poll_->Cancel();
    poll_.reset();
    scope_.Cancel();
    for (const auto& [id, schedule] : events_) {
        auto remote = std::dynamic_pointer_cast<LiveOpsEventRemoteActiveController>(schedule);
        // Local schedules are passed over. A remote event gets zero time left before its own
        // disposal, and its feature follows last, if it is disposable.
        if (!remote) continue;
        remote->SetTimeLeft(TimeSpan());
        remote->Dispose();
        if (auto disposable =
                std::dynamic_pointer_cast<dependency_injection::IDisposable>(remote->EventControllerPointer())) {
            disposable->Dispose();
        }
    }
}

tasks::Task<> LiveOpsEventCollectionController::ContinuouslyFetchActiveEvents(tasks::CancellationToken token) {
    for (;;) {
        const get_active_live_ops_events::ResponseData response = co_await requestHandler_->Run();
        for (const auto& entry : response.activeEvents) Apply(entry);
        // The wait begins after the answer was applied, so two requests are at least the request's
        // duration plus the period apart.
        co_await tasks::Delay(TimeSpan::FromSeconds(PollPeriodSeconds), tasks::DelayClock::Scaled, token);
        // Checked right after the wait, so a cancelled poll sends no further request.
        if (token.IsCancelled()) co_return;
    }
}

void LiveOpsEventCollectionController::Apply(const get_active_live_ops_events::ResponseEntry& entry) {
    const TimeSpan timeLeft = TimeSpan::FromSeconds(entry.secondsLeft);
    // The type and configuration of a known id are not read again. An id listed twice in one
    // answer is created by its first entry and only has its time updated by the second.
    if (const auto* known = events_.Find(entry.activeEvent.id)) {
        auto remote = std::dynamic_pointer_cast<LiveOpsEventRemoteActiveController>(*known);
        // An announced id must not match a local schedule, whose time is not set from here.
        if (!remote) throw std::logic_error("The announced event " + entry.activeEvent.id + " is scheduled locally");
        remote->SetTimeLeft(timeLeft);
        return;
    }
    std::shared_ptr<ILiveOpsEventController> feature = factory_->Create(entry.activeEvent.typeId, entry.config);
    auto remote = std::make_shared<LiveOpsEventRemoteActiveController>(
        feature, std::make_shared<utilities::UnlockedByDefaultFeatureUnlockCondition>());
    // Registered before it is initialized, and given its time last, so the feature is already
    // initialized when the time left arrives.
    events_.Add(entry.activeEvent.id, remote);
    if (auto initializable = std::dynamic_pointer_cast<initializables::IInitializable>(feature))
        initializable->Initialize();
    remote->SetTimeLeft(timeLeft);
}

}  // namespace px::live_ops_events
