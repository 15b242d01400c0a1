#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <utility>

#include <fmt/format.h>

#include "common/dependency_injection/type_id.h"

namespace px::dependency_injection {

// Numbers, flags, enumerations and texts are bound and handed out as copies; every other type is shared: bound
// and handed out as a std::shared_ptr, so every holder sees the one object. Specialise this for another small value
// type that must be copied.
template <typename T>
inline constexpr bool BindsByValue = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, std::string>;

// What a lookup of T gives: T itself for a value type, a shared pointer (null for an empty binding) otherwise.
template <typename T>
using Bound = std::conditional_t<BindsByValue<T>, T, std::shared_ptr<T>>;

// What a late-bound observable of T carries. Services are held weakly there, so a service that waits for one
// bound after it does not keep that later one alive.
template <typename T>
using LateBound = std::conditional_t<BindsByValue<T>, T, std::weak_ptr<T>>;

// A value that is not of the type asked for.
class TypeConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One bound value with its types erased: the binding type, and the type it had when it was handed to the bind,
// which decides what else it is (see As).
class BoundValue {
public:
    BoundValue() = default;

    // A shared object bound as T, handed over as a V.
    template <typename T, typename V>
        requires(!BindsByValue<T> && std::convertible_to<V*, T*>)
    static BoundValue Shared(std::shared_ptr<V> value) {
        BoundValue bound(TypeId::Of<T>(), TypeId::Of<V>(), &ThrowAs<V>, std::is_polymorphic_v<V>);
        bound.static_ = const_cast<std::remove_const_t<V>*>(value.get());
        bound.object_ = std::static_pointer_cast<void>(
            std::const_pointer_cast<std::remove_const_t<T>>(std::static_pointer_cast<T>(std::move(value))));
        return bound;
    }
    template <typename T>
        requires BindsByValue<T>
    static BoundValue Copy(T value) {
        BoundValue bound(TypeId::Of<T>(), TypeId::Of<T>(), &ThrowAs<T>, false);
        auto object = std::make_shared<T>(std::move(value));
        bound.static_ = object.get();
        bound.object_ = std::move(object);
        return bound;
    }
    // The value as a holder of T keeps it.
    template <typename T>
    static BoundValue From(Bound<T> value) {
        if constexpr (BindsByValue<T>) {
            return Copy<T>(std::move(value));
        } else {
            return Shared<T>(std::move(value));
        }
    }

    TypeId BindingType() const { return type_; }
    // The type the value had when it was bound.
    TypeId StaticType() const { return staticType_; }
    // An empty shared binding; a value type is never empty.
    bool IsEmpty() const { return object_ == nullptr; }

    // The value as a U: the binding type itself, or any type that the bound object's type (as it was handed to the
    // bind) converts to: one of its classes or interfaces. Bind the concrete object, not an interface pointer to it,
    // for all of its interfaces to be found. Nullopt when it is no U; an empty shared binding gives a null pointer
    // for any shared U.
    template <typename U>
    std::optional<Bound<U>> TryAs() const {
        if constexpr (BindsByValue<U>) {
            if (object_ == nullptr || staticType_ != TypeId::Of<U>()) return std::nullopt;
            return *static_cast<const U*>(static_);
        } else {
            if (object_ == nullptr) return std::shared_ptr<U>();
            if (type_ == TypeId::Of<U>()) return std::static_pointer_cast<U>(object_);
            if (staticType_ == TypeId::Of<U>()) return std::shared_ptr<U>(object_, static_cast<U*>(static_));
            // A pointer to a class converts to a pointer to a polymorphic one only when it is polymorphic itself.
            if (std::is_polymorphic_v<U> && !polymorphic_) return std::nullopt;
            // Whether a V* is a U* depends on the two types alone, so a failed conversion is remembered and never
            // thrown again: a scan of a container for its Us then throws only for the values that are Us. A
            // successful one is always thrown, since the address of a virtual base depends on the object.
            thread_local std::unordered_set<TypeId> notU;
            if (notU.contains(staticType_)) return std::nullopt;
            try {
                throw_(static_);
            } catch (U* converted) {
                return std::shared_ptr<U>(object_, converted);
            } catch (...) {
            }
            notU.insert(staticType_);
            return std::nullopt;
        }
    }
    // TypeConversionError when it is no U.
    template <typename U>
    Bound<U> As() const {
        if (auto value = TryAs<U>()) return std::move(*value);
        throw TypeConversionError(fmt::format("Unable to cast object of type '{}' to type '{}'.", staticType_.Name(),
                                              TypeId::Of<U>().Name()));
    }

private:
    using ThrowFunction = void (*)(void*);
    template <typename V>
    [[noreturn]] static void ThrowAs(void* object) {
        throw static_cast<std::remove_const_t<V>*>(object);
    }

    BoundValue(TypeId type, TypeId staticType, ThrowFunction throwAs, bool polymorphic)
        : type_(type), staticType_(staticType), throw_(throwAs), polymorphic_(polymorphic) {}

    TypeId type_;
    TypeId staticType_;
    ThrowFunction throw_ = nullptr;
    bool polymorphic_ = false;
    std::shared_ptr<void> object_;
    void* static_ = nullptr;
};

}  // namespace px::dependency_injection
