/*
 * Checks how the attribution code talks to its SDK, using a local SDK that keeps a list of the
 * calls it receives. The fixture fills a container with what the start-up step needs, and Run
 * executes that step for a test with chosen SDK settings. Other tests skip start-up and place a
 * controller and an analytics service directly on the SDK.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ads/no_ads_ad_provider.h"
#include "common/attribution/attribution_analytics_service.h"
#include "common/attribution/attribution_controller.h"
#include "common/attribution/bootstrap_attribution_sdk.h"
#include "core/rx/subject.h"
#include "engine/scene/lifecycle_recorder.h"
#include "sdk/attribution/local_attribution_sdk.h"

namespace px::attribution {
namespace {

struct AttributionTest : px::testing::EngineFixture, ::testing::Test {
    AttributionTest() {
        // The step is given the name SDKUserId and looks the user id up under it, so this key and
        // the one passed in Run have to match.
        container->Bind<std::string>("player-7", bootstrap::BindingKey("SDKUserId"));
        container->Bind<AttributionSdkConfig>(
            std::make_shared<AttributionSdkConfig>(AttributionSdkConfig{.sdkKey = "k"}));
        container->Bind<ads::IRewardedAdProvider>(std::make_shared<ads::NoAdsAdProvider>());
    }

    tasks::Task<> Run(LocalAttributionSdk::Settings settings = {}) {
        sdk = std::make_shared<LocalAttributionSdk>(std::move(settings));
        step = std::make_shared<BootstrapAttributionSdk>("SDKUserId", sdk);
        tasks::Task<> run = step->Run(container, {});
        // One frame is stepped before the task is returned, and the tests expect it to have
        // succeeded by then.
        Step();
        return run;
    }

    std::shared_ptr<dependency_injection::BootstrappingContainer> container =
        dependency_injection::BootstrappingContainer::Create();
    std::shared_ptr<LocalAttributionSdk> sdk;
    std::shared_ptr<BootstrapAttributionSdk> step;
};

TEST_F(AttributionTest, StartUpAndAnalyticsTellTheSdkInOrder) {
    ASSERT_EQ(Run().Status(), tasks::TaskStatus::Succeeded);
    const auto controller = container->Get<AttributionController>();
    EXPECT_EQ(controller->DeviceId(), "00000000-0000-0000-0000-000000000000");

    AttributionAnalyticsService analytics(controller);
    analytics.SetEnabled("player-7");
    // The user id appears twice: start-up sends it before initialize, and SetEnabled sends it
    // again ahead of the login event. Ids and keys are listed by length only, so "k" shows as 1
    // character.
    EXPECT_EQ(sdk->Calls(),
              (std::vector<std::string>{"limit data sharing false", "configure with a key of 1 characters",
                                        "user id of 8 characters", "initialize", "user id of 8 characters",
                                        "event sngLogin {sngAttrSuccess=True}"}));
    const analytics::AnalyticsAttributes extra{{"k", 1}};
    // Extra attributes on ad revenue are refused with an exception rather than dropped silently.
    EXPECT_THROW(analytics.LogAdRevenuePaid("net", "unit", "USD", 0.5, &extra), std::logic_error);
}

TEST_F(AttributionTest, ADeviceWithoutAnAdvertisingIdOnlyWarns) {
    // The missing id must not fail start-up; it only leaves the device id empty.
    ASSERT_EQ(Run({.failAdvertisingId = true}).Status(), tasks::TaskStatus::Succeeded);
    EXPECT_TRUE(container->Get<AttributionController>()->DeviceId().empty());
}

TEST_F(AttributionTest, AChangeStreamSwallowsOnlyTheFirstValueEverSeenUnderItsJoinedNames) {
    auto sdk = std::make_shared<LocalAttributionSdk>();
    AttributionAnalyticsService analytics(std::make_shared<AttributionController>(sdk));
    rx::Subject<int32_t> values;
    {
        // The first value, 3, is taken as the starting state and not sent. Both 4s are sent, so
        // equal values in a row are not filtered out.
        rx::Subscription first = analytics.LogChangeEvents("ab", "c", values.AsObservable());
        values.OnNext(3);
        values.OnNext(4);
        values.OnNext(4);
    }
    // "a" + "bc" is the same key: its first value is sent.
    rx::Subscription second = analytics.LogChangeEvents("a", "bc", values.AsObservable());
    values.OnNext(5);
    EXPECT_EQ(sdk->Calls(), (std::vector<std::string>{"event ab {c=4}", "event ab {c=4}", "event a {bc=5}"}));
}

TEST_F(AttributionTest, ATestDeviceTellsTheSdkNothing) {
    auto sdk = std::make_shared<LocalAttributionSdk>();
    auto controller = std::make_shared<AttributionController>(sdk);
    // Set before anything is sent. The revenue event goes straight to the controller, so the
    // silence has to hold there and not just in the analytics service.
    controller->SetIsTestDevice(true);
    AttributionAnalyticsService analytics(controller);
    analytics.SetEnabled("player-7");
    analytics.LogEvent("level_up", "level", 3);
    analytics.LogRateAppEvent(true);
    controller->SendAdRevenueEvent("net", "USD", 1, "unit");
    EXPECT_TRUE(sdk->Calls().empty());
}

}  // namespace
}  // namespace px::attribution
