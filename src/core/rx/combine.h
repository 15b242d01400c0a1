#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "core/rx/observable.h"
#include "core/rx/subscription.h"

namespace px::rx {

namespace detail {

template <typename S>
struct IsObservable : std::false_type {};
template <typename T>
struct IsObservable<Observable<T>> : std::true_type {};

template <typename S>
auto ToObservable(const S& source) {
    if constexpr (IsObservable<S>::value) {
        return source;
    } else {
        return source.AsObservable();
    }
}

template <typename S>
using ValueOf = typename decltype(ToObservable(std::declval<const S&>()))::ValueType;

}  // namespace detail

// The values of every source as they come. Completes when all have completed; an error of one is passed on.
// Sources are observables or anything with AsObservable (subjects, properties).
template <typename First, typename... Rest>
auto Merge(const First& first, const Rest&... rest) {
    using T = detail::ValueOf<First>;
    static_assert((std::is_same_v<T, detail::ValueOf<Rest>> && ...), "Merge needs sources of one value type");
    std::array<Observable<T>, 1 + sizeof...(Rest)> sources{detail::ToObservable(first), detail::ToObservable(rest)...};
    return Observable<T>([sources = std::move(sources)](Observer<T> observer) {
        struct State {
            Observer<T> down;
            size_t active = 0;
            SubscriptionBag upstream;
        };
        auto state = std::make_shared<State>(std::move(observer), sources.size());
        for (const auto& source : sources) {
            state->upstream += source.SubscribeObserver({
                .onNext = [state](const T& value) { state->down.OnNext(value); },
                .onError = [state](std::exception_ptr error) { state->down.OnError(std::move(error)); },
                .onCompleted =
                    [state] {
                        if (--state->active == 0) state->down.OnCompleted();
                    },
            });
        }
        return Subscription([state] { state->upstream.Clear(); });
    });
    // The static analyser loses a source copied into the array's aggregate initialisation and calls it leaked.
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)

// Follows the stream that came last: each new inner stream releases the previous one. Completes when the outer
// stream and the inner stream it follows have both completed.
template <typename T>
Observable<T> Switch(Observable<Observable<T>> sources) {
    return Observable<T>([sources = std::move(sources)](Observer<T> observer) {
        struct State {
            Observer<T> down;
            Subscription outer;
            Subscription inner;
            uint64_t generation = 0;
            bool outerDone = false;
            bool innerDone = true;
        };
        auto state = std::make_shared<State>(std::move(observer));
        Subscription outer = sources.SubscribeObserver({
            .onNext =
                [state](const Observable<T>& inner) {
                    const uint64_t generation = ++state->generation;
                    state->inner.Dispose();
                    state->innerDone = false;
                    auto current = [state, generation] { return state->generation == generation; };
                    Subscription subscription = inner.SubscribeObserver({
                        .onNext =
                            [state, current](const T& value) {
                                if (current()) state->down.OnNext(value);
                            },
                        .onError =
                            [state, current](std::exception_ptr error) {
                                if (current()) state->down.OnError(std::move(error));
                            },
                        .onCompleted =
                            [state, current] {
                                if (!current()) return;
                                state->innerDone = true;
                                if (state->outerDone) state->down.OnCompleted();
                            },
                    });
                    // A newer inner stream may have arrived while this one delivered its first value.
                    if (current()) state->inner = std::move(subscription);
                },
            .onError = [state](std::exception_ptr error) { state->down.OnError(std::move(error)); },
            .onCompleted =
                [state] {
                    state->outerDone = true;
                    if (state->innerDone) state->down.OnCompleted();
                },
        });
        state->outer = std::move(outer);
        return Subscription([state] {
            state->outer.Dispose();
            state->inner.Dispose();
        });
    });
}

// The latest value of every source as a tuple, each time one of them emits, once all have a value. Completes
// when all have completed; an error of one is passed on. Select and Subscribe may take the members one by one:
// `CombineLatest(gold, price).Select([](int gold, int price) { return gold >= price; })`.
template <typename... Sources>
    requires(sizeof...(Sources) >= 2)
auto CombineLatest(const Sources&... sourceList) {
    using Tuple = std::tuple<detail::ValueOf<Sources>...>;
    auto sources = std::make_tuple(detail::ToObservable(sourceList)...);
    return Observable<Tuple>([sources](Observer<Tuple> observer) {
        struct State {
            Observer<Tuple> down;
            std::tuple<std::optional<detail::ValueOf<Sources>>...> latest;
            size_t active = sizeof...(Sources);
            SubscriptionBag upstream;

            void Publish() {
                const bool ready =
                    std::apply([](const auto&... values) { return (values.has_value() && ...); }, latest);
                if (!ready) return;
                down.OnNext(std::apply([](const auto&... values) { return Tuple(*values...); }, latest));
            }
        };
        auto state = std::make_shared<State>(std::move(observer));
        auto subscribeOne = [&]<size_t I>(std::integral_constant<size_t, I>) {
            using V = std::tuple_element_t<I, Tuple>;
            state->upstream += std::get<I>(sources).SubscribeObserver({
                .onNext =
                    [state](const V& value) {
                        std::get<I>(state->latest) = value;
                        state->Publish();
                    },
                .onError = [state](std::exception_ptr error) { state->down.OnError(std::move(error)); },
                .onCompleted =
                    [state] {
                        if (--state->active == 0) state->down.OnCompleted();
                    },
            });
        };
        [&]<size_t... I>(std::index_sequence<I...>) {
            (subscribeOne(std::integral_constant<size_t, I>()), ...);
        }(std::index_sequence_for<Sources...>());
        return Subscription([state] { state->upstream.Clear(); });
    });
}

}  // namespace px::rx
