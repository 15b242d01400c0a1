#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "common/bootstrap/bootstrap_runner.h"
#include "common/bootstrap/bootstrapper.h"
#include "common/dependency_injection/binding_observer.h"
#include "common/dependency_injection/bootstrapping_container.h"
#include "common/scene_injection/injectable.h"
#include "core/tasks/cancellation.h"
#include "core/tasks/scope.h"
#include "core/tasks/task.h"
#include "engine/scene/component.h"

namespace px::scene_injection {

// The component a scene carries so that its components receive what they need from the container. Once its scene
// has loaded and the runner has finished start-up, it fills, once, every request of every injectable component of
// the scene (inactive ones included; the last found first, so children before their parents) from the project
// container. A scene with a step of its own first builds a child container of the project container from its own
// assets, runs the step in it, and fills from that child, whose lookups fall through to the project container.
// The child is never ticked, initialized or disposed.
//
// Components made after the filling (pooled list entries) are not filled. The first error ends the filling and is
// logged; requests filled before it keep their values. Nothing is retried.
class SceneBootstrapper final : public scene::Component {
public:
    struct Settings {
        std::shared_ptr<const bootstrap::BootstrapRunner> projectBootstrapper;
        // The scene's own assets, registered in its child container.
        std::vector<std::shared_ptr<dependency_injection::IBindingObserver>> reactiveAssets;
        // The scene's own step; none means filling from the project container directly.
        std::function<std::shared_ptr<bootstrap::IBootstrapper>()> createStep;
    };

    explicit SceneBootstrapper(Settings settings) : settings_(std::move(settings)) {}

    // The scene's child container; null unless the scene has a step of its own and it has been built.
    const std::shared_ptr<dependency_injection::BootstrappingContainer>& SceneContainer() const {
        return sceneSubContainer_;
    }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    tasks::Task<> Bootstrap(tasks::CancellationToken token);
    bootstrap::IBootstrapper* GetOrCreateStep();
    bool SceneLoaded() const;
    // Throws std::logic_error while the runner has none.
    const dependency_injection::BootstrappingContainer& ProjectContainer() const;
    void CreateSubContainer();
    std::vector<IInjectableParent*> FindInjectableParents() const;
    void Fill(const dependency_injection::BootstrappingContainer& container,
              const std::vector<IInjectableParent*>& parents) const;

    Settings settings_;
    std::shared_ptr<bootstrap::IBootstrapper> step_;
    std::shared_ptr<dependency_injection::BootstrappingContainer> sceneSubContainer_;
    std::optional<tasks::CancellationSource> cts_;
    // Its own, not the component's routines: hiding the object for a while must not end the waits. Last, so that
    // the routine ends before the fields it uses.
    tasks::Scope routine_;
};

}  // namespace px::scene_injection
