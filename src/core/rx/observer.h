#pragma once

#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

namespace px::rx {

// The value of a stream that carries no value: a click, a tick, "something changed".
struct Unit {
    friend bool operator==(Unit, Unit) = default;
};

// What a stream calls. Only OnNext is required; an observer without an error handler rethrows the error to
// whoever raised it, and one without a completion handler ignores completion.
template <typename T>
struct Observer {
    std::function<void(const T&)> onNext;
    std::function<void(std::exception_ptr)> onError;
    std::function<void()> onCompleted;

    void OnNext(const T& value) const { onNext(value); }
    void OnError(std::exception_ptr error) const {
        if (!onError) std::rethrow_exception(error);
        onError(std::move(error));
    }
    void OnCompleted() const {
        if (onCompleted) onCompleted();
    }
};

namespace detail {

template <typename T>
struct IsTuple : std::false_type {};
template <typename... Ts>
struct IsTuple<std::tuple<Ts...>> : std::true_type {};
template <typename A, typename B>
struct IsTuple<std::pair<A, B>> : std::true_type {};

// A handler may take the value, nothing (for Unit and when the value does not matter), or the members of a
// tuple or pair one by one (for combined streams).
template <typename F, typename T>
concept TakesValue = std::invocable<F&, const T&>;
template <typename F, typename T>
concept TakesNothing = !TakesValue<F, T> && std::invocable<F&>;
template <typename F, typename T>
concept TakesMembers =
    !TakesValue<F, T> && !TakesNothing<F, T> && IsTuple<T>::value && requires(F& f, const T& t) { std::apply(f, t); };
template <typename F, typename T>
concept Handler = TakesValue<F, T> || TakesNothing<F, T> || TakesMembers<F, T>;

template <typename T, typename F>
decltype(auto) Call(F& f, const T& value) {
    if constexpr (TakesValue<F, T>) {
        return std::invoke(f, value);
    } else if constexpr (TakesNothing<F, T>) {
        return std::invoke(f);
    } else {
        return std::apply(f, value);
    }
}

template <typename T, typename F>
using CallResult = decltype(Call<T>(std::declval<F&>(), std::declval<const T&>()));

template <typename T, Handler<T> F>
std::function<void(const T&)> MakeOnNext(F&& f) {
    return [f = std::forward<F>(f)](const T& value) mutable { Call<T>(f, value); };
}

// An observer of S that sends values to onNext and passes errors and completion on to down unchanged.
template <typename S, typename D, typename OnNext>
Observer<S> Forward(const std::shared_ptr<Observer<D>>& down, OnNext onNext) {
    return {
        .onNext = std::move(onNext),
        .onError = [down](std::exception_ptr error) { down->OnError(std::move(error)); },
        .onCompleted = [down] { down->OnCompleted(); },
    };
}

}  // namespace detail

// Builds an observer from lambdas; see Handler for what onNext may take.
// The static analyser loses a std::function's heap-held lambda when the function is moved into the observer and
// reports a leak here; LeakSanitizer, which every test runs under, sees each one freed.
template <typename T, detail::Handler<T> OnNext>
Observer<T> MakeObserver(OnNext&& onNext, std::function<void(std::exception_ptr)> onError = {},
                         std::function<void()> onCompleted = {}) {
    return {detail::MakeOnNext<T>(std::forward<OnNext>(onNext)), std::move(onError), std::move(onCompleted)};
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)

// Gives an observable-like type (one that defines SubscribeObserver) the lambda forms of Subscribe.
template <typename Self, typename T>
class Subscribable {
public:
    template <detail::Handler<T> OnNext>
    [[nodiscard]] auto Subscribe(OnNext&& onNext, std::function<void(std::exception_ptr)> onError = {},
                                 std::function<void()> onCompleted = {}) const {
        return Self_().SubscribeObserver(
            MakeObserver<T>(std::forward<OnNext>(onNext), std::move(onError), std::move(onCompleted)));
    }
    [[nodiscard]] auto Subscribe(Observer<T> observer) const { return Self_().SubscribeObserver(std::move(observer)); }

private:
    const Self& Self_() const { return static_cast<const Self&>(*this); }
};

}  // namespace px::rx
