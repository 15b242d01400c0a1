/*
 * Turns the listed components into tickable pointers and adds them to, or removes them from, a
 * composite as the component is enabled and disabled. Both directions rebuild the pointers from
 * the same settings, and the composite used on enabling is remembered for the removal.
 */
#include "common/ticks/add_components_to_composite_tickable.h"

#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "engine/scene/node.h"

namespace px::ticks {

AddComponentsToCompositeTickable::AddComponentsToCompositeTickable(Settings settings) : settings_(std::move(settings)) {
    if (!settings_.tickables) throw std::invalid_argument("AddComponentsToCompositeTickable needs its asset");
}

std::vector<scene::Ref<scene::Component>> AddComponentsToCompositeTickable::TickablesOf(const scene::Node& node) {
    std::vector<scene::Ref<scene::Component>> tickables;
    for (scene::Component* component : node.FindAll<scene::Component>()) {
        // FindAll's result is narrowed to components owned by this very node.
        if (&component->GetNode() == &node && dynamic_cast<ITickable*>(component)) tickables.emplace_back(component);
    }
    return tickables;
}

std::vector<std::shared_ptr<ITickable>> AddComponentsToCompositeTickable::Tickables() const {
    std::vector<std::shared_ptr<ITickable>> tickables;
    for (const auto& entry : settings_.components) {
        scene::Component* component = entry.Get();
        if (component == nullptr) continue;
        auto& tickable = dynamic_cast<ITickable&>(*component);
        // Shares the component's lifetime, so that the composite's weak hold expires when the component goes.
        auto lifetime = std::const_pointer_cast<void>(component->Lifetime().lock());
        // Each call makes new pointers, but they hold the same address, and the composite matches
        // by address, so a later Remove finds what Add put in.
        tickables.push_back(std::shared_ptr<ITickable>(std::move(lifetime), &tickable));
    }
    return tickables;
}

void AddComponentsToCompositeTickable::OnEnabled() {
    auto composite = settings_.tickables->CurrentValue().As<CompositeTickable>();
    // Stored before the null check, so enabling without a composite also forgets an earlier one.
    // If the asset moves from composite A to B while enabled, disabling still removes from A.
    composite_ = composite;
    if (!composite) return;
    // The whole list is built before the first Add, so a failed cast leaves the composite
    // untouched.
    for (const auto& tickable : Tickables()) composite->Add(tickable);
}

void AddComponentsToCompositeTickable::OnDisabled() {
    auto composite = composite_.lock();
    if (!composite) return;
    for (const auto& tickable : Tickables()) composite->Remove(tickable);
}

}  // namespace px::ticks
