/*
 * Takes start-up from the covers through the loading scene to the initial scene. A true value from
 * the runner launches HideLoadingScene as a routine, and cts_ holds the cancellation for the
 * latest one, so a new signal or the component's destruction can end it at its next token check. A
 * second component unloads the loaded scenes and loads the boot scene instead.
 */
#include "common/ui/bootstrap/bootstrap_initializer.h"

#include <memory>
#include <string>

#include "common/scene_management/scene_active_handler.h"
#include "core/log/log.h"
#include "core/tasks/completion_source.h"
#include "core/tasks/frame_point.h"
#include "core/tasks/scheduler.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"

namespace px::ui_kit {

void BootstrapInitializer::Start() {
    SetCoversActive(true);
    // The callback owns a copy of the name and does not capture this, so it does not depend on the
    // component still being there when the load ends.
    Scenes().Load(settings_.loadingSceneName, [name = settings_.loadingSceneName](const std::exception_ptr& error) {
        if (error) log::Error("The loading scene {} did not load", name);
    });
    settings_.bootstrapper->Initialize(TimeSpan::FromSeconds(settings_.badConnectionTimeoutInSeconds));
    subscription_ = settings_.bootstrapper->IsBootstrapped().Subscribe(
        [this](bool isBootstrapped) { OnBootstrappedChanged(isBootstrapped); });
}

void BootstrapInitializer::OnDestroyed() {
    subscription_.Dispose();
    if (cts_) cts_->Cancel();
    cts_.reset();
}

void BootstrapInitializer::OnBootstrappedChanged(bool isBootstrapped) {
    // A false value neither cancels a waiting hide nor brings the covers back.
    if (!isBootstrapped) return;
    if (cts_) cts_->Cancel();
    // A fresh source gives the new routine an uncancelled token, while the earlier routine keeps
    // the cancelled one it was passed.
    cts_.emplace();
    StartRoutine(&BootstrapInitializer::HideLoadingScene, this, cts_->Token()).Forget();
}

// The waits take no token: a cancelled sequence notices after its wait and ends silently.
tasks::Task<> BootstrapInitializer::HideLoadingScene(tasks::CancellationToken token) {
    co_await tasks::Delay(static_cast<double>(settings_.unloadLoadingSceneDelayInSeconds));
    if (token.IsCancelled()) co_return;
    while (!Scenes().IsLoaded(settings_.initialSceneName)) {
        co_await tasks::Yield(tasks::FramePoint::Update);
        if (token.IsCancelled()) co_return;
    }
    // The token is not checked from here on: once the covers are down, a later cancel no longer
    // stops the hide.
    SetCoversActive(false);

    // The loading scene's own load is not awaited when it is asked for; it may still be on its way.
    while (Scenes().IsLoading(settings_.loadingSceneName)) co_await tasks::Yield(tasks::FramePoint::Update);
    scene::Scene* loading = Scenes().Find(settings_.loadingSceneName);
    if (!loading) co_return;
    // A scene without roots also gives a null handler, so it gets the warning and is still
    // unloaded.
    auto* handler = loading->RootCount() > 0 ? loading->Root(0).Get<scene_management::ISceneActiveHandler>() : nullptr;
    if (handler) {
        co_await handler->SetActiveAsync(false, false);
    } else {
        log::Warning("The loading scene {} has no show-and-hide component on its first root",
                     settings_.loadingSceneName);
    }
    co_await UnloadLoadingScene();
    log::Info("The loading screen is gone");
}

tasks::Task<> BootstrapInitializer::UnloadLoadingScene() {
    // This method is no coroutine and returns before the unload ends, so the callback shares
    // ownership of the source to keep it alive. A failed unload reaches the awaiting routine as an
    // exception, which skips its final log line.
    auto unloaded = std::make_shared<tasks::CompletionSource<>>();
    Scenes().Unload(settings_.loadingSceneName, [unloaded](std::exception_ptr error) {
        if (error) {
            unloaded->TrySetException(std::move(error));
        } else {
            unloaded->TrySetResult();
        }
    });
    return unloaded->GetTask();
}

void BootstrapInitializer::SetCoversActive(bool active) {
    scene::SetActive(settings_.deactivateOnLoaded, active);
}

void LoadBootstrapScene::Start() {
    scene::SceneManager& scenes = Scenes();
    for (scene::Scene* loaded : scenes.LoadedScenes()) {
        // Scenes already on their way out are passed over, so they are not asked to unload twice.
        if (!scenes.IsUnloading(loaded->Name())) scenes.Unload(loaded->Name());
    }
    scenes.Load(BootSceneName);
}

}  // namespace px::ui_kit
