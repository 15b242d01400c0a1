/*
 * Polls once per Update until the scene is active and the project runner reports start-up done,
 * then gives the scene's injectable components the objects they request. OnCreated starts the
 * Bootstrap coroutine with a token from cts_; OnDestroyed cancels that token, which Bootstrap
 * checks after each of its waits. With a step, the child container is built first, the step runs
 * in it and Fill reads from it; without one, Fill reads from the project container. Missing
 * settings, containers or requests are thrown as std::logic_error, which ends the coroutine.
 */
#include "common/scene_injection/scene_bootstrapper.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_set>

#include "core/tasks/frame_point.h"
#include "core/tasks/scheduler.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace px::scene_injection {

void SceneBootstrapper::OnCreated() {
    // Cancel comes before emplace, which destroys the old source: a run left from an earlier
    // creation holds its own token and has to see it cancelled.
    if (cts_) cts_->Cancel();
    cts_.emplace();
    routine_.Start(&SceneBootstrapper::Bootstrap, this, cts_->Token()).Forget();
}

void SceneBootstrapper::OnDestroyed() {
    if (cts_) cts_->Cancel();
    cts_.reset();
    if (bootstrap::IBootstrapper* step = GetOrCreateStep()) step->Reset();
}

// Keeps the step it builds, so that Run and Reset reach the same object. Null when there is no
// factory or the factory returned null.
bootstrap::IBootstrapper* SceneBootstrapper::GetOrCreateStep() {
    if (!step_ && settings_.createStep) step_ = settings_.createStep();
    return step_.get();
}

bool SceneBootstrapper::SceneLoaded() const {
    return GetNode().GetScene().Active();
}

tasks::Task<> SceneBootstrapper::Bootstrap(tasks::CancellationToken token) {
    while (!SceneLoaded()) co_await tasks::Yield(tasks::FramePoint::Update);
    if (token.IsCancelled()) co_return;

    const auto& runner = settings_.projectBootstrapper;
    if (!runner) {
        throw std::logic_error("ProjectBootstrapper is not set for " + GetNode().Name() + " in scene " +
                               GetNode().GetScene().Name() + ".");
    }
    while (!runner->IsBootstrapped().Value()) co_await tasks::Yield(tasks::FramePoint::Update);
    if (token.IsCancelled()) co_return;

    if (bootstrap::IBootstrapper* step = GetOrCreateStep()) {
        CreateSubContainer();
        co_await step->Run(sceneSubContainer_, token);
        if (token.IsCancelled()) co_return;
    }
    // Looked up after the step has run, so components added to the scene meanwhile are found too.
    const std::vector<IInjectableParent*> parents = FindInjectableParents();
    if (sceneSubContainer_) {
        Fill(*sceneSubContainer_, parents);
    } else {
        Fill(ProjectContainer(), parents);
    }
}

const dependency_injection::BootstrappingContainer& SceneBootstrapper::ProjectContainer() const {
    const auto& project = settings_.projectBootstrapper->GetContainer();
    if (!project) {
        throw std::logic_error("InjectableSceneRootComponent Container null for " + GetNode().Name() + " in " +
                               GetNode().GetScene().Name());
    }
    return *project;
}

void SceneBootstrapper::CreateSubContainer() {
    // Called for its check alone: it throws before the child is created, so a missing project
    // container leaves sceneSubContainer_ null.
    const dependency_injection::BootstrappingContainer& project = ProjectContainer();
    sceneSubContainer_ = dependency_injection::BootstrappingContainer::Create(settings_.reactiveAssets);
    sceneSubContainer_->SetParentContainer(settings_.projectBootstrapper->GetContainer());
    (void)project;
}

std::vector<IInjectableParent*> SceneBootstrapper::FindInjectableParents() const {
    std::vector<IInjectableParent*> found;
    if (!GetNode().ActiveInHierarchy() || !SceneLoaded()) return found;
    for (const scene::Node& root : GetNode().GetScene().Roots()) {
        const std::vector<IInjectableParent*> inRoot = root.FindAll<IInjectableParent>();
        found.insert(found.end(), inRoot.begin(), inRoot.end());
    }
    std::ranges::reverse(found);
    std::unordered_set<IInjectableParent*> seen;
    // Keeps the first occurrence in the reversed order: found as A, B, A, C, the list becomes C,
    // A, B, A and then C, A, B. The set is captured by reference so that copies of the predicate
    // share it.
    std::erase_if(found, [&seen](IInjectableParent* parent) { return !seen.insert(parent).second; });
    return found;
}

void SceneBootstrapper::Fill(const dependency_injection::BootstrappingContainer& container,
                             const std::vector<IInjectableParent*>& parents) const {
    for (IInjectableParent* parent : parents) {
        for (const auto& request : parent->GetInjectables()) {
            if (!request) {
                throw std::logic_error("InjectableSceneRootComponent injectable null for " + GetNode().Name() + " in " +
                                       GetNode().GetScene().Name());
            }
            request->Set(container.Get(request->Type(), request->Key()));
        }
    }
}

}  // namespace px::scene_injection
