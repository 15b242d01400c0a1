/*
 * Runs the bootstrap step that starts the mediation SDK, against a local SDK that can answer at
 * once, answer late or fail. The fixture binds the user id and the SDK configuration in a
 * container, Run starts the step on it, and each Step call advances the engine by one frame so
 * that pending work can finish.
 */
#include "common/ads/bootstrap_mediation_sdk.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/lifecycle_recorder.h"
#include "sdk/ads/local_mediation_sdk.h"

namespace px::ads {
namespace {

struct BootstrapMediationSdkTest : px::testing::EngineFixture, ::testing::Test {
    BootstrapMediationSdkTest() {
        // Bound under the same key that Run passes to the step; that key is how the step finds the
        // user id it sets on the SDK.
        container->Bind<std::string>("player-7", bootstrap::BindingKey("SDKUserId"));
        container->Bind<MediationSdkConfig>(std::make_shared<MediationSdkConfig>(MediationSdkConfig{.sdkKey = "key"}));
    }

    tasks::Task<> Run(const std::shared_ptr<IMediationSdk>& sdk, tasks::CancellationToken token = {}) {
        // The fixture keeps the step alive after Run returns, while its task may still be waiting
        // for the SDK.
        step = std::make_shared<BootstrapMediationSdk>("SDKUserId", sdk);
        return step->Run(container, std::move(token));
    }

    std::shared_ptr<dependency_injection::BootstrappingContainer> container =
        dependency_injection::BootstrappingContainer::Create();
    std::shared_ptr<BootstrapMediationSdk> step;
};

TEST_F(BootstrapMediationSdkTest, AnSdkThatAnswersWithinInitializeCompletesTheStepWithTheUserIdSet) {
    auto sdk = std::make_shared<LocalMediationSdk>();
    tasks::Task<> run = Run(sdk);
    Step();
    EXPECT_EQ(run.Status(), tasks::TaskStatus::Succeeded);
    EXPECT_EQ(sdk->UserId(), "player-7");
}

TEST_F(BootstrapMediationSdkTest, ALateSdkCompletesTheStepWhenItAnswersAndACancelledStepEnds) {
    auto late =
        std::make_shared<LocalMediationSdk>(LocalMediationSdk::Settings{.answerDelay = TimeSpan::FromSeconds(1)});
    tasks::Task<> run = Run(late);
    Step();
    EXPECT_FALSE(run.IsDone());
    // At 60 frames a second, 70 frames are about 1.17 s, enough for the 1 s answer delay; the
    // bound also ends the loop if the step never completes.
    for (int frame = 0; frame < 70 && !run.IsDone(); ++frame) Step();
    EXPECT_EQ(run.Status(), tasks::TaskStatus::Succeeded);

    tasks::CancellationSource cancel;
    tasks::Task<> cancelled =
        Run(std::make_shared<LocalMediationSdk>(LocalMediationSdk::Settings{.answerDelay = TimeSpan::FromSeconds(1)}),
            cancel.Token());
    // Cancelled well before the 1 s answer could arrive, so the step can only end because of the
    // token.
    cancel.Cancel();
    Step();
    EXPECT_TRUE(cancelled.IsDone());
    EXPECT_NE(cancelled.Status(), tasks::TaskStatus::Succeeded);
}

TEST_F(BootstrapMediationSdkTest, AnSdkThatCannotStartFailsTheStepWithItsReason) {
    tasks::Task<> run =
        Run(std::make_shared<LocalMediationSdk>(LocalMediationSdk::Settings{.failInitialization = true}));
    Step();
    ASSERT_EQ(run.Status(), tasks::TaskStatus::Failed);
    try {
        // Result rethrows the exception stored in the failed task; its text is the step's own
        // prefix followed by the reason given by the SDK.
        run.Result();
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Could not initialize the ad mediation SDK: the ad SDK stand-in was told to fail initialization");
    }
}

}  // namespace
}  // namespace px::ads
