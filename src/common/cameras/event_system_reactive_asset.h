#pragma once

#include "common/reactive_assets/reactive_asset.h"
#include "common/reactive_assets/set_reactive_component_asset.h"
#include "engine/ui/event_system.h"

namespace px::cameras {

// The slot through which additively loaded scenes share the UI's input event dispatcher.
using EventSystemReactiveAsset = reactive_assets::ComponentReactiveAsset<ui::EventSystem>;

// Publishes an event system into an EventSystemReactiveAsset from its creation to its destruction. The event system
// belongs to the UI system, not to a node: a scene gives it the one of its canvas's system (UiSystem::Events).
using SetReactiveScriptableObjectEventSystem = reactive_assets::SetReactiveComponentAsset<ui::EventSystem>;

}  // namespace px::cameras
