#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "common/reactive_assets/reactive_asset.h"
#include "common/reactive_assets/value_traits.h"
#include "common/scene_injection/injectable.h"
#include "core/log/log.h"
#include "core/rx/observer.h"
#include "core/rx/property.h"
#include "core/rx/subscription.h"

namespace px::reactive_assets {

// Whether an asset of U can serve a reference to T: the same type, or a handle that converts to T's (a shared
// object or scene handle of a derived class for one of its base or interface). Numbers never convert.
template <typename U, typename T>
concept ServesAs = std::same_as<U, T> || (std::is_class_v<U> && std::is_class_v<T> && std::convertible_to<const U&, T>);

// A shared asset whose value serves as a T, seen as an asset of T. Made implicitly from a shared pointer to any
// such asset; any other asset is a compile error.
template <typename T>
class AssetOf {
public:
    AssetOf() = default;
    template <typename Asset>
        requires std::derived_from<Asset, ReadOnlyReactiveAsset<typename Asset::value_type>> &&
                     ServesAs<typename Asset::value_type, T>
    AssetOf(std::shared_ptr<Asset> asset)  // NOLINT(google-explicit-constructor)
        : asset_(std::move(asset)),
          read_(&Read<typename Asset::value_type>),
          subscribe_(&SubscribeTo<typename Asset::value_type>) {}

    explicit operator bool() const { return asset_ != nullptr; }
    const ReadOnlyReactiveAsset<>* Get() const { return asset_.get(); }

    T Value() const { return read_(*asset_); }
    bool HasValue() const { return asset_->HasValue(); }
    rx::Subscription Subscribe(rx::Observer<T> observer) const { return subscribe_(*asset_, std::move(observer)); }

private:
    template <typename U>
    static T Read(const ReadOnlyReactiveAsset<>& asset) {
        return static_cast<const ReadOnlyReactiveAsset<U>&>(asset).Value();
    }
    template <typename U>
    static rx::Subscription SubscribeTo(const ReadOnlyReactiveAsset<>& asset, rx::Observer<T> observer) {
        if constexpr (std::same_as<U, T>) {
            return static_cast<const ReadOnlyReactiveAsset<U>&>(asset).SubscribeObserver(std::move(observer));
        } else {
            auto down = std::make_shared<rx::Observer<T>>(std::move(observer));
            return static_cast<const ReadOnlyReactiveAsset<U>&>(asset).SubscribeObserver({
                .onNext = [down](const U& value) { down->OnNext(T(value)); },
                .onError = [down](std::exception_ptr error) { down->OnError(std::move(error)); },
                .onCompleted = [down] { down->OnCompleted(); },
            });
        }
    }

    std::shared_ptr<const ReadOnlyReactiveAsset<>> asset_;
    T (*read_)(const ReadOnlyReactiveAsset<>&) = nullptr;
    rx::Subscription (*subscribe_)(const ReadOnlyReactiveAsset<>&, rx::Observer<T>) = nullptr;
};

// The handle through which a component reads, watches and, when no asset is bound, writes one value of T. Bound to
// an asset it serves the asset's value and refuses writes; otherwise it serves a local value of its own that starts
// at the stored default and notifies only on change. Which side serves a subscription is decided when it is made.
//
// Lives inline in its owner (not movable): hand-downs from a parent (`child.Model().Set(value)`) and forwarding
// from a stream (Set(source)) address it directly.
template <typename T>
class ReactiveAssetReference : public rx::Subscribable<ReactiveAssetReference<T>, T>,
                               public scene_injection::IInjectableParent {
public:
    using ValueType = T;

    struct Settings {
        AssetOf<T> asset;
        T defaultValue = EmptyValue<T>();
        // Whether the reference asks the scene's container for its value (T under injectionKey).
        bool enableDependencyInjection = false;
        std::string injectionKey;
    };

    explicit ReactiveAssetReference(Settings settings = {}) : settings_(std::move(settings)) {}
    ReactiveAssetReference(const ReactiveAssetReference&) = delete;
    ReactiveAssetReference& operator=(const ReactiveAssetReference&) = delete;

    // The asset's value (which throws when it has none yet), or the local one.
    T Value() const { return settings_.asset ? settings_.asset.Value() : Local().Value(); }
    bool HasValue() const { return settings_.asset ? settings_.asset.HasValue() : true; }

    // Delivers the current value inside the call, then every change.
    rx::Subscription SubscribeObserver(rx::Observer<T> observer) const {
        if (settings_.asset) return settings_.asset.Subscribe(std::move(observer));
        return Local().SubscribeObserver(std::move(observer));
    }

    // Sets the local value. Bound to an asset, it logs an error and changes nothing.
    void Set(T value) {
        if (settings_.asset) {
            log::Error("Cannot set value of ReactiveAssetReference that is bound to asset {} {}", Describe(),
                       settings_.asset.Get()->Describe());
            return;
        }
        Local().Set(std::move(value));
    }
    // Sets every value the source emits until the returned subscription is disposed; harmless after the
    // reference has gone.
    template <typename Source>
        requires(!std::convertible_to<const Source&, T>) && requires(const Source& source) {
            { source.Subscribe(rx::Observer<T>{}) } -> std::same_as<rx::Subscription>;
        }
    [[nodiscard]] rx::Subscription Set(const Source& source) {
        return source.Subscribe(rx::MakeObserver<T>([self = std::weak_ptr(lifetime_), this](const T& value) {
            if (!self.expired()) Set(value);
        }));
    }

    // Injection on drops the asset binding, so that the injected value is served.
    void SetDependencyInjectionParameters(bool enable, std::string key) {
        settings_.injectionKey = std::move(key);
        settings_.enableDependencyInjection = enable;
        if (enable) settings_.asset = {};
    }
    // With injection on, one request for the value bound under T's binding type (see BindingOf) and the
    // injection key, whose setter is Set; with it off, none.
    scene_injection::Injectables GetInjectables() override {
        scene_injection::Injectables requests;
        if (!settings_.enableDependencyInjection) return requests;
        using Binding = BindingOf<T>;
        using Request = scene_injection::InjectableData<typename Binding::Type>;
        requests.push_back(std::make_unique<Request>(
            settings_.injectionKey,
            [self = std::weak_ptr(lifetime_), this](const dependency_injection::Bound<typename Binding::Type>& value) {
                if (!self.expired()) Set(Binding::FromBound(value));
            }));
        return requests;
    }

    bool EnableDependencyInjection() const { return settings_.enableDependencyInjection; }
    const std::string& InjectionKey() const { return settings_.injectionKey; }
    bool IsBoundToAsset() const { return static_cast<bool>(settings_.asset); }

    std::string Describe() const { return fmt::format("ReactiveAssetReference<{}>", TypeName<T>()); }

private:
    using LocalValue = rx::Property<T, ValueEqual>;

    LocalValue& Local() const {
        if (!local_) local_.emplace(settings_.defaultValue);
        return *local_;
    }

    Settings settings_;
    mutable std::optional<LocalValue> local_;
    std::shared_ptr<char> lifetime_ = std::make_shared<char>();
};

}  // namespace px::reactive_assets
