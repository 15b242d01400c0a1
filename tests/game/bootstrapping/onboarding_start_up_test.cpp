#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/initializables/initializable.h"
#include "common/onboarding/onboarding_flow_controller.h"
#include "engine/files/memory_file_system.h"
#include "engine/scene/lifecycle_recorder.h"
#include "game/bootstrapping/headless_game.h"
#include "game/bootstrapping/small_content.h"

namespace px::game {
namespace {

// Fails the first attempt's late initialize pass, after every flow has begun its first frame's wait.
class FailsTheFirstAttempt final : public initializables::ILateInitializable {
public:
    void LateInitialize() override {
        if (failed) return;
        failed = true;
        throw std::runtime_error("a service could not start");
    }
    bool failed = false;
};

// A failed start-up disposes the tutorial's flows and drops the factory whose steps they run, while the scenes'
// slot of the flows still holds them until the next attempt. A flow disposed in its first frame's wait must then
// neither tell that it started nor run a step: the step would read the freed factory.
TEST(OnboardingStartUpTest, FlowsDisposedInTheirFirstFrameStayQuietUntilTheNextAttempt) {
    px::testing::EngineFixture fixture;
    auto memory = std::make_shared<files::MemoryFileSystem>();
    ASSERT_TRUE(memory->CreateFolders("/data").Ok());
    auto failing = std::make_shared<FailsTheFirstAttempt>();
    // Held as the game's scenes hold it.
    auto flowsSlot = std::make_shared<onboarding::OnboardingFlowContollerDictionaryReactiveAsset>();
    testing::Assets content = testing::SmallContent();
    content.push_back(testing::Asset(failing));
    content.push_back(flowsSlot);
    HeadlessGame game(HeadlessGame::Settings{.engine = fixture.engine,
                                             .files = memory,
                                             .content = std::move(content),
                                             .craftingRarities = {{.id = "Essential"}}});
    game.Start();
    for (int frame = 0; frame < 60 && !failing->failed; ++frame) fixture.Step();
    ASSERT_TRUE(failing->failed);
    ASSERT_FALSE(game.IsBootstrapped());
    const std::shared_ptr<onboarding::OnboardingFlowsById> flows = flowsSlot->Value();
    ASSERT_TRUE(flows && flows->Count() == 2);

    int starts = 0;
    rx::SubscriptionBag started;
    for (const auto& [id, flow] : *flows) {
        EXPECT_FALSE(flow->IsCompleted().Value()) << id;
        started += flow->OnStarted().Subscribe([&starts](rx::Unit) { ++starts; });
    }
    for (int frame = 0; frame < 60 && !game.IsBootstrapped(); ++frame) fixture.Step();
    EXPECT_EQ(starts, 0);
    for (const auto& [id, flow] : *flows) EXPECT_EQ(flow->CurrentStepIndex().Value(), 0) << id;

    for (int frame = 0; frame < 20 * 60 && !game.IsBootstrapped(); ++frame) fixture.Step();
    EXPECT_TRUE(game.IsBootstrapped()) << "the next attempt starts the game";
}

}  // namespace
}  // namespace px::game
