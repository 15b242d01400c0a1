#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

#include "common/async_observables/async_observable.h"
#include "common/dependency_injection/disposable.h"
#include "core/rx/observable.h"
#include "core/rx/property.h"
#include "core/rx/subject.h"
#include "core/rx/subscription.h"

namespace px::async_observables {

// Follows whichever awaitable stream the sources delivered last: its during and after values and its IsExecuting.
// Values of a source it no longer follows do not reach its listeners. An error of the sources reaches the during
// listeners and ends it; their completion completes the during stream.
template <typename T>
class SwitchAwaitableSubject final : public IAsyncObservable<T>, public dependency_injection::IDisposable {
public:
    using Source = std::shared_ptr<IAsyncObservable<T>>;

    explicit SwitchAwaitableSubject(const rx::Observable<Source>& sources) {
        sourcesSubscription_ = sources.Subscribe([this](const Source& source) { SetCurrentSource(source); },
                                                 [this](std::exception_ptr error) {
                                                     subject_.OnError(error);
                                                     Dispose();
                                                 },
                                                 [this] { subject_.OnCompleted(); });
    }
    SwitchAwaitableSubject(const SwitchAwaitableSubject&) = delete;
    SwitchAwaitableSubject& operator=(const SwitchAwaitableSubject&) = delete;
    ~SwitchAwaitableSubject() override { Dispose(); }

    const rx::ReadOnlyProperty<bool>& IsExecuting() const override { return isExecuting_; }

    // Blocks the current source; std::logic_error before the first has arrived.
    void Block(BlockingTask blockingTask, int order) override {
        if (!currentSource_) throw std::logic_error("Cannot block before a source has arrived");
        currentSource_->Block(std::move(blockingTask), order);
    }

    rx::Subscription SubscribeAfter(std::function<void(const T&)> onNext) const override {
        return onAfter_.Subscribe(std::move(onNext));
    }
    rx::Subscription SubscribeObserver(rx::Observer<T> observer) const override {
        return subject_.SubscribeObserver(std::move(observer));
    }

    // Stops following the sources and completes both streams.
    void Dispose() override {
        sourcesSubscription_.Dispose();
        subject_.OnCompleted();
        onAfter_.OnCompleted();
        currentSourceDisposables_.Clear();
    }

private:
    void SetCurrentSource(const Source& source) {
        currentSourceDisposables_.Clear();
        currentSource_ = source;
        if (!source) return;
        currentSourceDisposables_ += source->Subscribe([this](const T& value) { subject_.OnNext(value); });
        currentSourceDisposables_ += source->SubscribeAfter([this](const T& value) { onAfter_.OnNext(value); });
        currentSourceDisposables_ +=
            source->IsExecuting().Subscribe([this](bool executing) { isExecuting_.Set(executing); });
    }

    rx::Property<bool> isExecuting_{false};
    rx::Subject<T> subject_;
    rx::Subject<T> onAfter_;
    rx::SubscriptionBag currentSourceDisposables_;
    rx::Subscription sourcesSubscription_;
    Source currentSource_;
};

// A switching subject over the sources.
template <typename T>
std::shared_ptr<SwitchAwaitableSubject<T>> Switch(const rx::Observable<std::shared_ptr<IAsyncObservable<T>>>& sources) {
    return std::make_shared<SwitchAwaitableSubject<T>>(sources);
}

}  // namespace px::async_observables
