#pragma once

#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "common/dependency_injection/disposable.h"
#include "core/rx/observable.h"
#include "core/rx/observer.h"
#include "core/rx/subject.h"
#include "core/rx/subscription.h"

namespace px::signal_bus {

// Thrown when someone subscribes to a signal stream that the bus has disposed.
class DisposedStreamError : public std::logic_error {
public:
    DisposedStreamError() : std::logic_error("Cannot access a disposed object.") {}
};

// Typed notifications between parts of the game that do not know each other: one stream per signal type, made on
// first use. The stream is chosen by the type named at the call, not by the value's dynamic type, so a value fired
// as a base type reaches only the listeners of that base type. A stream keeps no value: a signal fired while
// nobody listens is lost.
class ISignalBus {
public:
    virtual ~ISignalBus() = default;

    // Every listener of T subscribed now receives the signal, in subscription order, before Fire returns. A listener
    // that throws ends the delivery: the error reaches the caller and later listeners miss the signal.
    template <typename T>
    void Fire(const T& signal) {
        // Held for the delivery: a listener may dispose the bus.
        const auto stream = StreamPointer<T>();
        stream->subject.OnNext(signal);
    }

    // The stream of T's signals. Once the bus is disposed, its subscriptions end without a completion notice, and
    // subscribing to it again throws DisposedStreamError.
    template <typename T>
    rx::Observable<T> AsObservable() {
        return rx::Observable<T>([weak = std::weak_ptr(StreamPointer<T>())](rx::Observer<T> observer) {
            const auto stream = weak.lock();
            if (!stream) throw DisposedStreamError();
            observer.onCompleted = nullptr;
            return stream->subject.SubscribeObserver(std::move(observer));
        });
    }

protected:
    template <typename T>
    struct Stream {
        rx::Subject<T> subject;
    };

    // The stream stored for the type, after storing make()'s when there is none.
    virtual const std::shared_ptr<void>& FindOrAddStream(std::type_index type, std::shared_ptr<void> (*make)()) = 0;

private:
    template <typename T>
    std::shared_ptr<Stream<T>> StreamPointer() {
        auto make = []() -> std::shared_ptr<void> { return std::make_shared<Stream<T>>(); };
        return std::static_pointer_cast<Stream<T>>(FindOrAddStream(typeid(T), make));
    }
};

class SignalBus final : public ISignalBus, public dependency_injection::IDisposable {
public:
    SignalBus() = default;
    SignalBus(const SignalBus&) = delete;
    SignalBus& operator=(const SignalBus&) = delete;
    ~SignalBus() override { Dispose(); }

    // Ends every stream; a later Fire or AsObservable starts a new one, which the old listeners do not hear.
    void Dispose() override;

private:
    const std::shared_ptr<void>& FindOrAddStream(std::type_index type, std::shared_ptr<void> (*make)()) override;

    std::unordered_map<std::type_index, std::shared_ptr<void>> streams_;
};

}  // namespace px::signal_bus
