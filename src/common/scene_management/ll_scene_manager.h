#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/action_queues/action_queue.h"
#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/scene_management/scene.h"
#include "common/scene_management/scene_loading_controller.h"
#include "core/rx/property.h"
#include "core/rx/subject.h"
#include "core/rx/subscription.h"
#include "core/tasks/scope.h"
#include "core/tasks/task.h"

namespace px::scene_management {

// The scene reconciler: the one place that decides which scenes are loaded. It watches every scene's
// should-be-loaded flag and, at most once a frame and at the end of it, starts the loads and unloads that bring the
// engine in line with the flags. However many flags change in a frame, one reconcile is queued on the shared
// action queue; the loads and unloads it starts then run on by themselves, side by side.
//
// A load waits for a running unload of the same scene and the reverse; loads and unloads of different scenes
// overlap freely. A load shows the scene (its ISceneActiveHandler) before it reports it loaded; an unload first
// makes the scene's root non-interactable, hides it, tells its unload handlers and then unloads or hides it in the
// engine. A scene dropped while loading, or wanted again while unloading, is reconciled again once that ends.
// A load or unload that fails is logged and forgotten, so that a later reconcile may try the scene again.
class LLSceneManager final : public initializables::IInitializable, public dependency_injection::IDisposable {
public:
    static constexpr int SceneLoadPresentationQueuePriority = 1000;

    // Scenes in binding order: the order of every walk.
    LLSceneManager(std::vector<std::shared_ptr<IScene>> scenes,
                   std::shared_ptr<ISceneLoadingController> sceneLoadingController,
                   std::shared_ptr<action_queues::IActionQueue> presenterActionQueue);
    LLSceneManager(const LLSceneManager&) = delete;
    LLSceneManager& operator=(const LLSceneManager&) = delete;
    ~LLSceneManager() override;

    // Watches every flag; their current values queue the first reconcile (with no scenes one runs at once).
    void Initialize() override;
    void Dispose() override;

    // A scene whose load or unload has finished, after its show or hide animation.
    rx::Observable<std::shared_ptr<IScene>> OnSceneLoaded() const { return onSceneLoaded_.AsObservable(); }
    rx::Observable<std::shared_ptr<IScene>> OnSceneUnloaded() const { return onSceneUnloaded_.AsObservable(); }
    // True from the start of a reconcile until the last load or unload it started has ended.
    const rx::ReadOnlyProperty<bool>& IsAnySceneLoadingOrUnloading() const { return isAnySceneLoadingOrUnloading_; }

    const std::vector<std::shared_ptr<IScene>>& Scenes() const { return scenes_; }

private:
    void OnShouldBeLoadedChanged();
    tasks::Task<> UpdateScenesEndOfFrame();
    void UpdateScene(const std::shared_ptr<IScene>& scene);
    tasks::Task<> LoadScene(std::shared_ptr<IScene> scene);
    tasks::Task<> UnloadScene(std::shared_ptr<IScene> scene);
    tasks::Task<> LoadStep(std::shared_ptr<IScene> scene);
    tasks::Task<> HideStep(std::shared_ptr<IScene> scene);
    void StartReconcileNow();
    void UpdateIsAnySceneLoadingOrUnloading();
    bool IsAnySceneStillLoadingOrUnloading() const;

    std::vector<std::shared_ptr<IScene>> scenes_;
    std::shared_ptr<ISceneLoadingController> sceneLoadingController_;
    std::shared_ptr<action_queues::IActionQueue> presenterActionQueue_;
    std::map<std::string, tasks::Task<>, std::less<>> scenesCurrentlyLoading_;
    std::map<std::string, tasks::Task<>, std::less<>> scenesCurrentlyUnloading_;
    rx::Subject<std::shared_ptr<IScene>> onSceneLoaded_;
    rx::Subject<std::shared_ptr<IScene>> onSceneUnloaded_;
    rx::Property<bool> isAnySceneLoadingOrUnloading_{false};
    bool isUpdatingScenesThisFrame_ = false;
    rx::SubscriptionBag disposables_;
    // Lets a queued reconcile that outlives the reconciler find out.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
    // Last, so that the coroutines end before the state they use.
    tasks::Scope scope_;
};

}  // namespace px::scene_management
