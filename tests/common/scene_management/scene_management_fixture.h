/*
 * Provides the shared parts of the scene tests: an engine with simple registered scenes,
 * components that write what happens to them into a journal, and a start-up step whose bindings a
 * test supplies. Registered scenes are built by a callback that points their components at the
 * journal of the fixture, so the journal mixes the events of all scenes in the order they occur.
 * Tests step frames, look up components by scene name and compare the journal or the recorded
 * loading calls.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "common/action_queues/sequential_action_queue.h"
#include "common/dependency_injection/bootstrapping_container.h"
#include "common/scene_management/ll_scene_manager.h"
#include "common/scene_management/scene_active_handler.h"
#include "common/scene_management/scene_loader.h"
#include "common/scene_management/scene_management_bootstrapper.h"
#include "common/scene_management/scene_root.h"
#include "core/tasks/completion_source.h"
#include "engine/scene/lifecycle_recorder.h"
#include "engine/scene/ref.h"

namespace px::scene_management::testing {

// Switches a node of its scene on and off; with a held animation the switch waits until the test releases it.
class FakeActiveHandler final : public scene::Component, public ISceneActiveHandler {
public:
    struct Settings {
        scene::Ref<scene::Node> target;
        // May be null, in which case switching is not recorded.
        std::vector<std::string>* journal = nullptr;
        bool hold = false;
    };
    explicit FakeActiveHandler(Settings settings) : settings_(std::move(settings)) {}

    // The line is written when the switch is requested, before any held animation, so the journal
    // shows the order of requests and not of completed switches. The second argument is ignored.
    tasks::Task<> SetActiveAsync(bool active, bool) override {
        if (settings_.journal) {
            settings_.journal->push_back(fmt::format("{} {}", active ? "show" : "hide", GetNode().GetScene().Name()));
        }
        return StartRoutine(&FakeActiveHandler::Play, this, active);
    }
    // Does nothing before the first held switch, and a repeated call is harmless because
    // TrySetResult accepts a gate that is already done.
    void Release() {
        if (gate_) gate_->TrySetResult();
    }
    bool Held() const { return gate_ && !gate_->IsDone(); }

private:
    tasks::Task<> Play(bool active) {
        if (settings_.hold) {
            // A held switch gets a fresh gate, so Release acts on the latest one. Release a held
            // switch before asking for another.
            gate_.emplace();
            co_await gate_->GetTask();
        }
        // Reached after the gate opens, so the target keeps its old state as long as the switch is
        // held.
        settings_.target->SetActive(active);
    }

    Settings settings_;
    std::optional<tasks::CompletionSource<>> gate_;
};

// Hears that its scene goes.
class UnloadRecorder final : public scene::Component, public ISceneUnloadHandler {
public:
    struct Settings {
        std::vector<std::string>* journal = nullptr;
    };
    explicit UnloadRecorder(Settings settings) : settings_(settings) {}
    // The journal is used without a null check here, so it has to be set, unlike the one of
    // FakeActiveHandler.
    void OnSceneUnload() override { settings_.journal->push_back("unload handler " + GetNode().GetScene().Name()); }

private:
    Settings settings_;
};

// Records what the reconciler asks of the engine's scenes.
class RecordingLoadingController final : public ISceneLoadingController {
public:
    // Calls are noted and then passed on to the native controller, so scenes really load and
    // unload while a test counts the requests.
    explicit RecordingLoadingController(scene::SceneManager& scenes) : native_(scenes) {}
    tasks::Task<> LoadScene(std::shared_ptr<IScene> scene) override {
        // The name is read before the pointer is moved away in the next line.
        calls.push_back("load " + scene->SceneName());
        return native_.LoadScene(std::move(scene));
    }
    tasks::Task<> UnloadScene(std::shared_ptr<IScene> scene) override {
        calls.push_back("unload " + scene->SceneName());
        return native_.UnloadScene(std::move(scene));
    }
    bool IsSceneLoaded(const IScene& scene) const override {
        ++checks;
        return native_.IsSceneLoaded(scene);
    }

    std::vector<std::string> calls;
    // Mutable because IsSceneLoaded is const and still has to count its calls.
    mutable int checks = 0;

private:
    NativeSceneLoadingController native_;
};

struct EngineScene {
    // A show-and-hide component on a second root node, switching the first.
    bool activeHandler = false;
    bool holdAnimation = false;
};

// An engine whose registered scenes each have a SceneRoot on their first root node and an unload handler below it.
struct SceneEngineFixture : px::testing::EngineFixture {
    void Register(const std::string& name, EngineScene options = {}) {
        // The options are copied into the callback, as it runs later, when the scene is built. It
        // also holds the fixture pointer for the journal.
        engine.Scenes().Register(name, [this, options](scene::Scene& built) {
            scene::Node& root = built.CreateRoot("Root");
            root.Add<SceneRoot>();
            root.AddChild("Unload").Add<UnloadRecorder>({.journal = &journal});
            if (options.activeHandler) {
                // The handler sits on a root of its own, so switching the first root off does not
                // switch off the handler as well.
                built.CreateRoot("Handler").Add<FakeActiveHandler>(
                    {.target = root, .journal = &journal, .hold = options.holdAnimation});
            }
        });
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Step();
    }
    // Null while the scene is not loaded, so a test can also use it to see whether the scene is
    // there.
    SceneRoot* RootOf(const std::string& name) {
        scene::Scene* loaded = engine.Scenes().Find(name);
        return loaded ? loaded->Find<SceneRoot>() : nullptr;
    }
    FakeActiveHandler* HandlerOf(const std::string& name) {
        scene::Scene* loaded = engine.Scenes().Find(name);
        return loaded ? loaded->Find<FakeActiveHandler>() : nullptr;
    }
    // Journal lines that are not about a scene's unload handlers.
    std::vector<std::string> Events() {
        std::vector<std::string> events;
        // Lines about unload handlers are dropped here and not put back, so read the journal
        // directly when they matter.
        for (auto& line : TakeJournal())
            if (!line.starts_with("unload handler")) events.push_back(std::move(line));
        return events;
    }
};

// The start-up step with its binding operations open to a test, which names the scenes in `bind`.
class TestScenesStep final : public SceneManagementBootstrapper {
public:
    using SceneManagementBootstrapper::BindPage;
    using SceneManagementBootstrapper::BindPopUp;
    using SceneManagementBootstrapper::BindPopUpBackground;
    using SceneManagementBootstrapper::BindScene;
    using SceneManagementBootstrapper::BindSceneWithManualLoader;
    using SceneManagementBootstrapper::GetPageSceneController;
    using SceneManagementBootstrapper::GetPopUpSceneController;

    TestScenesStep(app::Engine& engine, std::function<void(TestScenesStep&)> bind)
        : SceneManagementBootstrapper(engine), bind_(std::move(bind)) {}
    // Set by the bind callback, and null until then. GetInitialPage therefore has a page to return
    // only after BindScenes has run.
    std::shared_ptr<IScene> initialPage;

protected:
    // Hands the step itself to the test, which can then call the binding operations made public
    // above.
    void BindScenes(tasks::CancellationToken) override { bind_(*this); }
    std::shared_ptr<IScene> GetInitialPage() const override { return initialPage; }

private:
    std::function<void(TestScenesStep&)> bind_;
};

}  // namespace px::scene_management::testing
