/*
 * Checks what analytics sinks hand on: the calls an SDK-backed service makes under refused
 * consent, the events a flush service holds and replays, and the figures a performance controller
 * computes from frame times. Each test puts a recording target behind the code under test and
 * compares the exact calls or numbers that arrive.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/analytics/performance_analytics_controller.h"
#include "sdk/analytics/analytics_sdk.h"
#include "sdk/analytics/analytics_sdk_service.h"
#include "sdk/analytics/flush_analytics_service.h"
#include "sdk/analytics/recording_analytics_service.h"
#include "sdk/consent/local_consent_platform.h"

namespace px::analytics {
namespace {

TEST(AnalyticsSdkService, ConsentDecidesThePersonalisationAndEveryValueKeepsItsKind) {
    // A form is required and refused: nothing is granted.
    consent::LocalConsentPlatform platform({.requireForm = true, .formHost = [](auto done) { done(false); }});
    // The form is answered before SetEnabled, because the denied consent values are expected among
    // the calls that enabling makes.
    platform.LoadAndShowConsentFormIfRequired([](auto) {});
    auto sdk = std::make_shared<LocalAnalyticsSdk>();
    // The platform lives on the stack, so the shared pointer gets a deleter that does nothing. The
    // platform is declared first and therefore outlives the service.
    AnalyticsSdkService service(sdk, std::shared_ptr<consent::IConsentPlatform>(&platform, [](auto*) {}));
    service.SetEnabled("player-7");
    service.LogEvent("levels", {{"won", true}, {"level", int32_t{3}}, {"share", 0.5f}, {"ship", std::string("Laser")}});
    service.LogRateAppEvent(false);
    // Order and spelling are compared exactly. Booleans arrive as the quoted texts True and False,
    // while the integer and the float stay unquoted numbers.
    EXPECT_EQ(sdk->Calls(),
              (std::vector<std::string>{
                  "user id of 8 characters", "collection on", "user property allow_personalized_ads=false",
                  "consent ad_personalization=denied ad_storage=denied ad_user_data=denied "
                  "analytics_storage=denied",
                  "event levels won=\"True\" level=3 share=0.5 ship=\"Laser\"", "event Rate_App isSucess=\"False\""}));
}

TEST(FlushAnalyticsService, ReplaysEveryEventOnceAsADictionaryAndKeepsThemWhenTheTargetFails) {
    FlushAnalyticsService flush;
    flush.LogEvent("opened");
    flush.LogEvent("opened");
    flush.LogEvent("bought", "price", int32_t{5});
    testing::RecordingAnalyticsService target;
    flush.Flush(target);
    // Equal events are not merged: two calls of opened are replayed as two. The single price
    // parameter arrives as a dictionary with one entry.
    EXPECT_EQ(target.calls, (std::vector<std::string>{"opened", "opened", "bought {price=5}"}));
    EXPECT_EQ(flush.OutstandingCount(), 0u);

    struct Failing final : testing::RecordingAnalyticsService {
        // Only the dictionary overload throws, so the exception below also shows that the replay
        // goes through that overload.
        void LogEvent(std::string_view, const AnalyticsAttributes&) override { throw std::runtime_error("down"); }
    } failing;
    flush.LogEvent("lost");
    EXPECT_THROW(flush.Flush(failing), std::runtime_error);
    EXPECT_EQ(flush.OutstandingCount(), 1u);
    EXPECT_THROW(flush.SetEnabled("x"), std::logic_error);
}

// Keeps the attributes of the last dictionary event.
struct CapturingAnalyticsService final : testing::RecordingAnalyticsService {
    void LogEvent(std::string_view name, const AnalyticsAttributes& attributes) override {
        RecordingAnalyticsService::LogEvent(name, attributes);
        last = attributes;
    }
    // Returns -1 when the key is absent. std::get throws if the value is held as another type, so
    // a successful read also proves that a float was sent.
    float Number(std::string_view key) const {
        for (const auto& [name, value] : last) {
            if (name == key) return std::get<float>(value);
        }
        return -1;
    }
    AnalyticsAttributes last;
};

TEST(PerformanceAnalyticsController, CountsFramesOverTheTargetAndReportsEachInterval) {
    auto capturing = std::make_shared<CapturingAnalyticsService>();
    // The controller reads this variable through a reference, so changing it between frames
    // changes the next sample. It is declared first in order to outlive the controller.
    double memory = 2 * 1048576.0;
    PerformanceAnalyticsController performance({.analyticsService = capturing,
                                                .performanceAnalyticsSendIntervalSeconds = 1,
                                                .usedMemoryBytes = [&memory] { return memory; }});
    // 1 / (60 x 0.85) s is about 19.6 ms.
    performance.OnFrame(0.020f);
    performance.OnFrame(0.019f);
    EXPECT_TRUE(capturing->calls.empty());
    memory = 4 * 1048576.0;
    // The three frames add up to 1.02 s, which passes the 1 s interval, and 1.02 / 3 gives the
    // average of 0.34 s. Memory was sampled at 2, 2 and 4 MB, hence an average of 8 / 3.
    performance.OnFrame(0.981f);
    ASSERT_EQ(capturing->calls.size(), 1u);
    EXPECT_NEAR(capturing->Number("averageFrameTime"), 0.34f, 1e-5f);
    // The frame that sends counts into the next interval: of the two counted, 20 ms is over and 19 ms is not, and
    // the slow third frame is over too.
    EXPECT_FLOAT_EQ(capturing->Number("framesOverTargetTimePercent"), 1.0f);
    EXPECT_FLOAT_EQ(capturing->Number("maxFrameTime"), 0.981f);
    EXPECT_NEAR(capturing->Number("averageUsedMemoryMB"), 8.0f / 3, 1e-5f);
    EXPECT_FLOAT_EQ(capturing->Number("maxUsedMemoryMB"), 4);

    performance.OnFrame(0.019f);
    // These two frames add up to 1.009 s and trigger the second report. The frame that sent the
    // first report and the 19 ms frame are the two counted, and only the 990 ms frame is over the
    // target: 1 / 2.
    performance.OnFrame(0.990f);
    ASSERT_EQ(capturing->calls.size(), 2u);
    EXPECT_FLOAT_EQ(capturing->Number("framesOverTargetTimePercent"), 0.5f);
}

}  // namespace
}  // namespace px::analytics
