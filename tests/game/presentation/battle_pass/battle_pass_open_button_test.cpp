/*
 * Checks when the button that opens the battle pass is visible and when its alert dot is lit. The
 * constructor fills the onboarding and event slots and builds the button; the test then changes
 * one condition at a time and steps. Three things must hold together for the button to show: a
 * pass in its slot, a completed tutorial and an open event window. Enabling the pass is what puts
 * it into the slot.
 */
#include "game/presentation/battle_pass/battle_pass_open_button.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../domain/battle_pass/battle_pass_test_support.h"
#include "../../domain/live_ops_events/live_ops_test_support.h"
#include "common/inventory/inventory_item_collection.h"
#include "common/scene_management/scene_root.h"
#include "common/signal_bus/signal_bus.h"
#include "game/kit/kit_fixture.h"
#include "game/presentation/battle_pass/battle_pass_scenes.h"

namespace px::presentation::battle_pass {
namespace {

using live_ops_events::testing_support::EventCollection;
using live_ops_events::testing_support::HeldEventWindow;
using px::battle_pass::BattlePassController;
using px::battle_pass::testing_support::SamplePass;

// An onboarding flow whose completion the test switches by hand; the step stays at 0 and the start
// signal never fires.
class Flow final : public onboarding::IOnboardingFlowController {
public:
    const std::string& Id() const override { return id_; }
    const rx::ReadOnlyProperty<int32_t>& CurrentStepIndex() const override { return step_; }
    const rx::ReadOnlyProperty<bool>& IsCompleted() const override { return completed; }
    rx::Observable<rx::Unit> OnStarted() const override { return started_.AsObservable(); }

    rx::Property<bool> completed{false};

private:
    std::string id_ = "tutorial";
    rx::Property<int32_t> step_{0};
    rx::Subject<rx::Unit> started_;
};

struct OpenBattlePassButtonTest : ::testing::Test, px::testing::KitFixture {
    OpenBattlePassButtonTest() {
        canvas.Add<scene_management::SceneRoot>();
        auto flows = std::make_shared<onboarding::OnboardingFlowsById>();
        // The key has to equal enableWhenFlowIsCompletedKey below, since that is how the button
        // finds its flow.
        flows->TryAdd("tutorial", flow);
        assets.onboardingFlows->SetValue(flows);
        events->events.Add("pass", window);
        assets.events->SetValue(events);
        BuildOpenBattlePassButton(canvas, assets, {.enableWhenFlowIsCompletedKey = "tutorial"});
        Step();
    }
    bool Shown() { return canvas.FindDescendant("OpenBattlePass")->ActiveInHierarchy(); }
    // Needs the whole chain of parents active, so the dot also reads as off while the button
    // itself is hidden.
    bool Dot() { return canvas.FindDescendant("OpenBattlePass")->FindDescendant("Alert")->ActiveInHierarchy(); }

    // The order of these members matters: pass is constructed with a slot of assets, and window
    // with pass. All of them are ready before the constructor's body runs.
    BattlePassAssets assets;
    std::shared_ptr<Flow> flow = std::make_shared<Flow>();
    std::shared_ptr<BattlePassController> pass = std::make_shared<BattlePassController>(
        SamplePass(), std::make_shared<inventory::InventoryItemCollection>(),
        std::vector<px::battle_pass::ClaimedItem>(), std::vector<int32_t>(), 0, 0, assets.battlePass,
        std::vector<std::shared_ptr<px::battle_pass::IBattlePassQuestController>>());
    std::shared_ptr<HeldEventWindow> window = std::make_shared<HeldEventWindow>(pass);
    std::shared_ptr<EventCollection> events = std::make_shared<EventCollection>();
};

TEST_F(OpenBattlePassButtonTest, ShownWhileTheWindowIsOpenOnceTheTutorialIsDone) {
    EXPECT_FALSE(Shown()) << "no pass yet";
    pass->OnEventEnable();
    Step();
    EXPECT_FALSE(Shown()) << "the tutorial is not done";
    flow->completed.Set(true);
    Step();
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(Dot());
    // Level 1 is reached at 100, so its reward can now be claimed.
    pass->AddProgress(100);
    Step();
    EXPECT_TRUE(Dot()) << "a level to claim";
    // Just the window closes here; the pass is not disabled, which keeps this condition apart from
    // the empty slot at the start.
    window->active.Set(false);
    Step();
    EXPECT_FALSE(Shown()) << "the slot keeps the pass, but its window is closed";
}

}  // namespace
}  // namespace px::presentation::battle_pass
