#pragma once

#include <any>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include <fmt/format.h>

#include "common/reactive_assets/authoring_pass.h"
#include "common/reactive_assets/value_traits.h"
#include "core/rx/observer.h"
#include "core/rx/property.h"
#include "core/rx/subscription.h"

namespace px::reactive_assets {

// A read or subscription of an asset as a type its value is not.
class InvalidCastError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <typename T = void>
class ReadOnlyReactiveAsset;

// A shared slot holding one observable value: a service slot, a configuration holder or a live value that scene
// components of different scenes share. The composition root and the scenes create assets as shared objects and
// hand the same one to everyone who meets through it.
//
// This untyped side is what code handling assets of any type holds (containers, messages). Main thread only.
template <>
class ReadOnlyReactiveAsset<void> {
public:
    virtual ~ReadOnlyReactiveAsset() = default;
    ReadOnlyReactiveAsset(const ReadOnlyReactiveAsset&) = delete;
    ReadOnlyReactiveAsset& operator=(const ReadOnlyReactiveAsset&) = delete;

    // The key that pairs the asset with container bindings of its value type; empty pairs with unkeyed ones.
    const std::string& Id() const { return id_; }

    virtual bool HasValue() const = 0;
    // The declared value type, whatever the current value's own class.
    virtual std::type_index GetValueType() const = 0;
    virtual std::string_view GetValueTypeName() const = 0;
    // The current value, type-erased.
    virtual std::any GetValue() const = 0;
    // Starts a fresh live value: the stored default when the asset uses it, else the type's empty value.
    // Subscriptions made before stay with the replaced value: they hear its completion and nothing more.
    virtual void ResetValue() = 0;
    // Whether the asset uses its stored default, whatever that default is.
    virtual bool HasDefaultValue() const = 0;

    // The value as exactly T1 (no numeric or class conversion: a typed reference converts at compile time);
    // InvalidCastError otherwise. T1 = std::any gives the type-erased value.
    template <typename T1>
    T1 GetValue() const {
        if constexpr (std::same_as<T1, std::any>) {
            return GetValue();
        } else {
            return As<T1>().Value();
        }
    }
    // Subscribes an observer of exactly the value type; InvalidCastError otherwise.
    template <typename T1>
    [[nodiscard]] rx::Subscription Subscribe(rx::Observer<T1> observer) const {
        return As<T1>().SubscribeObserver(std::move(observer));
    }

    // "\"Id\" (value type)", for messages.
    std::string Describe() const { return fmt::format("\"{}\" ({})", id_, GetValueTypeName()); }

protected:
    explicit ReadOnlyReactiveAsset(std::string id) : id_(std::move(id)) {}

private:
    template <typename T1>
    const ReadOnlyReactiveAsset<T1>& As() const {
        if (const auto* typed = dynamic_cast<const ReadOnlyReactiveAsset<T1>*>(this)) return *typed;
        throw InvalidCastError(fmt::format("Unable to read the asset {} as type '{}'.", Describe(), TypeName<T1>()));
    }

    std::string id_;
};

// The side of an asset of T that reads and watches: Value, and Subscribe, which delivers the current value inside
// the call and then every change, synchronously, in subscription order.
template <typename T>
class ReadOnlyReactiveAsset : public ReadOnlyReactiveAsset<>, public rx::Subscribable<ReadOnlyReactiveAsset<T>, T> {
public:
    using ValueType = T;
    using ReadOnlyReactiveAsset<>::GetValue;
    using ReadOnlyReactiveAsset<>::Subscribe;
    using rx::Subscribable<ReadOnlyReactiveAsset<T>, T>::Subscribe;

    virtual const T& Value() const = 0;
    virtual rx::Subscription SubscribeObserver(rx::Observer<T> observer) const = 0;

    std::type_index GetValueType() const final { return typeid(T); }
    std::string_view GetValueTypeName() const final { return TypeName<T>(); }
    std::any GetValue() const final { return Value(); }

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
