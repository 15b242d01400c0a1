/*
 * Compares each scene's wanted flag with what the loading controller reports and starts a load or
 * unload where they differ. A flag change queues UpdateScenesEndOfFrame, which waits for the end
 * of the frame and passes each scene to UpdateScene. The LoadScene and UnloadScene coroutines run
 * in scope_ and are tracked by scene name in two maps; an entry blocks a second start and lets the
 * opposite operation wait for it. Each coroutine removes its own entry before it reports the
 * result, and starts another reconcile if the flag has turned meanwhile.
 */
#include "common/scene_management/ll_scene_manager.h"

#include <algorithm>
#include <utility>

#include "common/scene_management/scene_active_handler.h"
#include "common/scene_management/scene_root.h"
#include "common/scene_management/screen_transition.h"
#include "core/log/log.h"
#include "core/tasks/cancellation.h"
#include "core/tasks/frame_point.h"
#include "core/tasks/scheduler.h"
#include "engine/scene/ref.h"

namespace px::scene_management {

namespace {

// A show or hide animation whose component went away mid-way counts as played.
tasks::Task<> PlayActiveAnimation(ISceneActiveHandler& handler, bool active) {
    try {
        co_await handler.SetActiveAsync(active, false);
    } catch (const tasks::CancelledError&) {
    }
}

// A listener that throws must not leave the reconciler's bookkeeping half done.
void Emit(rx::Subject<std::shared_ptr<IScene>>& stream, const std::shared_ptr<IScene>& scene) {
    try {
        stream.OnNext(scene);
    } catch (...) {
        log::CurrentException("A listener of the scene " + scene->SceneName());
    }
}

}  // namespace

LLSceneManager::LLSceneManager(std::vector<std::shared_ptr<IScene>> scenes,
                               std::shared_ptr<ISceneLoadingController> sceneLoadingController,
                               std::shared_ptr<action_queues::IActionQueue> presenterActionQueue)
    : scenes_(std::move(scenes)),
      sceneLoadingController_(std::move(sceneLoadingController)),
      presenterActionQueue_(std::move(presenterActionQueue)) {}

LLSceneManager::~LLSceneManager() {
    scope_.Cancel();
}

void LLSceneManager::Initialize() {
    for (const auto& scene : scenes_) {
        disposables_ += scene->ShouldBeLoaded().Subscribe([this] { OnShouldBeLoadedChanged(); });
    }
    if (!isUpdatingScenesThisFrame_) StartReconcileNow();
}

void LLSceneManager::Dispose() {
    disposables_.Clear();
}

void LLSceneManager::OnShouldBeLoadedChanged() {
    // Folds the changes of a frame into one reconcile: if three flags change, the first queues it
    // and the other two return here. The reconcile reads the flags when it runs, so it sees all
    // three.
    if (isUpdatingScenesThisFrame_) return;
    isUpdatingScenesThisFrame_ = true;
    presenterActionQueue_
        ->Enqueue(
            [this, alive = std::weak_ptr(alive_)]() -> tasks::Task<> {
                // The queue may run this after the manager is gone, so the weak pointer is checked
                // before anything is reached through this.
                if (alive.expired()) return tasks::Task<>::Completed();
                return scope_.Start(&LLSceneManager::UpdateScenesEndOfFrame, this);
            },
            SceneLoadPresentationQueuePriority)
        .Forget();
}

void LLSceneManager::StartReconcileNow() {
    // Skips the action queue. A second reconcile in the same frame starts nothing twice, because
    // UpdateScene looks in the maps first.
    scope_.Start(&LLSceneManager::UpdateScenesEndOfFrame, this).Forget();
}

tasks::Task<> LLSceneManager::UpdateScenesEndOfFrame() {
    // Set before the wait, so observers see the manager busy before any load has started. If the
    // walk starts nothing, the last line sets it back to false.
    isAnySceneLoadingOrUnloading_.Set(true);
    co_await tasks::Yield(tasks::FramePoint::EndOfFrame);
    for (const auto& scene : scenes_) UpdateScene(scene);
    isUpdatingScenesThisFrame_ = false;
    isAnySceneLoadingOrUnloading_.Set(IsAnySceneStillLoadingOrUnloading());
}

void LLSceneManager::UpdateScene(const std::shared_ptr<IScene>& scene) {
    const std::string& name = scene->SceneName();
    const bool loaded = sceneLoadingController_->IsSceneLoaded(*scene);
    const bool wanted = scene->ShouldBeLoaded().Value();
    // Neither branch applies to a scene dropped while still loading (not wanted, not loaded) or
    // wanted again while still reported loaded during its unload. The running coroutine deals with
    // both when it ends.
    if (wanted && !loaded && !scenesCurrentlyLoading_.contains(name)) {
        // A load that fails at once has already forgotten itself.
        tasks::Task<> load = scope_.Start(&LLSceneManager::LoadScene, this, scene);
        if (!load.IsDone()) scenesCurrentlyLoading_.insert_or_assign(name, std::move(load));
    } else if (loaded && !wanted && !scenesCurrentlyUnloading_.contains(name)) {
        tasks::Task<> unload = scope_.Start(&LLSceneManager::UnloadScene, this, scene);
        // UnloadScene erases its own name, so an entry added after it had finished would stay for
        // good, block later unloads of the scene and keep the busy flag true.
        if (!unload.IsDone()) scenesCurrentlyUnloading_.insert_or_assign(name, std::move(unload));
    }
}

tasks::Task<> LLSceneManager::LoadScene(std::shared_ptr<IScene> scene) {
    const std::string name = scene->SceneName();
    bool failed = false;
    try {
        if (const auto unloading = scenesCurrentlyUnloading_.find(name); unloading != scenesCurrentlyUnloading_.end()) {
            // An unload never fails its task: it logs and forgets its own failure.
            tasks::Task<> unload = unloading->second;
            co_await unload;
        }
        if (const auto& transition = scene->ShowTransition()) {
            // The transition receives the load as a function and decides when to call it. The step
            // starts in scope_, so it is cancelled with the manager.
            co_await transition->OpenTransition(
                [this, scene] { return scope_.Start(&LLSceneManager::LoadStep, this, scene); });
        } else {
            co_await LoadStep(scene);
        }
        // Looked up only after the load step, since the handler is a component inside the scene.
        // The name stays in the loading map until the animation has ended.
        if (ISceneActiveHandler* handler = scene->GetComponentInScene<ISceneActiveHandler>()) {
            co_await PlayActiveAnimation(*handler, true);
        }
    } catch (const tasks::CancelledError&) {
        failed = true;
    } catch (...) {
        log::CurrentException("Loading scene " + name);
        failed = true;
    }
    // No event and no reconcile on failure: a reconcile would find the scene still wanted and not
    // loaded, and would start a failing load over and over.
    if (failed) {
        scenesCurrentlyLoading_.erase(name);
        UpdateIsAnySceneLoadingOrUnloading();
        co_return;
    }
    scenesCurrentlyLoading_.erase(name);
    Emit(onSceneLoaded_, scene);
    // Catches a flag that turned during the load. For example, a scene dropped midway was passed
    // over by UpdateScene; now it is loaded and not wanted, so the new reconcile unloads it.
    if (!scene->ShouldBeLoaded().Value()) StartReconcileNow();
    UpdateIsAnySceneLoadingOrUnloading();
}

tasks::Task<> LLSceneManager::LoadStep(std::shared_ptr<IScene> scene) {
    co_await sceneLoadingController_->LoadScene(scene);
    // The step ends at an end-of-frame point after the engine has loaded the scene, not the moment
    // the controller reports it.
    co_await tasks::Yield(tasks::FramePoint::EndOfFrame);
}

tasks::Task<> LLSceneManager::UnloadScene(std::shared_ptr<IScene> scene) {
    const std::string name = scene->SceneName();
    bool failed = false;
    try {
        if (const auto loading = scenesCurrentlyLoading_.find(name); loading != scenesCurrentlyLoading_.end()) {
            // Copied out of the map, because LoadScene erases its entry before its task ends and
            // the iterator is then invalid.
            tasks::Task<> load = loading->second;
            co_await load;
        }
        if (const auto& transition = scene->HideTransition()) {
            co_await transition->OpenTransition(
                [this, scene] { return scope_.Start(&LLSceneManager::HideStep, this, scene); });
        } else {
            co_await HideStep(scene);
        }
    } catch (const tasks::CancelledError&) {
        failed = true;
    } catch (...) {
        log::CurrentException("Unloading scene " + name);
        failed = true;
    }
    if (failed) {
        scenesCurrentlyUnloading_.erase(name);
        UpdateIsAnySceneLoadingOrUnloading();
        co_return;
    }
    scenesCurrentlyUnloading_.erase(name);
    Emit(onSceneUnloaded_, scene);
    // The mirror of the check in LoadScene: a scene wanted again during its unload is now not
    // loaded, so the reconcile loads it.
    if (scene->ShouldBeLoaded().Value()) StartReconcileNow();
    UpdateIsAnySceneLoadingOrUnloading();
}

tasks::Task<> LLSceneManager::HideStep(std::shared_ptr<IScene> scene) {
    const scene::Ref<SceneRoot> root = scene->GetComponentInScene<SceneRoot>();
    if (SceneRoot* live = root.Get()) live->OnBeforeSceneUnload();
    if (ISceneActiveHandler* handler = scene->GetComponentInScene<ISceneActiveHandler>()) {
        co_await PlayActiveAnimation(*handler, false);
    }
    // Asked for again through the reference, since the root may have gone while the animation was
    // playing.
    if (SceneRoot* live = root.Get()) live->OnSceneUnload();
    co_await sceneLoadingController_->UnloadScene(scene);
}

void LLSceneManager::UpdateIsAnySceneLoadingOrUnloading() {
    // While a reconcile is pending the flag is left alone; that reconcile sets it after its walk,
    // which avoids a brief false in between.
    if (!isUpdatingScenesThisFrame_) isAnySceneLoadingOrUnloading_.Set(IsAnySceneStillLoadingOrUnloading());
}

bool LLSceneManager::IsAnySceneStillLoadingOrUnloading() const {
    return !scenesCurrentlyLoading_.empty() || !scenesCurrentlyUnloading_.empty();
}

}  // namespace px::scene_management
