/*
 * Carries out loads and unloads through engineScenes_, and keeps scenes marked NeverFullyUnload in
 * the engine, recording them in hiddenScenes_ instead.
 */
#include <memory>
#include <utility>

#include "common/scene_management/scene_loading_controller.h"
#include "core/tasks/completion_source.h"
#include "core/tasks/scheduler.h"

namespace px::scene_management {

namespace {

// Gives the hide and unhide paths a task that ends a frame later, so they finish asynchronously as
// an engine step would.
tasks::Task<> CompleteNextFrame() {
    co_await tasks::NextFrame();
}

}  // namespace

bool NativeSceneLoadingController::IsSceneLoaded(const IScene& scene) const {
    // A hidden scene counts as not loaded although the engine still has it, so a caller that wants
    // it back asks for a load.
    return !hiddenScenes_.contains(scene.SceneName()) && engineScenes_.IsLoaded(scene.SceneName());
}

tasks::Task<> NativeSceneLoadingController::LoadScene(std::shared_ptr<IScene> scene) {
    if (const auto hidden = hiddenScenes_.find(scene->SceneName()); hidden != hiddenScenes_.end()) {
        // Removing the mark is the whole load here; the engine is not called.
        hiddenScenes_.erase(hidden);
        return scope_.Start(&CompleteNextFrame);
    }
    return scope_.Start(&NativeSceneLoadingController::EngineStep, this, true, scene->SceneName());
}

tasks::Task<> NativeSceneLoadingController::UnloadScene(std::shared_ptr<IScene> scene) {
    if (scene->NeverFullyUnload()) {
        hiddenScenes_.insert(scene->SceneName());
        return scope_.Start(&CompleteNextFrame);
    }
    return scope_.Start(&NativeSceneLoadingController::EngineStep, this, false, scene->SceneName());
}

// Takes the name by value, so the coroutine owns it across the wait.
tasks::Task<> NativeSceneLoadingController::EngineStep(bool load, std::string name) {
    // The engine may call back after this controller is gone; the source then only completes a dead task.
    auto done = std::make_shared<tasks::CompletionSource<>>();
    auto complete = [done](std::exception_ptr error) {
        if (error) {
            done->TrySetException(std::move(error));
        } else {
            done->TrySetResult();
        }
    };
    if (load) {
        engineScenes_.Load(name, std::move(complete));
    } else {
        engineScenes_.Unload(name, std::move(complete));
    }
    co_await done->GetTask();
}

}  // namespace px::scene_management
