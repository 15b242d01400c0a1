#pragma once

#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "core/rx/observer.h"
#include "core/rx/subscription.h"

namespace px::rx::detail {

// The observers of one source, called in subscription order, synchronously.
//
// Re-entrancy: during an emission an observer may subscribe (the newcomer misses that emission), unsubscribe
// any observer (it is skipped from then on, and its handler is destroyed only after the emission, so it may be
// the one running), emit again, or destroy the emitter's owner (the emission holds the emitter alive). Entries are
// boxed so that a subscription made during an emission never moves the handler that is running. Emitting
// allocates nothing.
//
// Subscriptions hold the emitter weakly: disposing one after the emitter died does nothing. Main thread only;
// nothing is locked.
template <typename T>
class Emitter : public std::enable_shared_from_this<Emitter<T>> {
public:
    Emitter() = default;
    Emitter(const Emitter&) = delete;
    Emitter& operator=(const Emitter&) = delete;

    bool HasObservers() const {
        return std::ranges::any_of(entries_, [](const auto& entry) { return entry->live; });
    }
    bool IsTerminated() const { return terminated_; }

    // Adds an observer at the end. deliverFirst, when given, is called with the observer inside this call, before
    // the subscription exists; if it throws, the observer is removed and the error passed on. A terminated
    // emitter sends the terminal notification at once instead and returns an inactive subscription.
    // keepAlive, when given, is held by the subscription: what the subscriber keeps alive by subscribing.
    template <typename DeliverFirst>
    Subscription Add(Observer<T> observer, DeliverFirst&& deliverFirst, std::shared_ptr<const void> keepAlive = {}) {
        if (terminated_) {
            if (terminalError_) {
                observer.OnError(terminalError_);
            } else {
                observer.OnCompleted();
            }
            return {};
        }
        auto self = this->shared_from_this();
        entries_.push_back(std::make_unique<Entry>(std::move(observer), ++lastId_));
        const uint64_t id = lastId_;
        bool live = false;
        {
            EmissionScope scope(*this);
            Entry& entry = *entries_.back();
            try {
                deliverFirst(entry.observer);
            } catch (...) {
                Remove(id);
                throw;
            }
            // Read before the scope ends: an entry that died meanwhile is destroyed then.
            live = entry.live;
        }
        if (!live) return {};
        // By id, not by pointer: the entry may be gone, and its memory reused, by the time this runs.
        return Subscription([weak = this->weak_from_this(), id, keepAlive = std::move(keepAlive)] {
            if (auto self = weak.lock()) self->Remove(id);
        });
    }
    Subscription Add(Observer<T> observer) {
        return Add(std::move(observer), [](const Observer<T>&) {});
    }

    // Calls every observer subscribed before the call. Stops early, after an observer returns, when
    // stop() answers true. An observer's exception stops the emission and reaches the caller.
    template <typename Stop>
    void Emit(const T& value, Stop&& stop) {
        if (terminated_) return;
        auto keepAlive = this->shared_from_this();
        EmissionScope scope(*this);
        const size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i) {
            Entry& entry = *entries_[i];
            if (!entry.live) continue;
            entry.observer.OnNext(value);
            if (stop() || terminated_) break;
        }
    }
    void Emit(const T& value) {
        Emit(value, [] { return false; });
    }

    // Ends the stream: every observer hears the error, or completion, once, and is then dropped.
    void Complete() { Terminate(nullptr); }
    void Error(std::exception_ptr error) { Terminate(std::move(error)); }

private:
    struct Entry {
        Entry(Observer<T> observer, uint64_t id) : observer(std::move(observer)), id(id) {}
        Observer<T> observer;
        uint64_t id;
        bool live = true;
    };

    class EmissionScope {
    public:
        explicit EmissionScope(Emitter& emitter) : emitter_(emitter) { ++emitter_.depth_; }
        ~EmissionScope() {
            if (--emitter_.depth_ == 0) emitter_.DropDead();
        }
        EmissionScope(const EmissionScope&) = delete;
        EmissionScope& operator=(const EmissionScope&) = delete;

    private:
        Emitter& emitter_;
    };

    void Terminate(std::exception_ptr error) {
        if (terminated_) return;
        terminated_ = true;
        terminalError_ = std::move(error);
        auto keepAlive = this->shared_from_this();
        EmissionScope scope(*this);
        // An observer without an error handler rethrows; the rest are dropped unheard, as after any throw.
        struct DropAll {
            Emitter& emitter;
            ~DropAll() {
                for (auto& entry : emitter.entries_) entry->live = false;
            }
        } dropAll{*this};
        const size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i) {
            Entry& entry = *entries_[i];
            if (!entry.live) continue;
            entry.live = false;
            if (terminalError_) {
                entry.observer.OnError(terminalError_);
            } else {
                entry.observer.OnCompleted();
            }
        }
    }

    void Remove(uint64_t id) {
        auto found = std::ranges::find_if(entries_, [id](const auto& entry) { return entry->id == id; });
        if (found == entries_.end()) return;
        (*found)->live = false;
        if (depth_ == 0) DropDead();
    }

    // Takes each dead entry out before destroying it: a handler's destructor may release other subscriptions
    // of this emitter, which then find it consistent.
    void DropDead() {
        for (;;) {
            auto dead = std::ranges::find_if(entries_, [](const auto& entry) { return !entry->live; });
            if (dead == entries_.end()) return;
            std::unique_ptr<Entry> owned = std::move(*dead);
            entries_.erase(dead);
        }
    }

    std::vector<std::unique_ptr<Entry>> entries_;
    uint64_t lastId_ = 0;
    int depth_ = 0;
    bool terminated_ = false;
    std::exception_ptr terminalError_;
};

}  // namespace px::rx::detail
