#pragma once

#include <memory>
#include <vector>

#include "common/dependency_injection/binding_observer.h"
#include "common/ticks/composite_tickable.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace px::ticks {

// Keeps components of its node in a composite tickable exactly while it is enabled: it adds them, in order, when
// enabled and removes them from the same composite when disabled. The composite is the current value of an asset
// that carries one (the container writes the bound CompositeTickable into it).
class AddComponentsToCompositeTickable final : public scene::Component {
public:
    struct Settings {
        // Each must be an ITickable; enabling or disabling with one that is not throws std::bad_cast. Empty
        // entries are passed over.
        std::vector<scene::Ref<scene::Component>> components;
        std::shared_ptr<const dependency_injection::IBindingObserver> tickables;
    };

    // Throws std::invalid_argument without an asset.
    explicit AddComponentsToCompositeTickable(Settings settings);

    // Every component of the node that is a tickable, in the node's order: what a new list holds.
    static std::vector<scene::Ref<scene::Component>> TickablesOf(const scene::Node& node);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    std::vector<std::shared_ptr<ITickable>> Tickables() const;

    Settings settings_;
    std::weak_ptr<CompositeTickable> composite_;
};

}  // namespace px::ticks
