/*
 * Finds the root of a scene and keeps the two flags that gate its clicks, from enabling to
 * unloading or program quit.
 */
#include "common/scene_management/scene_root.h"

#include "engine/app/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace px::scene_management {

SceneRoot* SceneRoot::Get(const scene::Component& component) {
    return Get(component.GetNode());
}

SceneRoot* SceneRoot::Get(const scene::Node& node) {
    return Get(node.GetScene());
}

SceneRoot* SceneRoot::Get(const scene::Scene& scene) {
    for (SceneRoot* root : scene.FindAll<SceneRoot>())
        if (root->Enabled()) return root;
    return scene.RootCount() == 0 ? nullptr : scene.Root(0).Get<SceneRoot>();
}

void SceneRoot::OnEnabled() {
    // Set on every enable, since a scene that was hidden rather than unloaded comes back with both
    // flags still in their unloading state.
    isInteractable_ = true;
    isUnloadingOrUnloaded_ = false;
    quit_ = GetEngine().OnQuit([this] { OnSceneUnload(); });
}

void SceneRoot::OnDisabled() {
    // The quit callback captures this, so it must not outlast the enabled period.
    quit_.Dispose();
}

void SceneRoot::OnBeforeSceneUnload() {
    isInteractable_ = false;
    isUnloadingOrUnloaded_ = true;
}

void SceneRoot::OnSceneUnload() {
    for (ISceneUnloadHandler* handler : GetNode().FindAll<ISceneUnloadHandler>()) handler->OnSceneUnload();
}

}  // namespace px::scene_management
