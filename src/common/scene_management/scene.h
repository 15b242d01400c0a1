#pragma once

#include <memory>
#include <string>

#include "core/log/log.h"
#include "core/rx/property.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"

namespace px::scene_management {

class IScreenTransition;

// The should-be-loaded flag of a scene. Several scenes may share one (the game world follows the initial page's).
using SceneFlag = std::shared_ptr<const rx::ReadOnlyProperty<bool>>;

// Names one engine scene that is loaded additively by name, with the flag that says whether it is wanted and how
// it is loaded and unloaded. The reconciler loads and unloads scenes from these flags; nothing else loads a
// managed scene.
class IScene {
public:
    virtual ~IScene() = default;

    // The engine scene's name; also the key of the descriptor and of its loader in the container.
    virtual const std::string& SceneName() const = 0;
    // True while the scene is wanted. Delivers its current value to each new subscriber, then only changes.
    virtual const rx::ReadOnlyProperty<bool>& ShouldBeLoaded() const = 0;
    // Null when the scene unloads, or loads, without one.
    virtual const std::shared_ptr<IScreenTransition>& HideTransition() const = 0;
    virtual const std::shared_ptr<IScreenTransition>& ShowTransition() const = 0;
    // Such a scene stays loaded in the engine when it is unloaded and is only hidden, keeping its state.
    virtual bool NeverFullyUnload() const = 0;
    // A stacked pop-up without a background of its own makes the shared pop-up background wanted.
    virtual bool HasOwnBackground() const = 0;
    // The engine scene of this name while the engine has it loaded (a hidden scene included), else null.
    virtual scene::Scene* LoadedScene() const = 0;

    // The first T in the loaded scene: root nodes in order, each depth-first, inactive nodes included. Logs a
    // warning and gives null when the scene is not loaded.
    template <typename T>
    T* GetComponentInScene() const {
        scene::Scene* loaded = LoadedScene();
        if (!loaded) {
            log::Warning("GetComponentInScene null, because Scene {} is not loaded!", SceneName());
            return nullptr;
        }
        return loaded->Find<T>();
    }
    template <typename T>
    bool TryGetComponentInScene(T*& value) const {
        value = GetComponentInScene<T>();
        return value != nullptr;
    }
};

// The descriptor the start-up step creates for every managed scene; fixed once built. It reads the engine's
// scenes, which must outlive it.
class Scene final : public IScene {
public:
    struct Settings {
        std::string sceneName;
        SceneFlag shouldBeLoaded;
        bool neverFullyUnload = false;
        std::shared_ptr<IScreenTransition> showTransition;
        std::shared_ptr<IScreenTransition> hideTransition;
        bool hasOwnBackground = true;
    };

    // Throws std::invalid_argument for an empty name or a null flag.
    Scene(const scene::SceneManager& engineScenes, Settings settings);

    const std::string& SceneName() const override { return settings_.sceneName; }
    const rx::ReadOnlyProperty<bool>& ShouldBeLoaded() const override { return *settings_.shouldBeLoaded; }
    const std::shared_ptr<IScreenTransition>& HideTransition() const override { return settings_.hideTransition; }
    const std::shared_ptr<IScreenTransition>& ShowTransition() const override { return settings_.showTransition; }
    bool NeverFullyUnload() const override { return settings_.neverFullyUnload; }
    bool HasOwnBackground() const override { return settings_.hasOwnBackground; }
    scene::Scene* LoadedScene() const override { return engineScenes_->Find(settings_.sceneName); }

private:
    const scene::SceneManager* engineScenes_;
    Settings settings_;
};

}  // namespace px::scene_management
