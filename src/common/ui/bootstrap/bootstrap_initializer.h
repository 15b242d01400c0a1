#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/bootstrap/bootstrap_runner.h"
#include "core/rx/subscription.h"
#include "core/tasks/cancellation.h"
#include "core/tasks/task.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"

namespace px::ui_kit {

// The boot scene's driver. When it starts it shows the objects that cover the start, loads the loading scene on
// top, starts the runner and, each time the runner reports itself bootstrapped, waits the unload delay and for the
// initial scene to be loaded, hides those objects, hides the loading scene with its animation and unloads it.
// A new bootstrapped signal cancels a hide still waiting and starts over.
//
// The loading scene's first root must carry the scene's show-and-hide component (scene_management's
// ISceneActiveHandler); without one the loading scene is unloaded at once.
class BootstrapInitializer final : public scene::Component {
public:
    struct Settings {
        std::shared_ptr<bootstrap::BootstrapRunner> bootstrapper;
        std::string loadingSceneName;
        // The scene whose load ends the loading screen.
        std::string initialSceneName;
        float unloadLoadingSceneDelayInSeconds = 0;
        // The runner's time-out per attempt.
        float badConnectionTimeoutInSeconds = 30;
        // Shown from the start until the initial scene has loaded.
        std::vector<scene::Ref<scene::Node>> deactivateOnLoaded;
    };

    explicit BootstrapInitializer(Settings settings) : settings_(std::move(settings)) {}

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    void OnBootstrappedChanged(bool isBootstrapped);
    tasks::Task<> HideLoadingScene(tasks::CancellationToken token);
    tasks::Task<> UnloadLoadingScene();
    void SetCoversActive(bool active);

    Settings settings_;
    rx::Subscription subscription_;
    std::optional<tasks::CancellationSource> cts_;
};

// Placed in any other scene, it makes a start from that scene boot as the game does: it replaces every loaded
// scene by the boot scene.
class LoadBootstrapScene final : public scene::Component {
public:
    static constexpr std::string_view BootSceneName = "s_Bootstrap";

protected:
    void Start() override;
};

}  // namespace px::ui_kit
