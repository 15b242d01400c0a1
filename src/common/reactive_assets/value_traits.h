#pragma once

#include <concepts>
#include <memory>
#include <string_view>

#include "core/rx/property.h"
#include "engine/render/color.h"
#include "engine/scene/ref.h"

namespace px::reactive_assets {

// The value a slot holds when nothing was put in: T{}, except that a colour is transparent black.
template <typename T>
struct EmptyValueOf {
    static T Get() { return T{}; }
};
template <>
struct EmptyValueOf<Color> {
    static Color Get() { return {0, 0, 0, 0}; }
};
template <typename T>
T EmptyValue() {
    return EmptyValueOf<T>::Get();
}

// Whether a T can be "no object", and whether a value is that: shared objects, scene handles (a destroyed target
// reads as none) and raw pointers. A plain value is never null.
template <typename T>
struct Nullability {
    static constexpr bool Nullable = false;
    static bool IsNull(const T&) { return false; }
};
template <typename T>
struct Nullability<std::shared_ptr<T>> {
    static constexpr bool Nullable = true;
    static bool IsNull(const std::shared_ptr<T>& value) { return value == nullptr; }
};
template <typename T>
struct Nullability<scene::Ref<T>> {
    static constexpr bool Nullable = true;
    static bool IsNull(const scene::Ref<T>& value) { return !value; }
};
template <typename T>
struct Nullability<T*> {
    static constexpr bool Nullable = true;
    static bool IsNull(T* value) { return value == nullptr; }
};
template <typename T>
bool IsNull(const T& value) {
    return Nullability<T>::IsNull(value);
}

// The equality that decides whether a new value is a change: the type's own (shared objects and scene handles by
// identity, floats with NaN equal to NaN); a type without one never equals, so every write notifies.
struct ValueEqual {
    template <typename T>
    bool operator()(const T& a, const T& b) const {
        if constexpr (std::equality_comparable<T>) {
            return rx::SameValue{}(a, b);
        } else {
            return false;
        }
    }
};

// The type's name as the compiler spells it, for messages.
template <typename T>
constexpr std::string_view TypeName() {
    std::string_view function = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "T = ";
    const size_t start = function.find(marker) + marker.size();
    const size_t end = function.find_last_of(']');
    return function.substr(start, end - start);
}

}  // namespace px::reactive_assets
