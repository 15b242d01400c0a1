/*
 * Files values by type and then key, and keeps assets and late-bound observables in maps of the
 * same shape, so that one bind can find its listeners by the same pair. Lookups climb the parent
 * chain, while binds write only to this container. Create comes first, as it registers the assets
 * and binds the composite that InstallTickProvider fills. InitializeBoundObjects records the calls
 * that DisposeBoundObjects later checks, and Clear ends the cycle by dropping both bindings and
 * records.
 */
#include "common/dependency_injection/bootstrapping_container.h"

#include <array>

#include "common/dependency_injection/container_factory.h"
#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/ticks/composite_tickable.h"
#include "common/ticks/tick_provider.h"
#include "common/ticks/tickable.h"
#include "core/log/log.h"

namespace px::dependency_injection {

using initializables::IEarlyInitializable;
using initializables::IInitializable;
using initializables::ILateInitializable;

std::shared_ptr<BootstrappingContainer> BootstrappingContainer::Create(
    Assets reactiveAssets, std::shared_ptr<const BootstrappingContainer> parent) {
    auto container = std::make_shared<BootstrappingContainer>(Passkey{}, std::move(parent));
    // Assets are registered before the first bind, because BindValue only tells assets that are
    // already in the registry.
    for (const auto& asset : reactiveAssets) container->Register(asset);
    container->Bind<ticks::CompositeTickable>(std::make_shared<ticks::CompositeTickable>());
    return container;
}

BootstrappingContainer::BootstrappingContainer(Passkey, std::shared_ptr<const BootstrappingContainer> parent)
    : parent_(std::move(parent)) {}

void BootstrappingContainer::Register(const std::shared_ptr<IBindingObserver>& asset) {
    if (!asset) throw std::invalid_argument("A container was given an empty reactive asset");
    // The reset precedes the reading of the default, so the binding made below holds a fresh value
    // and not what the asset held before. An asset refused as a duplicate has been reset by then
    // too.
    asset->ResetValue();
    const TypeId type = asset->ValueType();
    const BindingKey id(asset->Id());
    // Checked first, so that a refused asset leaves no default behind.
    if (const auto* inner = reactiveAssets_.Find(type); inner != nullptr && inner->Contains(id)) {
        throw std::invalid_argument(fmt::format("An item with the same key has already been added. Key: {}", id));
    }
    // The stored default goes in directly: no parent check, and nothing is told of it.
    if (asset->HasDefaultValue()) bindings_[type].InsertOrAssign(id, asset->CurrentValue());
    reactiveAssets_[type].TryAdd(id, asset);
}

std::out_of_range BootstrappingContainer::NotFound(TypeId type, const BindingKey& key) {
    return std::out_of_range(fmt::format("No value found for type {} and key {}", type.Name(), key));
}

// The nearest container wins. The pointer refers into that container's map, so it is only good
// while the binding stays there; Get hands out a copy.
const BoundValue* BootstrappingContainer::Find(TypeId type, const BindingKey& key) const {
    for (const BootstrappingContainer* container = this; container; container = container->parent_.get()) {
        if (const auto* inner = container->bindings_.Find(type)) {
            if (const BoundValue* value = inner->Find(key)) return value;
        }
    }
    return nullptr;
}

BoundValue BootstrappingContainer::Get(TypeId type, const BindingKey& key) const {
    if (const BoundValue* value = Find(type, key)) return *value;
    throw NotFound(type, key);
}

void BootstrappingContainer::BindValue(const BindingKey& key, BoundValue value) {
    const TypeId type = value.BindingType();
    // The type takes its place in the binding order even when the bind is refused.
    auto& inner = bindings_[type];
    if (inner.Contains(key)) {
        throw std::invalid_argument(fmt::format("Key {} already bound to type {}", key, type.Name()));
    }
    if (parent_ && parent_->HasValue(type, key)) {
        throw std::invalid_argument(
            fmt::format("Key {} already bound in parent container for type {}", key, type.Name()));
    }
    // Storing comes before any notification, so code that reacts to the new value can already look
    // it up here.
    const BoundValue& stored = inner.InsertOrAssign(key, std::move(value));
    if (const auto* assets = reactiveAssets_.Find(type)) {
        if (const auto* asset = assets->Find(key)) (*asset)->OnBound(stored);
    }
    if (const auto* properties = reactiveProperties_.Find(type)) {
        // The stored function is the SetLate of the type the observable was created for, which
        // makes its cast from void* valid.
        if (const LateProperty* property = properties->Find(key)) property->set(property->property.get(), stored);
    }
    // The factory gets a weak pointer: the container owns the factory, and a shared one kept there
    // would form a cycle.
    if (auto factory = stored.TryAs<ContainerFactory>(); factory && *factory)
        (*factory)->SetContainer(weak_from_this());
}

// Only the chain is checked, not whether both sides already bind the same type and key; in that
// case lookups find this container's value. If A's parent is B, giving B the parent A walks from A
// to B and throws. Without this, a lookup that misses would never end.
void BootstrappingContainer::SetParentContainer(std::shared_ptr<const BootstrappingContainer> parent) {
    if (!parent) throw std::invalid_argument("Parent container cannot be null.");
    for (const BootstrappingContainer* link = parent.get(); link; link = link->parent_.get()) {
        if (link == this) throw std::logic_error("Circular dependency detected in parent containers.");
    }
    parent_ = std::move(parent);
}

void BootstrappingContainer::InstallTickProvider(const TimeMultiplierSource& timeMultiplier) {
    const auto composite = Get<ticks::CompositeTickable>();
    for (const auto& [type, inner] : bindings_) {
        for (const auto& [key, value] : inner) {
            if (value.IsEmpty()) continue;
            auto tickable = value.TryAs<ticks::ITickable>();
            // The composite is itself a tickable in this walk and must not be added to itself.
            if (tickable && *tickable && tickable->get() != composite.get()) composite->Add(*tickable);
        }
    }
    std::shared_ptr<const rx::ReadOnlyProperty<float>> multiplier =
        timeMultiplier ? timeMultiplier(*this) : std::make_shared<rx::Property<float>>(1.0f);
    const std::array<std::shared_ptr<ticks::ITickable>, 1> driven{composite};
    // Binding waits until the walk is over, since it changes the map being walked. A second
    // installation throws here, as the provider is already bound.
    Bind<ticks::ITickProvider>(std::make_shared<ticks::TickProvider>(std::move(multiplier), driven));
}

// Each pass asks for its objects anew, so one bound during an earlier pass is still met by the
// later ones. The walk includes the parents' objects, and their calls are recorded in this
// container.
void BootstrappingContainer::InitializeBoundObjects() {
    for (const auto& object : GetAllOfType<IEarlyInitializable>()) {
        object->EarlyInitialize();
        // Recorded only after the call returns, so an object whose call threw does not count as
        // initialized.
        earlyInitialized_.insert(object.get());
    }
    for (const auto& object : GetAllOfType<IInitializable>()) {
        object->Initialize();
        initialized_.insert(object.get());
    }
    for (const auto& object : GetAllOfType<ILateInitializable>()) {
        object->LateInitialize();
        lateInitialized_.insert(object.get());
    }
}

void BootstrappingContainer::DisposeBoundObjects() {
    struct Disposal {
        std::shared_ptr<IDisposable> object;
        std::string_view typeName;
    };
    std::vector<Disposal> disposals;
    // True also for an object that does not implement the contract. Each contract has its own set
    // because the address compared is that of the interface, which can differ between the
    // interfaces of one object.
    auto received = [](const BoundValue& value, const auto& calls, auto contract) {
        using Contract = typename decltype(contract)::type;
        auto object = value.TryAs<Contract>();
        return !object || !*object || calls.contains(object->get());
    };
    for (const BootstrappingContainer* container = this; container; container = container->parent_.get()) {
        for (const auto& [type, inner] : container->bindings_) {
            for (const auto& [key, value] : inner) {
                if (value.IsEmpty()) continue;
                auto disposable = value.TryAs<IDisposable>();
                if (!disposable || !*disposable) continue;
                // Only an object that received every initialization call it implements is disposed.
                if (!received(value, initialized_, std::type_identity<IInitializable>()) ||
                    !received(value, earlyInitialized_, std::type_identity<IEarlyInitializable>()) ||
                    !received(value, lateInitialized_, std::type_identity<ILateInitializable>())) {
                    continue;
                }
                disposals.push_back({std::move(*disposable), value.StaticType().Name()});
            }
        }
    }
    // Disposal starts once the list is complete, so a Dispose that changes bindings cannot disturb
    // the walk, and the list keeps the objects alive. The records stay, so a second call before
    // Clear disposes them again.
    for (const Disposal& disposal : disposals) {
        try {
            disposal.object->Dispose();
        } catch (...) {
            log::CurrentException(fmt::format("Error disposing {}", disposal.typeName));
        }
    }
}

// Disposes nothing itself: DisposeBoundObjects has to run earlier, while bindings and records
// exist. Registered assets still receive later binds, but their defaults are not bound again, nor
// is a composite.
void BootstrappingContainer::Clear() {
    bindings_.Clear();
    reactiveProperties_.Clear();
    initialized_.clear();
    earlyInitialized_.clear();
    lateInitialized_.clear();
    parent_.reset();
}

}  // namespace px::dependency_injection
