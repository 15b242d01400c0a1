#pragma once

#include <functional>

#include "core/rx/observer.h"
#include "core/rx/property.h"
#include "core/rx/subscription.h"
#include "core/tasks/task.h"

namespace px::async_observables {

using BlockingTask = std::function<tasks::Task<>()>;

// A stream whose sender can wait for the asynchronous work its values set off. Subscribing (Subscribe,
// SubscribeObserver) joins the during stream: its listeners hear a value at once and may Block it with work under
// an order number. SubscribeAfter joins the after stream, which hears the value once all that work has completed.
template <typename T>
class IAsyncObservable : public rx::Subscribable<IAsyncObservable<T>, T> {
public:
    virtual ~IAsyncObservable() = default;

    // True while a value, or a buffer of values, is being processed.
    virtual const rx::ReadOnlyProperty<bool>& IsExecuting() const = 0;
    // Work the value being processed waits for: groups run one after another in ascending order, the work of one
    // order side by side. std::logic_error when nothing is being processed.
    virtual void Block(BlockingTask blockingTask, int order) = 0;
    [[nodiscard]] virtual rx::Subscription SubscribeAfter(std::function<void(const T&)> onNext) const = 0;
    [[nodiscard]] virtual rx::Subscription SubscribeObserver(rx::Observer<T> observer) const = 0;
};

// Makes each value wait for onNext(value) under the order: the sender's after listeners hear it once that task has
// completed. The observable must outlive the subscription's use.
template <typename T, typename OnNext>
[[nodiscard]] rx::Subscription SubscribeBlocking(IAsyncObservable<T>& observable, OnNext onNext, int order) {
    return observable.Subscribe([&observable, onNext = std::move(onNext), order](const T& value) {
        observable.Block([onNext, value] { return onNext(value); }, order);
    });
}

}  // namespace px::async_observables
