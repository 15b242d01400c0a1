#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "core/rx/observer.h"
#include "core/rx/subscription.h"

namespace px::rx {

// A stream of T as a value: copyable, cheap to pass, and subscribed with Subscribe(onNext[, onError
// [, onCompleted]]) or with an Observer. Each subscription runs the chain anew; the chain's state lives as long as
// that subscription. A default-constructed Observable never emits.
//
// An operator is any function from Observable<T> to Observable<U>; those not built in (for example the ones
// that follow the frame loop) apply with Pipe: `clicks.Pipe(SomeOperator(args))`.
template <typename T>
class Observable : public Subscribable<Observable<T>, T> {
public:
    using ValueType = T;
    using SubscribeFunction = std::function<Subscription(Observer<T>)>;

    Observable() = default;
    explicit Observable(SubscribeFunction subscribe) : subscribe_(std::move(subscribe)) {}

    Subscription SubscribeObserver(Observer<T> observer) const {
        if (!subscribe_) return {};
        return subscribe_(std::move(observer));
    }

    // Maps every value; f may take the members of a tuple or pair one by one.
    template <detail::Handler<T> F>
    auto Select(F f) const {
        using U = std::decay_t<detail::CallResult<T, F>>;
        return Observable<U>([source = *this, f = std::move(f)](Observer<U> observer) {
            auto down = std::make_shared<Observer<U>>(std::move(observer));
            return source.SubscribeObserver(detail::Forward<T>(
                down, [down, f](const T& value) mutable { down->OnNext(detail::Call<T>(f, value)); }));
        });
    }

    // Passes on the values the predicate accepts.
    template <detail::Handler<T> F>
    Observable Where(F predicate) const {
        return Observable([source = *this, predicate = std::move(predicate)](Observer<T> observer) {
            auto down = std::make_shared<Observer<T>>(std::move(observer));
            return source.SubscribeObserver(detail::Forward<T>(down, [down, predicate](const T& value) mutable {
                if (detail::Call<T>(predicate, value)) down->OnNext(value);
            }));
        });
    }

    // Drops the first count values. On a property, Skip(1) gives its changes only.
    Observable Skip(size_t count) const {
        return Observable([source = *this, count](Observer<T> observer) {
            auto down = std::make_shared<Observer<T>>(std::move(observer));
            return source.SubscribeObserver(detail::Forward<T>(down, [down, remaining = count](const T& value) mutable {
                if (remaining > 0) {
                    --remaining;
                } else {
                    down->OnNext(value);
                }
            }));
        });
    }

    // The first value, then completion; the source is released at once. A source that ends without a value
    // passes on its completion or error.
    Observable First() const {
        return Observable([source = *this](Observer<T> observer) {
            struct State {
                Observer<T> down;
                bool done = false;
                Subscription upstream;
            };
            auto state = std::make_shared<State>(std::move(observer));
            Subscription upstream = source.SubscribeObserver({
                .onNext =
                    [state](const T& value) {
                        if (std::exchange(state->done, true)) return;
                        state->upstream.Dispose();
                        state->down.OnNext(value);
                        state->down.OnCompleted();
                    },
                .onError =
                    [state](std::exception_ptr error) {
                        if (!std::exchange(state->done, true)) state->down.OnError(std::move(error));
                    },
                .onCompleted =
                    [state] {
                        if (!std::exchange(state->done, true)) state->down.OnCompleted();
                    },
            });
            // A source with a current value delivers it inside the subscribe call, before upstream exists.
            if (state->done) return Subscription{};
            state->upstream = std::move(upstream);
            return Subscription([state] { state->upstream.Dispose(); });
        });
    }

    // (previous, current) for every value after the first.
    Observable<std::pair<T, T>> Pairwise() const {
        using Pair = std::pair<T, T>;
        return Observable<Pair>([source = *this](Observer<Pair> observer) {
            auto down = std::make_shared<Observer<Pair>>(std::move(observer));
            return source.SubscribeObserver(
                detail::Forward<T>(down, [down, previous = std::optional<T>()](const T& value) mutable {
                    if (previous) {
                        down->OnNext(Pair(std::exchange(*previous, value), value));
                    } else {
                        previous = value;
                    }
                }));
        });
    }

    template <typename Operator>
    auto Pipe(Operator&& op) const {
        return std::invoke(std::forward<Operator>(op), *this);
    }

private:
    SubscribeFunction subscribe_;
};

}  // namespace px::rx
