#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "core/log/log.h"
#include "core/rx/detail/emitter.h"
#include "core/rx/observable.h"
#include "core/rx/observer.h"
#include "core/rx/subscription.h"

namespace px::rx {

// The equality that gates a property's notifications: ==, except that NaN equals NaN (0 and -0 are equal already).
struct SameValue {
    template <typename T>
    bool operator()(const T& a, const T& b) const {
        if constexpr (std::floating_point<T>) {
            return a == b || (std::isnan(a) && std::isnan(b));
        } else {
            return a == b;
        }
    }
};

namespace detail {

template <typename T>
class PropertyCore : public Emitter<T> {
public:
    explicit PropertyCore(T value) : value_(std::move(value)) {}

    const T& Value() const { return value_; }

    // A handler that sets a newer value ends this notification: the observers not yet called hear only the newer
    // one, so that every observer's last value is the current one.
    void Change(T value) {
        value_ = std::move(value);
        const uint64_t generation = ++generation_;
        this->Emit(value_, [this, generation] { return generation_ != generation; });
    }

    Subscription AddWithCurrent(Observer<T> observer, std::shared_ptr<const void> keepAlive) {
        return this->Add(std::move(observer), &value_, std::move(keepAlive));
    }

    void EndQuietly() noexcept {
        try {
            this->Complete();
        } catch (...) {
            log::CurrentException("completing a destroyed property");
        }
    }

private:
    T value_;
    uint64_t generation_ = 0;
};

}  // namespace detail

template <typename T>
class DerivedProperty;

// A value that can be read and watched but not set: what a controller hands out of the Property it keeps.
// Subscribing delivers the current value inside the call, then every change, synchronously, in subscription
// order. The handler receives a reference to the current value: after it sets the property itself, that
// reference shows the newer value.
//
// Not copyable: hold it by reference to its owner, or keep a DerivedProperty.
template <typename T>
class ReadOnlyProperty : public Subscribable<ReadOnlyProperty<T>, T> {
public:
    using ValueType = T;

    ReadOnlyProperty(const ReadOnlyProperty&) = delete;
    ReadOnlyProperty& operator=(const ReadOnlyProperty&) = delete;

    const T& Value() const { return core_->Value(); }

    // If the first delivery throws, the observer is not kept and the error passes on.
    Subscription SubscribeObserver(Observer<T> observer) const {
        return core_->AddWithCurrent(std::move(observer), owner_);
    }

    // The same stream as a value, linked weakly to the property: once the property is gone, subscribing to it
    // completes at once.
    Observable<T> AsObservable() const {
        return Observable<T>([weak = std::weak_ptr(core_), owner = owner_](Observer<T> observer) {
            if (auto core = weak.lock()) return core->AddWithCurrent(std::move(observer), owner);
            observer.OnCompleted();
            return Subscription{};
        });
    }

    // A read-only property that follows f of this one's value.
    template <detail::Handler<T> F>
    auto Select(F f) const;

protected:
    ReadOnlyProperty(std::shared_ptr<detail::PropertyCore<T>> core, std::shared_ptr<const void> owner)
        : core_(std::move(core)), owner_(std::move(owner)) {}
    ReadOnlyProperty(ReadOnlyProperty&&) noexcept = default;
    ReadOnlyProperty& operator=(ReadOnlyProperty&&) noexcept = default;
    ~ReadOnlyProperty() = default;

    std::shared_ptr<detail::PropertyCore<T>> core_;
    // What a subscription keeps alive besides the observer: the computation behind a derived property.
    std::shared_ptr<const void> owner_;
};

// The settable property, kept by the owner of the value. Set notifies only when the value differs under Equal;
// an observer's exception reaches the caller of Set (the value is already stored). Subscriptions hold the
// property weakly; destroying it completes its observers, and it may be destroyed by one of its own handlers.
template <typename T, typename Equal = SameValue>
class Property : public ReadOnlyProperty<T> {
public:
    Property()
        requires std::default_initializable<T>
        : Property(T{}) {}
    explicit Property(T initial)
        : ReadOnlyProperty<T>(std::make_shared<detail::PropertyCore<T>>(std::move(initial)), {}) {}
    Property(Property&&) noexcept = default;
    Property& operator=(Property&& other) noexcept {
        if (this != &other) {
            End();
            ReadOnlyProperty<T>::operator=(std::move(other));
        }
        return *this;
    }
    ~Property() { End(); }

    void Set(T value) {
        if (Equal{}(this->core_->Value(), value)) return;
        this->core_->Change(std::move(value));
    }

    const ReadOnlyProperty<T>& AsReadOnly() const { return *this; }

private:
    void End() noexcept {
        if (this->core_) this->core_->EndQuietly();
    }
};

namespace detail {

// The computation behind a derived property: the latest value of each source, and the result's property.
template <typename T, typename F, typename... Ts>
struct Derivation {
    explicit Derivation(F f) : f(std::move(f)) {}
    Derivation(const Derivation&) = delete;
    Derivation& operator=(const Derivation&) = delete;
    ~Derivation() {
        sources.Clear();
        if (core) core->EndQuietly();
    }

    T Compute() {
        return std::apply([this](const auto&... values) { return static_cast<T>(std::invoke(f, *values...)); }, latest);
    }
    void Update() {
        // The sources deliver their current values while being subscribed, before the result exists.
        if (!core) return;
        T value = Compute();
        if (!SameValue{}(core->Value(), value)) core->Change(std::move(value));
    }

    F f;
    std::tuple<std::optional<Ts>...> latest;
    std::shared_ptr<PropertyCore<T>> core;
    SubscriptionBag sources;
};

}  // namespace detail

// A read-only property computed from others, recomputed whenever one of them changes and notifying only when the
// result differs. Its computation lives while this handle or any of its subscriptions does; a source that dies
// leaves it at its last value.
template <typename T>
class DerivedProperty : public ReadOnlyProperty<T> {
public:
    DerivedProperty(DerivedProperty&&) noexcept = default;
    DerivedProperty& operator=(DerivedProperty&&) noexcept = default;

private:
    DerivedProperty(std::shared_ptr<detail::PropertyCore<T>> core, std::shared_ptr<const void> owner)
        : ReadOnlyProperty<T>(std::move(core), std::move(owner)) {}

    template <typename F, typename... Ts>
    friend auto Derive(F f, const ReadOnlyProperty<Ts>&... sources);
};

// `Derive([](int gold, int price) { return gold >= price; }, gold, price)`: f of the sources' current values.
template <typename F, typename... Ts>
auto Derive(F f, const ReadOnlyProperty<Ts>&... sources) {
    static_assert(sizeof...(Ts) >= 1, "Derive needs a source");
    using T = std::decay_t<std::invoke_result_t<F&, const Ts&...>>;
    using Node = detail::Derivation<T, F, Ts...>;
    auto node = std::make_shared<Node>(std::move(f));
    std::weak_ptr<Node> weak = node;
    auto subscribeOne = [&]<size_t I>(std::integral_constant<size_t, I>, const auto& source) {
        using V = std::tuple_element_t<I, std::tuple<Ts...>>;
        node->sources += source.Subscribe([weak](const V& value) {
            if (auto locked = weak.lock()) {
                std::get<I>(locked->latest) = value;
                locked->Update();
            }
        });
    };
    [&]<size_t... I>(std::index_sequence<I...>) {
        (subscribeOne(std::integral_constant<size_t, I>(), sources), ...);
    }(std::index_sequence_for<Ts...>());
    node->core = std::make_shared<detail::PropertyCore<T>>(node->Compute());
    auto core = node->core;
    return DerivedProperty<T>(std::move(core), std::move(node));
}

template <typename T>
template <detail::Handler<T> F>
auto ReadOnlyProperty<T>::Select(F f) const {
    return Derive([f = std::move(f)](const T& value) mutable { return detail::Call<T>(f, value); }, *this);
}

}  // namespace px::rx
