#pragma once

#include <concepts>
#include <exception>
#include <memory>
#include <utility>

#include "core/log/log.h"
#include "core/rx/detail/emitter.h"
#include "core/rx/observable.h"
#include "core/rx/observer.h"
#include "core/rx/subscription.h"

namespace px::rx {

// A stream its owner pushes values into: every value reaches every observer, in subscription order, before
// OnNext returns; an observer's exception reaches the caller of OnNext. Subject<> carries no value.
//
// Once completed or failed it ignores further values, and a late subscriber hears the end at once. Destroying
// the subject completes it. Observers hold it weakly: subscriptions and observables outliving it are inert.
template <typename T = Unit>
class Subject : public Subscribable<Subject<T>, T> {
public:
    using ValueType = T;

    Subject() = default;
    Subject(Subject&&) noexcept = default;
    Subject& operator=(Subject&& other) noexcept {
        if (this != &other) {
            End();
            emitter_ = std::move(other.emitter_);
        }
        return *this;
    }
    ~Subject() { End(); }

    void OnNext(const T& value) {
        if (emitter_) emitter_->Emit(value);
    }
    void OnNext()
        requires std::same_as<T, Unit>
    {
        OnNext(Unit{});
    }
    void OnError(std::exception_ptr error) { Emitter().Error(std::move(error)); }
    void OnCompleted() { Emitter().Complete(); }

    bool HasObservers() const { return emitter_ && emitter_->HasObservers(); }

    Subscription SubscribeObserver(Observer<T> observer) const { return Emitter().Add(std::move(observer)); }

    Observable<T> AsObservable() const {
        return Observable<T>([weak = std::weak_ptr(EmitterPointer())](Observer<T> observer) {
            if (auto emitter = weak.lock()) return emitter->Add(std::move(observer));
            observer.OnCompleted();
            return Subscription{};
        });
    }

private:
    // Made on first use, so that a subject nobody listens to costs no allocation.
    const std::shared_ptr<detail::Emitter<T>>& EmitterPointer() const {
        if (!emitter_) emitter_ = std::make_shared<detail::Emitter<T>>();
        return emitter_;
    }
    detail::Emitter<T>& Emitter() const { return *EmitterPointer(); }

    void End() noexcept {
        if (!emitter_) return;
        try {
            emitter_->Complete();
        } catch (...) {
            log::CurrentException("completing a destroyed stream");
        }
    }

    mutable std::shared_ptr<detail::Emitter<T>> emitter_;
};

}  // namespace px::rx
