#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/log/log.h"
#include "core/rx/subscription.h"

namespace px::app {

// Handlers called in the order they were added. A handler may add or drop handlers (itself included) while it
// runs: one added during a call is first called by the next one. A handler that throws is logged and the others
// still run. The subscriptions stay safe after the list has gone.
template <typename... Args>
class HookList {
public:
    rx::Subscription Add(std::function<void(Args...)> handler) {
        auto entry = std::make_shared<Entry>(std::move(handler));
        state_->entries.push_back(entry);
        return rx::Subscription([weakState = std::weak_ptr<State>(state_), weakEntry = std::weak_ptr<Entry>(entry)] {
            auto entry = weakEntry.lock();
            if (!entry) return;
            entry->active = false;
            if (auto state = weakState.lock()) {
                state->dirty = true;
                if (state->depth == 0) state->Sweep();
            }
        });
    }

    // context names the hook in the log when a handler throws: "<context> handler: <what>".
    void Call(std::string_view context, Args... args) {
        auto state = state_;  // a handler may destroy the owner of the list
        const size_t count = state->entries.size();
        ++state->depth;
        for (size_t i = 0; i < count; ++i) {
            const std::shared_ptr<Entry> entry = state->entries[i];
            if (!entry->active) continue;
            try {
                entry->handler(args...);  // the entry stays alive while its handler runs, even if it drops itself
            } catch (...) {
                log::CurrentException(fmt::format("{} handler", context));
            }
        }
        if (--state->depth == 0) state->Sweep();
    }

private:
    struct Entry {
        explicit Entry(std::function<void(Args...)> handler) : handler(std::move(handler)) {}
        std::function<void(Args...)> handler;
        bool active = true;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
        int depth = 0;
        bool dirty = false;

        void Sweep() {
            if (!dirty) return;
            dirty = false;
            // Dropping a handler may dispose other subscriptions, which sweep again: leave the list whole first.
            std::vector<std::shared_ptr<Entry>> kept;
            std::vector<std::shared_ptr<Entry>> dropped;
            for (auto& entry : entries) (entry->active ? kept : dropped).push_back(std::move(entry));
            entries = std::move(kept);
        }
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace px::app
