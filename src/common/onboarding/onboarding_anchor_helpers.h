#pragma once

#include <functional>

#include "common/tooltips/scene_anchor.h"
#include "core/tasks/task.h"

// The tutorial's words for switching a scene object that a scene anchor names; kept apart from the flow helpers,
// which the game's rules use without knowing any node.
namespace px::onboarding {

// Switches the anchor's node on or off when the anchor holds one; nothing otherwise. Done within the call.
tasks::Task<> TrySetActive(tooltips::SceneAnchor anchor, bool isActive);

// The anchor's node is on while the wait runs and off once it ends, also when it ends cancelled, which is
// swallowed. Any other failure passes through and leaves the node on. An empty anchor switches nothing.
tasks::Task<> SetActiveWhile(tooltips::SceneAnchor anchor, std::function<tasks::Task<>()> wait);

}  // namespace px::onboarding
