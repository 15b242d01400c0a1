#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "common/dependency_injection/binding_key.h"
#include "common/dependency_injection/bound_value.h"
#include "common/dependency_injection/type_id.h"

namespace px::scene_injection {

using dependency_injection::BindingKey;
using dependency_injection::Bound;
using dependency_injection::BoundValue;
using dependency_injection::TypeId;

// One thing a scene component needs from the container: the value bound under Type and Key, handed to Set.
class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual const BindingKey& Key() const = 0;
    virtual TypeId Type() const = 0;
    // Takes the value found in the container; TypeConversionError when it is no value of Type.
    virtual void Set(const BoundValue& value) const = 0;
};

// The requests of a component, in the order they are to be filled. The scene's bootstrapper reads them once.
using Injectables = std::vector<std::unique_ptr<IInjectable>>;

// A component whose requests the scene's bootstrapper fills.
class IInjectableParent {
public:
    virtual ~IInjectableParent() = default;
    virtual Injectables GetInjectables() = 0;
};

// A request for the T under a key (the empty text by default). An empty shared value is passed on as null.
template <typename T>
class InjectableData final : public IInjectable {
public:
    using Setter = std::function<void(const Bound<T>&)>;

    explicit InjectableData(Setter set) : InjectableData(BindingKey(), std::move(set)) {}
    InjectableData(BindingKey key, Setter set) : key_(std::move(key)), set_(std::move(set)) {
        if (!set_) throw std::invalid_argument("An injection request needs a setter");
    }

    const BindingKey& Key() const override { return key_; }
    TypeId Type() const override { return TypeId::Of<T>(); }
    void Set(const BoundValue& value) const override { set_(value.As<T>()); }
    const Setter& TypedSet() const { return set_; }

private:
    BindingKey key_;
    Setter set_;
};

}  // namespace px::scene_injection
