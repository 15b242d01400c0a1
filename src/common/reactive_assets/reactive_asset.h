#pragma once

#include <any>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "common/dependency_injection/binding_observer.h"
#include "common/dependency_injection/bound_value.h"
#include "common/dependency_injection/type_id.h"
#include "common/reactive_assets/authoring_pass.h"
#include "common/reactive_assets/value_traits.h"
#include "core/rx/observer.h"
#include "core/rx/property.h"
#include "core/rx/subscription.h"

namespace px::reactive_assets {

// How a value of T meets the container: the type it is bound under (U for a shared U, else T itself) and the
// conversions between T and what a binding of that type holds. A binding of a plain value that the container
// shares (a vector, a colour, a record held by value) is copied in and out; an empty one is std::invalid_argument.
template <typename T>
struct BindingOf {
    using Type = T;
    static dependency_injection::Bound<T> ToBound(const T& value) {
        if constexpr (dependency_injection::BindsByValue<T>) {
            return value;
        } else {
            return std::make_shared<T>(value);
        }
    }
    static T FromBound(const dependency_injection::Bound<T>& bound) {
        if constexpr (dependency_injection::BindsByValue<T>) {
            return bound;
        } else {
            if (!bound) {
                throw std::invalid_argument(
                    fmt::format("An empty value cannot stand for a value of {}", TypeName<T>()));
            }
            return *bound;
        }
    }
};
template <typename U>
    requires(!dependency_injection::BindsByValue<U>)
struct BindingOf<std::shared_ptr<U>> {
    using Type = U;
    static std::shared_ptr<U> ToBound(const std::shared_ptr<U>& value) { return value; }
    static std::shared_ptr<U> FromBound(const std::shared_ptr<U>& bound) { return bound; }
};

template <typename T = void>
class ReadOnlyReactiveAsset;

// A shared slot holding one observable value: a service slot, a configuration holder or a live value that scene
// components of different scenes share. The composition root and the scenes create assets as shared objects and
// hand the same one to everyone who meets through it.
//
// This untyped side is what code handling assets of any type holds (containers, messages). Main thread only.
template <>
class ReadOnlyReactiveAsset<void> : public dependency_injection::IBindingObserver {
public:
    ReadOnlyReactiveAsset(const ReadOnlyReactiveAsset&) = delete;
    ReadOnlyReactiveAsset& operator=(const ReadOnlyReactiveAsset&) = delete;

    // The key that pairs the asset with container bindings of its value type; empty pairs with unkeyed ones.
    std::string_view Id() const final { return id_; }

    virtual bool HasValue() const = 0;
    // The declared value type, whatever the current value's own class. ValueType is the type the container binds
    // it under (see BindingOf).
    virtual dependency_injection::TypeId GetValueType() const = 0;
    // The current value, type-erased.
    virtual std::any GetValue() const = 0;
    // Starts a fresh live value: the stored default when the asset uses it, else the type's empty value.
    // Subscriptions made before stay with the replaced value: they hear its completion and nothing more.
    void ResetValue() override = 0;
    // Whether the asset uses its stored default, whatever that default is.
    bool HasDefaultValue() const override = 0;

    // The value as exactly T1 (no numeric or class conversion: a typed reference converts at compile time);
    // TypeConversionError otherwise. T1 = std::any gives the type-erased value.
    template <typename T1>
    T1 GetValue() const {
        if constexpr (std::same_as<T1, std::any>) {
            return GetValue();
        } else {
            return As<T1>().Value();
        }
    }
    // Subscribes an observer of exactly the value type; TypeConversionError otherwise.
    template <typename T1>
    [[nodiscard]] rx::Subscription Subscribe(rx::Observer<T1> observer) const {
        return As<T1>().SubscribeObserver(std::move(observer));
    }

    // "\"Id\" (value type)", for messages.
    std::string Describe() const { return fmt::format("\"{}\" ({})", id_, GetValueType().Name()); }

protected:
    explicit ReadOnlyReactiveAsset(std::string id) : id_(std::move(id)) {}

private:
    template <typename T1>
    const ReadOnlyReactiveAsset<T1>& As() const {
        if (const auto* typed = dynamic_cast<const ReadOnlyReactiveAsset<T1>*>(this)) return *typed;
        throw dependency_injection::TypeConversionError(
            fmt::format("Unable to read the asset {} as type '{}'.", Describe(), TypeName<T1>()));
    }

    std::string id_;
};

// The side of an asset of T that reads and watches: Value, and Subscribe, which delivers the current value inside
// the call and then every change, synchronously, in subscription order.
template <typename T>
class ReadOnlyReactiveAsset : public ReadOnlyReactiveAsset<>, public rx::Subscribable<ReadOnlyReactiveAsset<T>, T> {
public:
    // The declared value type (ValueType() is the one the container binds it under).
    using value_type = T;
    using ReadOnlyReactiveAsset<>::GetValue;
    using ReadOnlyReactiveAsset<>::Subscribe;
    using rx::Subscribable<ReadOnlyReactiveAsset<T>, T>::Subscribe;

    virtual const T& Value() const = 0;
    virtual rx::Subscription SubscribeObserver(rx::Observer<T> observer) const = 0;

    dependency_injection::TypeId GetValueType() const final { return dependency_injection::TypeId::Of<T>(); }
    dependency_injection::TypeId ValueType() const final {
        return dependency_injection::TypeId::Of<typename BindingOf<T>::Type>();
    }
    std::any GetValue() const final { return Value(); }
    dependency_injection::BoundValue CurrentValue() const final {
        using Binding = BindingOf<T>;
        return dependency_injection::BoundValue::From<typename Binding::Type>(Binding::ToBound(Value()));
    }

protected:
    using ReadOnlyReactiveAsset<>::ReadOnlyReactiveAsset;
};

// The writable asset of T. Creating it is loading it: it starts live, as after ResetValue. A value that equals the
// current one (see ValueEqual) notifies nobody.
//
// Its stored default is authored content: the authoring pass writes it before start-up, through the setters that
// take that pass, and a container resets the asset to it at every start-up attempt.
template <typename T>
class ReactiveAsset final : public ReadOnlyReactiveAsset<T> {
public:
    struct Settings {
        std::string id;
        T defaultValue = EmptyValue<T>();
        bool useDefaultValue = false;
    };

    explicit ReactiveAsset(Settings settings = {})
        : ReadOnlyReactiveAsset<T>(std::move(settings.id)),
          defaultValue_(std::move(settings.defaultValue)),
          useDefaultValue_(settings.useDefaultValue) {
        ResetValue();
    }

    const T& Value() const override { return property_->Value(); }
    bool HasValue() const override { return property_.has_value(); }
    // Notifies every subscriber before it returns; a subscriber's exception reaches the caller.
    void SetValue(T value) { property_->Set(std::move(value)); }
    rx::Subscription SubscribeObserver(rx::Observer<T> observer) const override {
        return property_->SubscribeObserver(std::move(observer));
    }

    void ResetValue() override {
        // The replaced value ends after the new one is in place, so that whoever hears its end reads the new one.
        std::optional<Live> replaced = std::move(property_);
        property_.emplace(useDefaultValue_ ? defaultValue_ : EmptyValue<T>());
    }
    bool HasDefaultValue() const override { return useDefaultValue_; }
    // What the container binds under the asset's value type and Id becomes its value.
    void OnBound(const dependency_injection::BoundValue& value) override {
        using Binding = BindingOf<T>;
        SetValue(Binding::FromBound(value.As<typename Binding::Type>()));
    }
    bool UseDefaultValue() const { return useDefaultValue_; }
    const T& DefaultValue() const { return defaultValue_; }

    // Sets a member of the stored default; std::logic_error "ReflectionSet is only available in editor mode",
    // changing nothing, once the pass has ended.
    template <typename Record, typename M, typename V>
        requires std::same_as<Record, T> && std::assignable_from<M&, V&&>
    void SetDefaultPropertyValue(const AuthoringPass& pass, M Record::* member, V&& value) {
        SetDefaultPropertyValue(pass, defaultValue_, member, std::forward<V>(value));
    }
    // The same for a row record inside the default (or being built for it).
    template <typename Record, typename M, typename V>
        requires std::assignable_from<M&, V&&>
    void SetDefaultPropertyValue(const AuthoringPass& pass, Record& record, M Record::* member, V&& value) {
        pass.CheckOpen();
        record.*member = std::forward<V>(value);
    }

private:
    using Live = rx::Property<T, ValueEqual>;

    T defaultValue_;
    bool useDefaultValue_;
    std::optional<Live> property_;
};

// A slot of a scene component or node that components publish for others to find.
template <typename T>
using ComponentReactiveAsset = ReactiveAsset<scene::Ref<T>>;

}  // namespace px::reactive_assets
