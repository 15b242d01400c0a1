#pragma once

#include <memory>
#include <set>
#include <string>

#include "common/scene_management/scene.h"
#include "core/tasks/scope.h"
#include "core/tasks/task.h"
#include "engine/scene/scene_manager.h"

namespace px::scene_management {

// How the reconciler drives the engine's scenes.
class ISceneLoadingController {
public:
    virtual ~ISceneLoadingController() = default;
    virtual tasks::Task<> LoadScene(std::shared_ptr<IScene> scene) = 0;
    virtual tasks::Task<> UnloadScene(std::shared_ptr<IScene> scene) = 0;
    virtual bool IsSceneLoaded(const IScene& scene) const = 0;
};

// Loads and unloads engine scenes additively by name. A never-fully-unloaded scene is loaded by the engine once and
// from then on only hidden and shown: while hidden it stays loaded in the engine but counts as unloaded here.
class NativeSceneLoadingController final : public ISceneLoadingController {
public:
    // The engine's scenes must outlive the controller.
    explicit NativeSceneLoadingController(scene::SceneManager& engineScenes) : engineScenes_(engineScenes) {}

    // A hidden scene is shown, completing at the next frame's update; otherwise the engine loads it and the task
    // completes when the engine reports the load (at its scene-load stage), or fails with the engine's error.
    tasks::Task<> LoadScene(std::shared_ptr<IScene> scene) override;
    // A never-fully-unloaded scene is hidden, completing at the next frame's update; otherwise the engine unloads it.
    tasks::Task<> UnloadScene(std::shared_ptr<IScene> scene) override;
    bool IsSceneLoaded(const IScene& scene) const override;

private:
    tasks::Task<> EngineStep(bool load, std::string name);

    scene::SceneManager& engineScenes_;
    std::set<std::string, std::less<>> hiddenScenes_;
    tasks::Scope scope_;
};

}  // namespace px::scene_management
