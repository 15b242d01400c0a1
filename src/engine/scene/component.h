#pragma once

#include <cstddef>
#include <limits>
#include <memory>

#include "core/tasks/scope.h"

namespace px::app {
class Engine;
struct FrameTime;
}  // namespace px::app

namespace px::scene {

class Node;
class SceneManager;

// A behaviour attached to a node. Nodes own their components; everyone else holds a Ref.
//
// Lifecycle, each step run by the scene, never by the component itself:
// - OnCreated: once, the first time the node is active in the hierarchy. When a subtree becomes active, every
//   component in it is created before any is enabled.
// - OnEnabled / OnDisabled: each time the component starts or stops taking part (its node becomes active or
//   inactive in the hierarchy, or SetEnabled). They run synchronously inside SetActive, and may themselves call
//   SetActive, Add or Destroy.
// - Start: once, before the component's first Update, in the Starts stage of the frame; deferred while the
//   component is disabled.
// - Update / LateUpdate: every frame while enabled and started.
// - OnDestroyed: once, at the end of the frame in which the node or component was destroyed, after OnDisabled;
//   only for components that were created.
// An exception thrown from any of them is logged and the frame goes on.
//
// The node is not known yet in the constructor: do the work that needs it in OnCreated.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    Node& GetNode() const { return *node_; }
    SceneManager& Scenes() const;
    // The engine that runs the component's scene: its tweens, scheduler and random source.
    app::Engine& GetEngine() const;
    const app::FrameTime& Time() const;

    // Enabled means created, enabled by itself and its node active in the hierarchy.
    bool Enabled() const { return enabled_; }
    bool EnabledSelf() const { return enabledSelf_; }
    void SetEnabled(bool enabled);

    // Removes the component at the end of the frame (after OnDisabled and OnDestroyed).
    void Destroy();
    bool DestroyRequested() const { return destroyRequested_; }

    // Runs a coroutine (a function returning a Task or a Routine, with its arguments by value) owned by this
    // component: it starts at once, runs to its first wait, and dies silently when the node is deactivated or the
    // component destroyed. A routine may start itself again.
    template <typename F, typename... Args>
    auto StartRoutine(F&& routine, Args&&... args) {
        return routines_.Start(std::forward<F>(routine), std::forward<Args>(args)...);
    }
    // Ends every routine of the component.
    void StopRoutines() { routines_.Cancel(); }

    // Expires when the component is destroyed; for work owned elsewhere (tweens, tasks) that must stop with it.
    std::weak_ptr<const void> Lifetime() const { return lifetime_; }
    // Expires when the component is next disabled (already expired while it is disabled); for routines and
    // tweens that must end when their object is hidden.
    std::weak_ptr<const void> EnabledLifetime() const { return enabledLifetime_; }

protected:
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}

private:
    friend class Node;
    friend class SceneManager;

    static constexpr size_t NoSlot = std::numeric_limits<size_t>::max();

    Node* node_ = nullptr;
    // Where the component stands among the manager's enabled ones.
    size_t slot_ = NoSlot;
    std::shared_ptr<const void> lifetime_ = std::make_shared<char>();
    std::shared_ptr<const void> enabledLifetime_;
    tasks::Scope routines_;
    bool created_ = false;
    bool enabledSelf_ = true;
    bool enabled_ = false;
    bool started_ = false;
    bool destroyRequested_ = false;
    bool destroyed_ = false;
};

}  // namespace px::scene
