/*
 * Forwards a component's requests to the manager that runs its scene, reached through the node
 * that owns it.
 */
#include "engine/scene/component.h"

#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"

namespace px::scene {

Component::~Component() = default;

app::Engine& Component::GetEngine() const {
    return Scenes().GetEngine();
}

SceneManager& Component::Scenes() const {
    return node_->Scenes();
}

const app::FrameTime& Component::Time() const {
    return Scenes().Time();
}

void Component::SetEnabled(bool enabled) {
    if (enabledSelf_ == enabled) return;
    enabledSelf_ = enabled;
    // Until the component is created only the flag is kept; the activation passes read it later.
    if (!created_ || destroyed_) return;
    if (enabled && !enabled_ && node_->ActiveInHierarchy())
        Scenes().EnableComponent(*this);
    else if (!enabled && enabled_)
        Scenes().DisableComponent(*this);
}

void Component::Destroy() {
    if (destroyRequested_) return;
    destroyRequested_ = true;
    Scenes().Restructured();
    // Freed later, when DestroyPending works through this queue.
    Scenes().doomedComponents_.emplace_back(*this);
}

}  // namespace px::scene
