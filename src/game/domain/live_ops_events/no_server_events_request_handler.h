#pragma once

#include "core/tasks/task.h"
#include "game/domain/live_ops_events/live_ops_event_collection_controller.h"

namespace px::live_ops_events {

// The poll's transport in a game that runs without the cloud: no server announces anything, so every answer is
// an empty list, at once. The poll then goes on every 10 minutes with the local schedules alone.
class NoServerEventsRequestHandler final : public GetActiveLiveOpsEventsHandler {
public:
    get_active_live_ops_events::RequestData& Request() override { return request_; }
    tasks::Task<get_active_live_ops_events::ResponseData> Run() override {
        return tasks::Task<get_active_live_ops_events::ResponseData>::FromResult(
            get_active_live_ops_events::ResponseData());
    }

private:
    get_active_live_ops_events::RequestData request_;
};

}  // namespace px::live_ops_events
