#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "common/dependency_injection/binding_key.h"
#include "common/dependency_injection/binding_observer.h"
#include "common/dependency_injection/bound_value.h"
#include "common/dependency_injection/live_sequence.h"
#include "common/dependency_injection/type_id.h"
#include "core/collections/insertion_ordered_map.h"
#include "core/rx/property.h"

namespace px::dependency_injection {

class BootstrappingContainer;

// How the tick installation finds the multiplier of the frame's delta time (the game reads its game-speed stat).
// Empty means a constant 1.
using TimeMultiplierSource =
    std::function<std::shared_ptr<const rx::ReadOnlyProperty<float>>(const BootstrappingContainer&)>;

// Everything start-up creates, filed under the type it was bound as and a key (the empty text unless given).
// Start-up steps bind into it; everyone else reads it through a const reference, which offers no bind.
//
// Order is behaviour: the order in which binding types first entered, and within a type the order of its keys,
// is the order of every walk, of the ticks and of the initialization passes. A container may have a parent: a
// lookup that misses falls through to it, and a bind refuses a type and key that the parent chain holds.
//
// It holds what is bound; a service holds the services built before it, and one that needs a service bound after
// it takes a late-bound observable (GetAsReadOnlyReactiveProperty), which holds it weakly. Clear drops everything.
// Used on the main thread only.
//
// Errors: a type and key bound twice, or already in the parent chain, is std::invalid_argument; a lookup that finds
// nothing is std::out_of_range; a value of another type than asked for is TypeConversionError.
class BootstrappingContainer : public std::enable_shared_from_this<BootstrappingContainer> {
    struct Passkey {};

public:
    using Assets = std::span<const std::shared_ptr<IBindingObserver>>;

    // Resets every asset in order, takes each stored default as a binding of the asset's value type under its Id,
    // registers the asset, and then binds a new CompositeTickable. Two assets of one value type and Id are
    // std::invalid_argument. Give a child its parent by SetParentContainer: a parent that holds a CompositeTickable
    // already refuses the child's own.
    static std::shared_ptr<BootstrappingContainer> Create(Assets reactiveAssets = {},
                                                          std::shared_ptr<const BootstrappingContainer> parent = {});
    BootstrappingContainer(Passkey, std::shared_ptr<const BootstrappingContainer> parent);
    BootstrappingContainer(const BootstrappingContainer&) = delete;
    BootstrappingContainer& operator=(const BootstrappingContainer&) = delete;

    // ---- Reading

    template <typename T>
    Bound<T> Get(const BindingKey& key = {}) const {
        return Get(TypeId::Of<T>(), key).template As<T>();
    }
    // Throws std::out_of_range when neither this container nor a parent holds the type and key.
    BoundValue Get(TypeId type, const BindingKey& key = {}) const;

    template <typename T>
    bool HasValue(const BindingKey& key = {}) const {
        return HasValue(TypeId::Of<T>(), key);
    }
    bool HasValue(TypeId type, const BindingKey& key = {}) const { return Find(type, key) != nullptr; }

    // Every value bound under exactly T, empty ones included, in key order; then the parent's.
    template <typename T>
    LiveSequence<Bound<T>> GetAll() const {
        return LiveSequence<Bound<T>>([self = weak_from_this()] {
            std::vector<Bound<T>> values;
            for (auto container = self.lock(); container; container = container->parent_) {
                if (const auto* inner = container->bindings_.Find(TypeId::Of<T>())) {
                    for (const auto& [key, value] : *inner) values.push_back(value.template As<T>());
                }
            }
            return values;
        });
    }

    // Every non-empty value, under any binding type, that is a T (see BoundValue::TryAs), binding types in
    // first-bound order and keys in order; then the parent's. An object bound n times is yielded n times.
    template <typename T>
    LiveSequence<Bound<T>> GetAllOfType() const {
        return LiveSequence<Bound<T>>([self = weak_from_this()] {
            std::vector<Bound<T>> values;
            for (auto container = self.lock(); container; container = container->parent_) {
                for (const auto& [type, inner] : container->bindings_) {
                    for (const auto& [key, value] : inner) {
                        if (value.IsEmpty()) continue;
                        if (auto converted = value.template TryAs<T>()) values.push_back(std::move(*converted));
                    }
                }
            }
            return values;
        });
    }

    // Key to value of every TValue binding: this container's in order, then the parent's. TId is std::string or
    // int; a key of the other kind is TypeConversionError, a key both here and in the parent std::invalid_argument.
    template <typename TId, typename TValue>
    InsertionOrderedMap<TId, Bound<TValue>> GetAllWithId() const;

    // The registered asset of value type TValue with that Id, as a TAsset (TypeConversionError when it is another
    // kind); then the parent's; std::out_of_range when there is none.
    template <typename TAsset, typename TValue>
    std::shared_ptr<TAsset> GetReactiveAsset(const BindingKey& key = {}) const {
        for (const BootstrappingContainer* container = this; container; container = container->parent_.get()) {
            if (const auto* inner = container->reactiveAssets_.Find(TypeId::Of<TValue>())) {
                if (const auto* asset = inner->Find(key)) {
                    if (auto typed = std::dynamic_pointer_cast<TAsset>(*asset)) return typed;
                    throw TypeConversionError(fmt::format("The asset {} of {} is no {}", key,
                                                          TypeId::Of<TValue>().Name(), TypeId::Of<TAsset>().Name()));
                }
            }
        }
        throw NotFound(TypeId::Of<TValue>(), key);
    }

    // The registered assets of value type TValue that are a TAsset, in registration order; then the parent's.
    template <typename TAsset, typename TValue>
    LiveSequence<std::shared_ptr<TAsset>> GetAllReactiveAssets() const {
        return LiveSequence<std::shared_ptr<TAsset>>([self = weak_from_this()] {
            std::vector<std::shared_ptr<TAsset>> assets;
            for (auto container = self.lock(); container; container = container->parent_) {
                if (const auto* inner = container->reactiveAssets_.Find(TypeId::Of<TValue>())) {
                    for (const auto& [key, asset] : *inner) {
                        if (auto typed = std::dynamic_pointer_cast<TAsset>(asset)) assets.push_back(std::move(typed));
                    }
                }
            }
            return assets;
        });
    }

    // An observable of the value of T under key, for a step that needs a service a later step binds. It starts
    // with what this container or a parent holds (else the empty value) and receives the value bound here later;
    // asking again gives the same observable. It belongs to this container: a bind into the parent does not reach
    // it, and after Clear it keeps its last value and the next request makes a new one.
    template <typename T>
    std::shared_ptr<const rx::ReadOnlyProperty<LateBound<T>>> GetAsReadOnlyReactiveProperty(
        const BindingKey& key = {}) const;

    const BootstrappingContainer* Parent() const { return parent_.get(); }

    // ---- Binding: for the start-up framework (the runner, start-up steps, scene bootstrappers)

    // Binds a shared object under T: bind the object as its own class (make_shared<Concrete>) so that walks find
    // all of its interfaces. Stores it, writes it into the asset registered under T and key and into the late-bound
    // observable of T and key, hands a ContainerFactory this container, and returns it.
    template <typename T, typename V>
        requires(!BindsByValue<T> && std::convertible_to<V*, T*>)
    std::shared_ptr<V> Bind(std::shared_ptr<V> value, const BindingKey& key = {}) {
        BindValue(key, BoundValue::Shared<T>(value));
        return value;
    }
    template <typename T>
        requires BindsByValue<T>
    T Bind(std::type_identity_t<T> value, const BindingKey& key = {}) {
        BindValue(key, BoundValue::Copy<T>(value));
        return value;
    }
    // The same with the type erased: value.BindingType() is the binding type.
    void BindValue(const BindingKey& key, BoundValue value);

    // Throws std::invalid_argument for a null parent and std::logic_error, changing nothing, for a loop.
    void SetParentContainer(std::shared_ptr<const BootstrappingContainer> parent);

    // Adds every tickable of this container's own bindings, in binding order, to the bound CompositeTickable, and
    // binds under ITickProvider a TickProvider that drives it. Tickables bound later are not collected.
    void InstallTickProvider(const TimeMultiplierSource& timeMultiplier = {});

    // Calls EarlyInitialize on every early initializable of GetAllOfType, then Initialize, then LateInitialize,
    // once per binding, recording each call that returned. The first error ends it and passes on.
    void InitializeBoundObjects();

    // Disposes every bound disposable (here, then the parent chain; once per binding) that has received every
    // initialization call it implements. A Dispose that throws is logged and the walk goes on.
    void DisposeBoundObjects();

    // Forgets every binding, observable, initialization record and the parent; the asset registry stays.
    void Clear();

private:
    struct LateProperty {
        std::shared_ptr<void> property;
        void (*set)(void* property, const BoundValue& value);
    };
    struct LateEqual {
        template <typename T>
        bool operator()(const std::weak_ptr<T>& a, const std::weak_ptr<T>& b) const {
            return !a.owner_before(b) && !b.owner_before(a);
        }
        template <typename T>
        bool operator()(const T& a, const T& b) const {
            return rx::SameValue{}(a, b);
        }
    };
    template <typename T>
    using LatePropertyOf = rx::Property<LateBound<T>, LateEqual>;

    template <typename T>
    static void SetLate(void* property, const BoundValue& value) {
        static_cast<LatePropertyOf<T>*>(property)->Set(LateBound<T>(value.template As<T>()));
    }
    static std::out_of_range NotFound(TypeId type, const BindingKey& key);
    template <typename TId>
    static TId KeyAs(const BindingKey& key);

    const BoundValue* Find(TypeId type, const BindingKey& key) const;
    void Register(const std::shared_ptr<IBindingObserver>& asset);

    std::shared_ptr<const BootstrappingContainer> parent_;
    InsertionOrderedMap<TypeId, InsertionOrderedMap<BindingKey, BoundValue>> bindings_;
    InsertionOrderedMap<TypeId, InsertionOrderedMap<BindingKey, std::shared_ptr<IBindingObserver>>> reactiveAssets_;
    mutable InsertionOrderedMap<TypeId, InsertionOrderedMap<BindingKey, LateProperty>> reactiveProperties_;
    std::unordered_set<const void*> earlyInitialized_;
    std::unordered_set<const void*> initialized_;
    std::unordered_set<const void*> lateInitialized_;
};

template <typename TId>
TId BootstrappingContainer::KeyAs(const BindingKey& key) {
    static_assert(std::same_as<TId, std::string> || std::same_as<TId, int>, "binding keys are texts or ints");
    if constexpr (std::same_as<TId, std::string>) {
        if (const std::string* text = key.Text()) return *text;
    } else {
        if (const int* number = key.Int()) return *number;
    }
    throw TypeConversionError(fmt::format("The key {} is no {}", key, TypeId::Of<TId>().Name()));
}

template <typename TId, typename TValue>
InsertionOrderedMap<TId, Bound<TValue>> BootstrappingContainer::GetAllWithId() const {
    InsertionOrderedMap<TId, Bound<TValue>> inherited;
    if (parent_) inherited = parent_->GetAllWithId<TId, TValue>();
    const auto* inner = bindings_.Find(TypeId::Of<TValue>());
    if (inner == nullptr) return inherited;
    InsertionOrderedMap<TId, Bound<TValue>> all;
    auto add = [&all](const TId& id, Bound<TValue> value) {
        if (!all.TryAdd(id, std::move(value))) {
            throw std::invalid_argument(fmt::format("An item with the same key has already been added. Key: {}", id));
        }
    };
    for (const auto& [key, value] : *inner) add(KeyAs<TId>(key), value.template As<TValue>());
    for (const auto& [id, value] : inherited) add(id, value);
    return all;
}

template <typename T>
std::shared_ptr<const rx::ReadOnlyProperty<LateBound<T>>> BootstrappingContainer::GetAsReadOnlyReactiveProperty(
    const BindingKey& key) const {
    auto& inner = reactiveProperties_[TypeId::Of<T>()];
    if (const LateProperty* found = inner.Find(key)) {
        return std::static_pointer_cast<const LatePropertyOf<T>>(found->property);
    }
    LateBound<T> start{};
    if (const BoundValue* bound = Find(TypeId::Of<T>(), key)) start = LateBound<T>(bound->template As<T>());
    auto property = std::make_shared<LatePropertyOf<T>>(std::move(start));
    inner.TryAdd(key, {property, &SetLate<T>});
    return property;
}

}  // namespace px::dependency_injection
