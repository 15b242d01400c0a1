/*
 * Checks how a scene's injection requests are filled from the containers made at start-up. A test
 * describes its scene in a build function, the engine runs that function on load, and a
 * SceneBootstrapper in the scene waits for the project's runner before it fills the requests. The
 * components write the values they receive to a shared journal, so the expectations cover order as
 * well as content. Tests differ mainly in whether StartUp or Load comes first, and in what happens
 * to the bootstrapper while it waits.
 */
#include "common/scene_injection/scene_bootstrapper.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/bootstrap/bootstrap_runner.h"
#include "common/bootstrap/bootstrapper.h"
#include "common/reactive_assets/typed_reactive_assets.h"
#include "common/views/reactive_asset_reference_component.h"
#include "core/tasks/scheduler.h"
#include "engine/scene/lifecycle_recorder.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"

namespace px::scene_injection {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class IShop {
public:
    virtual ~IShop() = default;
};
class Shop final : public IShop {};

// Asks for the ints under its keys and notes "name=value" for each one filled.
class Needs final : public scene::Component, public IInjectableParent {
public:
    struct Settings {
        std::string name;
        std::vector<std::string> keys;
        // Not owned. It has to be set before a value arrives, because the callback uses it without
        // a check.
        std::vector<std::string>* journal = nullptr;
    };
    explicit Needs(Settings settings) : settings_(std::move(settings)) {}

    Injectables GetInjectables() override {
        Injectables requests;
        // One request per key, in the order of the keys, which is the order the journal shows for
        // one component. Each callback holds this component's address, so it must not run after
        // the component is gone.
        for (const std::string& key : settings_.keys) {
            requests.push_back(std::make_unique<InjectableData<int>>(
                key, [this](int value) { settings_.journal->push_back(fmt::format("{}={}", settings_.name, value)); }));
        }
        return requests;
    }

private:
    Settings settings_;
};

// Mirrors its model in a plain member, so a test can see whether the shop has been injected.
class ShopPresenter final : public views::ReactiveAssetReferenceComponent<std::shared_ptr<IShop>> {
public:
    ShopPresenter() = default;
    std::shared_ptr<IShop> shown;

protected:
    bool EnableDependencyInjection() const override { return true; }
    void OnModelChanged(const std::shared_ptr<IShop>& shop) override { shown = shop; }
    void OnModelChangedToNull() override { shown = nullptr; }
};

// Binds what the test gives it, a frame after it starts.
class BindStep final : public bootstrap::Bootstrapper {
public:
    explicit BindStep(std::function<void(bootstrap::BootstrappingContainer&)> bind) : bind_(std::move(bind)) {}

protected:
    tasks::Task<> RunInternal(tasks::CancellationToken token) override {
        // The frame of delay makes start-up take time, so nothing is bound yet in the frame where
        // the step starts.
        co_await tasks::NextFrame(token);
        bind_(Container());
    }

private:
    std::function<void(bootstrap::BootstrappingContainer&)> bind_;
};

class Runner final : public bootstrap::BootstrapRunner {
public:
    explicit Runner(std::shared_ptr<BindStep> entry) : entry_(std::move(entry)) {}

protected:
    std::shared_ptr<bootstrap::IBootstrapper> GetEntryBootstrapper() override { return entry_; }

private:
    std::shared_ptr<BindStep> entry_;
};

class SceneInjectionTest : public ::testing::Test {
protected:
    SceneInjectionTest() {
        // The lambda looks up build when the scene loads, not here, so a test may assign it later
        // but must do so before loading. Calling an empty function would throw.
        engine.Scenes().Register("Match", [this](scene::Scene& scene) { build(scene); });
    }
    void Load() {
        engine.Scenes().Load("Match");
        Step();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) fixture.Step();
    }
    // Runs the project's start-up to its end. A failed assertion here leaves this helper but not
    // the test that called it.
    void StartUp() {
        runner->Initialize(TimeSpan::FromSeconds(60));
        Step(4);
        ASSERT_TRUE(runner->IsBootstrapped().Value());
    }
    // Without a step, the scene adds no bindings of its own and the requests are met from the
    // project container.
    SceneBootstrapper::Settings Settings(std::function<std::shared_ptr<bootstrap::IBootstrapper>()> step = {}) {
        return {.projectBootstrapper = runner, .createStep = std::move(step)};
    }

    std::vector<std::string> journal;
    px::testing::EngineFixture fixture;
    // Refers into the fixture, so it has to be declared after it.
    app::Engine& engine = fixture.engine;
    std::shared_ptr<Shop> shop = std::make_shared<Shop>();
    // The bindings are made when the step runs, not when the runner is built. The container is a
    // generic parameter, which is why its Bind calls need the template keyword.
    std::shared_ptr<Runner> runner = std::make_shared<Runner>(std::make_shared<BindStep>([this](auto& container) {
        container.template Bind<int>(1, "");
        container.template Bind<int>(2, "gold");
        container.template Bind<IShop>(shop);
    }));
    std::function<void(scene::Scene&)> build;
};

TEST_F(SceneInjectionTest, FillsEveryRequestOnceTheSceneIsLoadedAndStartUpHasFinished) {
    ShopPresenter* presenter = nullptr;
    build = [&](scene::Scene& scene) {
        scene::Node& a = scene.CreateRoot("a");
        a.Add<Needs>({"a", {"", "gold"}, &journal});
        scene::Node& b = a.AddChild("b");
        // An inactive node is still searched: its request is expected in the journal below.
        b.SetActive(false);
        b.Add<Needs>({"b", {"gold"}, &journal});
        presenter = &scene.CreateRoot("presenter").Add<ShopPresenter>();
        scene.CreateRoot("bootstrapper").Add<SceneBootstrapper>(Settings());
    };
    Load();
    // The scene is loaded and given time, but the bootstrapper goes on waiting, since the runner
    // has not been initialised.
    Step(3);
    EXPECT_THAT(journal, IsEmpty()) << "start-up has not run";
    EXPECT_EQ(presenter->shown, nullptr);

    StartUp();
    // Node b comes after its parent a and is filled first, while the two requests of a keep the
    // order of their keys.
    EXPECT_THAT(journal, ElementsAre("b=2", "a=1", "a=2")) << "the last found first, inactive ones included";
    EXPECT_EQ(presenter->shown, shop);
    // Extra frames would show a second filling as more than three entries.
    Step(3);
    EXPECT_EQ(journal.size(), 3u) << "filled once";
}

TEST_F(SceneInjectionTest, FillsAtOnceWhenEverythingIsReadyAndNotAtAllFromAnInactiveBootstrapper) {
    StartUp();
    build = [&](scene::Scene& scene) {
        scene.CreateRoot("needs").Add<Needs>({"n", {"gold"}, &journal});
        scene.CreateRoot("bootstrapper").Add<SceneBootstrapper>(Settings());
    };
    engine.Scenes().Load("Match");
    // A single frame is enough here, because the runner had finished before the scene was loaded.
    fixture.Step();
    EXPECT_THAT(journal, ElementsAre("n=2")) << "no frame waited";

    scene::Node& idle = fixture.Kept().CreateRoot("idle");
    // Deactivated before the component is added, so the bootstrapper never gets to start and the
    // request under "more" stays unfilled.
    idle.SetActive(false);
    idle.Add<SceneBootstrapper>(Settings());
    fixture.Kept().CreateRoot("more").Add<Needs>({"m", {"gold"}, &journal});
    Step(2);
    EXPECT_THAT(journal, ElementsAre("n=2"));
}

TEST_F(SceneInjectionTest, HidingTheBootstrapperWhileItWaitsDoesNotEndTheWait) {
    scene::Node* root = nullptr;
    build = [&](scene::Scene& scene) {
        scene.CreateRoot("needs").Add<Needs>({"n", {"gold"}, &journal});
        root = &scene.CreateRoot("bootstrapper");
        root->Add<SceneBootstrapper>(Settings());
    };
    Load();
    // Hidden and shown again before start-up runs, so the wait has to survive both changes. A
    // single "n=2" also rules out a second filling.
    root->SetActive(false);
    Step();
    root->SetActive(true);
    StartUp();
    EXPECT_THAT(journal, ElementsAre("n=2"));
}

TEST_F(SceneInjectionTest, ASceneStepBindsIntoAChildContainerThatFallsThroughToTheProject) {
    std::shared_ptr<BindStep> step;
    build = [&](scene::Scene& scene) {
        scene.CreateRoot("needs").Add<Needs>({"n", {"shards", "gold"}, &journal});
        scene.CreateRoot("bootstrapper").Add<SceneBootstrapper>(Settings([&] {
            // Binds "shards" for this scene alone. "gold" is not bound here and has to come from
            // the project's container.
            step = std::make_shared<BindStep>([](auto& container) { container.template Bind<int>(9, "shards"); });
            return step;
        }));
    };
    StartUp();
    Load();
    // The scene's step itself waits a frame before it binds, so filling takes longer than in a
    // scene without a step.
    Step(2);
    EXPECT_THAT(journal, ElementsAre("n=9", "n=2"));
    EXPECT_FALSE(runner->GetContainer()->HasValue<int>("shards")) << "the project container is untouched";
}

TEST_F(SceneInjectionTest, TheFirstFailingRequestEndsTheFilling) {
    build = [&](scene::Scene& scene) {
        scene.CreateRoot("later").Add<Needs>({"later", {"gold"}, &journal});
        // Created last of the two, so it is filled first. "gold" succeeds and gives "f=2",
        // "missing" fails, and neither its third key nor the other component is reached.
        scene.CreateRoot("failing").Add<Needs>({"f", {"gold", "missing", ""}, &journal});
        scene.CreateRoot("bootstrapper").Add<SceneBootstrapper>(Settings());
    };
    StartUp();
    Load();
    EXPECT_THAT(journal, ElementsAre("f=2"));
    ASSERT_FALSE(fixture.logger->errors.empty());
    EXPECT_THAT(fixture.logger->errors.back(), HasSubstr("No value found for type int and key missing"));
}

TEST_F(SceneInjectionTest, DestroyedWhileWaitingItFillsNothingAndResetsItsStep) {
    std::shared_ptr<BindStep> step;
    build = [&](scene::Scene& scene) {
        scene.CreateRoot("needs").Add<Needs>({"n", {"gold"}, &journal});
        // The factory stores the step it makes in the test's variable, so the test can check it
        // after the scene is gone.
        scene.CreateRoot("bootstrapper").Add<SceneBootstrapper>(Settings([&] {
            step = std::make_shared<BindStep>([](auto&) {});
            return step;
        }));
    };
    Load();
    // The bootstrapper is destroyed while it still waits for the runner, which has not been
    // started.
    engine.Scenes().Unload("Match");
    Step(2);
    ASSERT_NE(step, nullptr) << "made to be reset, though the routine never ran it";
    // Start-up now finishes with nobody waiting: neither the request nor the scene's step may be
    // served.
    StartUp();
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_FALSE(step->IsCompleted());
}

TEST_F(SceneInjectionTest, ABootstrapperWithoutARunnerSaysWhere) {
    // Default settings leave the project bootstrapper null. The logged message names both the node
    // and the scene, so the wrong object can be found.
    build = [&](scene::Scene& scene) { scene.CreateRoot("root").Add<SceneBootstrapper>({}); };
    Load();
    ASSERT_FALSE(fixture.logger->errors.empty());
    EXPECT_THAT(fixture.logger->errors.back(), HasSubstr("ProjectBootstrapper is not set for root in scene Match."));
}

}  // namespace
}  // namespace px::scene_injection
