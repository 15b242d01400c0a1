#pragma once

#include <string_view>

#include "common/dependency_injection/bound_value.h"
#include "common/dependency_injection/type_id.h"

namespace px::dependency_injection {

// What a container needs of a reactive asset: a slot of one value type that pairs with the binding of that type
// under its Id. A container resets each asset it is built with, takes a stored default as a binding at once, and
// writes into the asset whatever is later bound under its value type and Id.
class IBindingObserver {
public:
    virtual ~IBindingObserver() = default;

    // The key it pairs with; the empty text pairs with bindings made without a key.
    virtual std::string_view Id() const = 0;
    virtual TypeId ValueType() const = 0;
    // Starts a fresh live value: the stored default when there is one, else the type's empty value.
    virtual void ResetValue() = 0;
    virtual bool HasDefaultValue() const = 0;
    // The current value, as a value bound under ValueType.
    virtual BoundValue CurrentValue() const = 0;
    // A value bound under ValueType and Id; its BindingType is ValueType.
    virtual void OnBound(const BoundValue& value) = 0;
};

}  // namespace px::dependency_injection
