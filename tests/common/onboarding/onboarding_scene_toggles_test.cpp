/*
 * Checks the small scene components that react to onboarding: objects switched by signals or by a
 * completed flow, the scene-loaded signal, and a button animation that ends at the first click.
 * The fixture owns a flow with one step held open by a gate, and publishes the flow and a signal
 * bus through the assets that the components read. Tests fire signals on the bus or let the flow
 * finish, then look at the nodes' active state. Signals and the flow's end take effect within the
 * call in the first test, while the other components need frames to pass.
 */
#include "common/onboarding/onboarding_scene_toggles.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/onboarding/onboarding_scene_loaded_signal_source.h"
#include "common/onboarding/onboarding_signals.h"
#include "core/tasks/completion_source.h"
#include "core/tasks/scheduler.h"
#include "engine/files/memory_file_system.h"
#include "engine/preferences/preferences.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_fixture.h"

namespace px::onboarding {
namespace {

class SceneTogglesTest : public ::testing::Test {
protected:
    SceneTogglesTest() {
        // The flow's one step returns the gate's task, so the flow cannot complete before the gate
        // is given its result.
        flow = std::make_shared<OnboardingFlowController>(
            "First", 0, false, nullptr,
            std::vector<OnboardingStep>{[this](tasks::CancellationToken) { return gate.GetTask(); }});
        auto byId = std::make_shared<OnboardingFlowsById>();
        byId->TryAdd("First", flow);
        flows->SetValue(byId);
        bus->SetValue(std::make_shared<signal_bus::SignalBus>());
    }
    scene::Node& Object(const std::string& name) { return fixture.Kept().CreateRoot(name); }
    void Fire(const std::string& key, bool on) {
        bus->Value()->Fire(ObjectActivationSignal{.key = key, .isActive = on});
    }
    // Order matters: the flow is started, a frame lets it get to its step, and then the gate
    // opens. No frame is stepped afterwards, so a caller whose component reacts later has to step
    // itself.
    void CompleteFlow() {
        flow->Initialize();
        fixture.Step();
        gate.TrySetResult();
    }

    px::testing::UiFixture fixture;
    // Declared before flow, so it outlives the fixture's own hold on the flow, whose step reads
    // the gate through this.
    tasks::CompletionSource<> gate;
    std::shared_ptr<OnboardingFlowController> flow;
    std::shared_ptr<OnboardingFlowContollerDictionaryReactiveAsset> flows =
        std::make_shared<OnboardingFlowContollerDictionaryReactiveAsset>();
    std::shared_ptr<SignalBusReactiveAsset> bus = std::make_shared<SignalBusReactiveAsset>();
};

TEST_F(SceneTogglesTest, SignalsOfTheKeySwitchTheObjectsAndAFlowsEndHasTheLastWord) {
    scene::Node& camera = Object("Camera");
    // Hides the fixture's gate member inside this test. CompleteFlow still opens the member, not
    // this node.
    scene::Node& gate = Object("Gate");
    scene::Node& toggles = Object("Toggles");
    // Names no default, so the camera starts switched off, and no flow key, so completing the flow
    // does not concern it.
    toggles.Add<EnableObjectOnOnboardingSignal>({.onboardingFlowControllers = flows,
                                                 .signalBus = bus,
                                                 .signalKey = "EnableCamera",
                                                 .objectsToEnable = {scene::Ref(camera)}});
    // The opposite setup: on by default, no signal key, and switched off by the completion of
    // "First".
    toggles.Add<EnableObjectOnOnboardingSignal>({.onboardingFlowControllers = flows,
                                                 .signalBus = bus,
                                                 .isActiveByDefault = true,
                                                 .disableWhenFlowIsCompletedKey = "First",
                                                 .objectsToEnable = {scene::Ref(gate)}});
    fixture.Step();
    EXPECT_FALSE(camera.ActiveSelf());
    EXPECT_TRUE(gate.ActiveSelf());
    // A signal with another key goes over the same bus and must leave the camera alone. Neither
    // Fire is followed by a Step, so the switch has to happen inside the call.
    Fire("Other", true);
    EXPECT_FALSE(camera.ActiveSelf());
    Fire("EnableCamera", true);
    EXPECT_TRUE(camera.ActiveSelf());

    CompleteFlow();
    EXPECT_FALSE(gate.ActiveSelf()) << "closed once the flow is complete";

    // Enabled again, each starts from its default; the completed flow switches the gate off at once.
    toggles.SetActive(false);
    toggles.SetActive(true);
    EXPECT_FALSE(camera.ActiveSelf());
    EXPECT_FALSE(gate.ActiveSelf());
}

TEST_F(SceneTogglesTest, AnObjectShownOnCompletionIsLeftOnByItsToggle) {
    scene::Node& shown = Object("Shown");
    // The component sits on the very node it hides, so it has to notice the flow's end while its
    // own node is inactive. It removes itself then, so this reference must not be used after
    // completion.
    auto& toggle = shown.Add<ActivateObjectOnOnboardingFlowCompletion>(
        {.onboardingFlowControllers = flows, .onboardingFlowKey = "First"});
    fixture.Step();
    fixture.Step();
    EXPECT_FALSE(shown.ActiveSelf());
    (void)toggle;
    CompleteFlow();
    fixture.Step();
    EXPECT_TRUE(shown.ActiveSelf());
    EXPECT_EQ(shown.Get<ActivateObjectOnOnboardingFlowCompletion>(), nullptr) << "it removed itself";
}

TEST_F(SceneTogglesTest, TheSceneLoadedSignalComesAFrameAfterTheBusArrives) {
    std::vector<std::string> heard;
    // Subscribed before the source is created, so a signal sent during Add would be heard as well;
    // the empty list below shows that none is.
    const rx::Subscription early = bus->Value()->AsObservable<SceneLoadedSignal>().Subscribe(
        [&heard](const SceneLoadedSignal& signal) { heard.push_back(signal.sceneName); });
    Object("Source").Add<OnboardingSceneLoadedSignalSource>({.model = {.asset = bus}});
    EXPECT_TRUE(heard.empty());
    fixture.Step();
    EXPECT_EQ(heard, std::vector<std::string>{fixture.Kept().Name()});
    // Another frame passes to show that the signal is not repeated.
    fixture.Step();
    EXPECT_EQ(heard.size(), 1u) << "once";
}

// Counts its plays; a play runs until it is reset.
class CountedAnimation final : public ui_kit::SerializableAnimation {
public:
    explicit CountedAnimation(int* plays) : plays_(plays) {}
    // Ignores the callback it is given. The counter pointer is passed by value to a static
    // coroutine, so a running play does not depend on this object staying alive.
    tasks::Routine Play(std::function<void()>) override { return Run(plays_); }
    void Skip() override {}
    void Reset() override {}

private:
    static tasks::Routine Run(int* plays) {
        // Counted when the routine's body runs, not when Play is called. The co_await below makes
        // this a coroutine and lets it last into the next frame.
        ++*plays;
        co_await tasks::NextFrame();
    }
    int* plays_;
};

TEST_F(SceneTogglesTest, AButtonAnimationStopsForGoodAtTheFirstClick) {
    auto files = std::make_shared<files::MemoryFileSystem>();
    // Shared by both views built below; the stored click is the one thing that links them.
    auto preferences = std::make_shared<Preferences>(files, "/preferences.json");
    int plays = 0;
    // Each call makes a separate canvas, button and animation, but with the same preference key
    // and the same play counter.
    const auto build = [&](const std::string& name) -> scene::Node& {
        scene::Node& node = fixture.Box(fixture.MakeCanvas(name), "Button", ui::RectTransform::Stretch());
        node.Add<ui::Blocker>();
        auto& button = node.Add<ui::Button>({});
        node.Add<PlayAnimationUntilButtonIsClicked>({.button = scene::Ref(button),
                                                     .animation = std::make_unique<CountedAnimation>(&plays),
                                                     .preferences = preferences,
                                                     .preferenceKey = "ShopButtonClicked"});
        return node;
    };
    scene::Node& first = build("First");
    fixture.Step();
    EXPECT_EQ(plays, 1);
    // The button is stretched over its whole canvas, so the exact point is not important.
    fixture.Tap({500, 1000});
    EXPECT_EQ(preferences->GetInt("ShopButtonClicked"), 1);
    // Disabling and enabling gives the component a fresh start; the stored 1 must keep it from
    // playing again.
    first.SetActive(false);
    first.SetActive(true);
    build("Later");
    fixture.Step();
    EXPECT_EQ(plays, 1) << "neither again nor in a later view";
}

}  // namespace
}  // namespace px::onboarding
