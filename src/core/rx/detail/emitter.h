#pragma once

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
//
// EmitterBase is the part that does not depend on the value type, compiled once rather than for every stream type
// in every file that subscribes to one.
class EmitterBase : public std::enable_shared_from_this<EmitterBase> {
public:
    EmitterBase() = default;
    EmitterBase(const EmitterBase&) = delete;
    EmitterBase& operator=(const EmitterBase&) = delete;

    bool HasObservers() const;
    bool IsTerminated() const { return terminated_; }

    // Ends the stream: every observer hears the error, or completion, once, and is then dropped.
    void Complete() { Terminate(nullptr); }
    void Error(std::exception_ptr error) { Terminate(std::move(error)); }

protected:
    ~EmitterBase() = default;

    // An observer of the emitter's value type.
    struct Entry {
        virtual ~Entry() = default;
        // value points to the emitter's value type.
        virtual void OnNext(const void* value) const = 0;
        // The error, or completion when it is null.
        virtual void OnEnd(std::exception_ptr error) const = 0;

        uint64_t id = 0;
        bool live = true;
    };

    class EmissionScope {
    public:
        explicit EmissionScope(EmitterBase& emitter) : emitter_(emitter) { ++emitter_.depth_; }
        ~EmissionScope() {
            if (--emitter_.depth_ == 0) emitter_.DropDead();
        }
        EmissionScope(const EmissionScope&) = delete;
        EmissionScope& operator=(const EmissionScope&) = delete;

    private:
        EmitterBase& emitter_;
    };

    // Adds the entry at the end. first, when given, is delivered to it inside this call, before the subscription
    // exists; if that throws, the entry is removed and the error passed on. A terminated emitter sends the terminal
    // notification at once instead and returns an inactive subscription. keepAlive, when given, is held by the
    // subscription: what the subscriber keeps alive by subscribing.
    Subscription Add(std::unique_ptr<Entry> entry, const void* first, std::shared_ptr<const void> keepAlive);

    std::vector<std::unique_ptr<Entry>> entries_;
    bool terminated_ = false;

private:
    void Terminate(std::exception_ptr error);
    void Remove(uint64_t id);
    // Takes each dead entry out before destroying it: a handler's destructor may release other subscriptions
    // of this emitter, which then find it consistent.
    void DropDead();

    uint64_t lastId_ = 0;
    int depth_ = 0;
    std::exception_ptr terminalError_;
};

template <typename T>
class Emitter : public EmitterBase {
public:
    // Adds an observer at the end; see EmitterBase::Add for first and keepAlive.
    Subscription Add(Observer<T> observer, const T* first = nullptr, std::shared_ptr<const void> keepAlive = {}) {
        return EmitterBase::Add(std::make_unique<TypedEntry>(std::move(observer)), first, std::move(keepAlive));
    }

    // Calls every observer subscribed before the call. Stops early, after an observer returns, when
    // stop() answers true. An observer's exception stops the emission and reaches the caller.
    template <typename Stop>
    void Emit(const T& value, Stop&& stop) {
        if (terminated_) return;
        auto keepAlive = shared_from_this();
        EmissionScope scope(*this);
        const size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i) {
            const auto& entry = static_cast<const TypedEntry&>(*entries_[i]);
            if (!entry.live) continue;
            entry.observer.OnNext(value);
            if (stop() || terminated_) break;
        }
    }
    void Emit(const T& value) {
        Emit(value, [] { return false; });
    }

private:
    struct TypedEntry final : Entry {
        explicit TypedEntry(Observer<T> observer) : observer(std::move(observer)) {}
        void OnNext(const void* value) const override { observer.OnNext(*static_cast<const T*>(value)); }
        void OnEnd(std::exception_ptr error) const override {
            if (error) {
                observer.OnError(std::move(error));
            } else {
                observer.OnCompleted();
            }
        }

        Observer<T> observer;
    };
};

}  // namespace px::rx::detail
