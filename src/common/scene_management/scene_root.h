#pragma once

#include "core/rx/subscription.h"
#include "engine/scene/component.h"

namespace px::scene {
class Node;
class Scene;
}  // namespace px::scene

namespace px::scene_management {

// A scene component that must release something when its scene goes implements this; the scene's root calls it
// after the hide animation, before the engine unloads or hides the scene.
class ISceneUnloadHandler {
public:
    virtual ~ISceneUnloadHandler() = default;
    virtual void OnSceneUnload() = 0;
};

// Gates the input of a managed scene: presenters subscribe to clicks through it (SubscribeWhereSceneIsInteractable),
// so that clicks are dropped while the scene unloads and while an awaited click handler of the scene runs. Every
// managed scene carries one on its first root node.
//
// Interactable from the moment it is enabled until the reconciler begins to unload or hide its scene. A hidden
// never-fully-unloaded scene becomes interactable again only when this component is enabled again, that is when
// the scene's show-and-hide component switches the node that carries it off and on.
class SceneRoot final : public scene::Component {
public:
    // The root of the scene the component, node or scene belongs to: the enabled SceneRoot of that scene wherever
    // it sits, else the one on the scene's first root node (enabled or not), else null.
    static SceneRoot* Get(const scene::Component& component);
    static SceneRoot* Get(const scene::Node& node);
    static SceneRoot* Get(const scene::Scene& scene);

    bool IsInteractable() const { return isInteractable_; }
    void SetInteractable(bool interactable) { isInteractable_ = interactable; }
    bool IsUnloadingOrUnloaded() const { return isUnloadingOrUnloaded_; }

    // The reconciler begins to unload or hide the scene: no more clicks.
    void OnBeforeSceneUnload();
    // Tells every ISceneUnloadHandler on this node and below, inactive ones included, in depth-first order. Also
    // runs when the program quits while the root is enabled.
    void OnSceneUnload();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool isInteractable_ = true;
    bool isUnloadingOrUnloaded_ = true;
    rx::Subscription quit_;
};

}  // namespace px::scene_management
