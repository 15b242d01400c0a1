#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "common/scene_management/scene_root.h"
#include "core/rx/observer.h"
#include "core/rx/subscription.h"
#include "core/tasks/task.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"

namespace px::scene_management {

// The root of the scene a component belongs to, or null; see SceneRoot::Get.
inline SceneRoot* GetSceneRoot(const scene::Component& component) {
    return SceneRoot::Get(component);
}

namespace detail {

inline scene::Ref<SceneRoot> RequireSceneRoot(const scene::Component& componentInScene) {
    SceneRoot* root = SceneRoot::Get(componentInScene);
    if (!root) {
        throw std::logic_error(fmt::format("The scene {} of \"{}\" has no SceneRoot",
                                           componentInScene.GetNode().GetScene().Name(),
                                           componentInScene.GetNode().Name()));
    }
    return root;
}

// Keeps the scene non-interactable while an awaited handler runs, and gives it back however the handler ends
// (done, failed, or its owner gone), unless the scene began unloading meanwhile.
class InteractableGate {
public:
    explicit InteractableGate(scene::Ref<SceneRoot> root) : root_(std::move(root)) {
        if (SceneRoot* root = root_.Get()) root->SetInteractable(false);
    }
    InteractableGate(const InteractableGate&) = delete;
    InteractableGate& operator=(const InteractableGate&) = delete;
    ~InteractableGate() {
        if (SceneRoot* root = root_.Get()) root->SetInteractable(!root->IsUnloadingOrUnloaded());
    }

private:
    scene::Ref<SceneRoot> root_;
};

template <typename T>
tasks::Task<> RunWhileNotInteractable(scene::Ref<SceneRoot> root, std::function<tasks::Task<>(const T&)> onNext,
                                      T value, bool notInteractableWhileRunning) {
    std::optional<InteractableGate> gate;
    if (notInteractableWhileRunning) gate.emplace(std::move(root));
    co_await onNext(value);
}

}  // namespace detail

// Subscribes onNext to the stream, passing each value on only while the scene of componentInScene is
// interactable; onNext takes the value or nothing. The scene's root is resolved once, now; std::logic_error when the
// scene has none. Keep the subscription with the model's subscriptions.
template <typename Source, typename F>
[[nodiscard]] rx::Subscription SubscribeWhereSceneIsInteractable(const Source& observable,
                                                                 const scene::Component& componentInScene, F onNext) {
    using T = typename Source::ValueType;
    return observable.Subscribe(
        [root = detail::RequireSceneRoot(componentInScene), onNext = std::move(onNext)](const T& value) mutable {
            if (SceneRoot* live = root.Get(); live && live->IsInteractable()) rx::detail::Call<T>(onNext, value);
        });
}

// The same with a handler that returns a task, run as a routine of componentInScene. With
// notInteractableWhileRunning the whole scene takes no clicks until that task ends: values arriving meanwhile are
// dropped, not queued. The handler's failure reaches the log.
template <typename Source>
[[nodiscard]] rx::Subscription SubscribeWhereSceneIsInteractable(
    const Source& observable, scene::Component& componentInScene,
    std::function<tasks::Task<>(const typename Source::ValueType&)> onNext, bool notInteractableWhileRunning) {
    using T = typename Source::ValueType;
    return observable.Subscribe([root = detail::RequireSceneRoot(componentInScene), owner = &componentInScene,
                                 lifetime = componentInScene.Lifetime(), onNext = std::move(onNext),
                                 notInteractableWhileRunning](const T& value) {
        SceneRoot* live = root.Get();
        if (!live || !live->IsInteractable() || lifetime.expired()) return;
        owner->StartRoutine(&detail::RunWhileNotInteractable<T>, root, onNext, value, notInteractableWhileRunning)
            .Forget();
    });
}

}  // namespace px::scene_management
