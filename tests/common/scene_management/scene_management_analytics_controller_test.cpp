/*
 * Checks which analytics events the scene controllers cause and which attributes they carry. A
 * recording service turns an event into one line of text, and the fixture binds it and starts the
 * analytics controller during the build, early enough to hear the initial page open. Time comes
 * from a fake clock that moves only when a test calls Wait, so the seconds in the events are
 * exact.
 */
#include "common/scene_management/scene_management_analytics_controller.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "scene_stack_fixture.h"

namespace px::scene_management {
namespace {

using ::testing::ElementsAre;

// Writes each event as "name key=value ...", the values of texts bare and of numbers as they print.
class RecordingAnalytics final : public analytics::IAnalyticsService {
public:
    void LogEvent(std::string_view name) override { events.emplace_back(name); }
    void LogEvent(std::string_view name, std::string_view key, int32_t value) override { One(name, key, value); }
    void LogEvent(std::string_view name, std::string_view key, int64_t value) override { One(name, key, value); }
    void LogEvent(std::string_view name, std::string_view key, double value) override { One(name, key, value); }
    void LogEvent(std::string_view name, std::string_view key, std::string_view value) override {
        One(name, key, value);
    }
    // Attributes are written in the order in which the container yields them, and the expected
    // texts depend on that order.
    void LogEvent(std::string_view name, const analytics::AnalyticsAttributes& attributes) override {
        std::string line(name);
        for (const auto& [key, value] : attributes) {
            line += " " + key + "=";
            // The value is a variant, and the generic lambda formats whichever type it holds. A
            // double of 4.0 is expected to print as 4.
            std::visit([&line](const auto& v) { line += fmt::format("{}", v); }, value);
        }
        events.push_back(line);
    }
    // Nothing is recorded for observed changes; the empty subscription just satisfies the
    // interface.
    rx::Subscription LogChangeEvents(std::string_view, std::string_view, rx::Observable<int32_t>) override {
        return {};
    }
    void SetEnabled(std::string_view) override {}
    void LogAdRevenuePaid(std::string_view, std::string_view, std::string_view, double,
                          const analytics::AnalyticsAttributes*) override {}
    void LogRateAppEvent(bool) override {}

    std::vector<std::string> events;

private:
    template <typename V>
    void One(std::string_view name, std::string_view key, V value) {
        events.push_back(fmt::format("{} {}={}", name, key, value));
    }
};

class SceneAnalytics : public testing::SceneStackTest {
protected:
    // The second callback runs before the initial page is announced. The controller is initialised
    // first and then 2.5 seconds pass, which is why the first event reports 2.5 seconds since the
    // last page change.
    void SetUp() override {
        Build(
            [](SceneStackTest& test, testing::TestScenesStep& step) {
                step.initialPage = test.Page(step, "s_EmptyPage");
                test.Page(step, "s_ShopPage");
                test.PopUp(step, "s_SettingsPopUp", {});
            },
            [this] {
                container->Bind<analytics::IAnalyticsService>(recorder);
                controller = std::make_shared<SceneManagementAnalyticsController>(
                    container->GetAsReadOnlyReactiveProperty<analytics::IAnalyticsService>(), popUps, pages, time);
                controller->Initialize();
                Wait(2.5);
            });
    }

    // Moves the fake time forward and keeps the offset from UTC. No frame is stepped here.
    void Wait(double seconds) {
        const DateTimeOffset now = time->GetNowUtc();
        time->SetFakeNow(DateTimeOffset(now.Local() + TimeSpan::FromSeconds(seconds), now.Offset()));
    }

    // Created with the fixture, since the build callback in SetUp already uses both the recorder
    // and the clock.
    std::shared_ptr<RecordingAnalytics> recorder = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<time_provider::FakeTimeProvider> time =
        std::make_shared<time_provider::FakeTimeProvider>(engine.GetClock());
    std::shared_ptr<SceneManagementAnalyticsController> controller;
};

TEST_F(SceneAnalytics, PageChangesNameBothPagesTheSourceAndTheSecondsSinceTheLastChange) {
    Wait(4);
    Loader("s_ShopPage").Load("");
    Frames(6);
    // Frames do not move the fake clock, so the return to the first page reports 0 seconds, while
    // the change before it reports the 4 seconds waited.
    PressBack();
    Frames(6);
    // The first event has no from_page_name, because no page came before the initial one. A source
    // is named just for the change made with the back key.
    EXPECT_THAT(recorder->events,
                ElementsAre("open_s_EmptyPage page_name=s_EmptyPage seconds_since_last_page_change=2.5",
                            "open_s_ShopPage from_page_name=s_EmptyPage page_name=s_ShopPage "
                            "seconds_since_last_page_change=4",
                            "open_s_EmptyPage from_page_name=s_ShopPage page_name=s_EmptyPage source=BackGesture "
                            "seconds_since_last_page_change=0"));
}

TEST_F(SceneAnalytics, PopUpsLogTheirOpeningWithAnySourceAndEveryClosing) {
    // Drops the event of the initial page, so that the list holds pop-up events alone.
    recorder->events.clear();
    auto settings = Descriptor("s_SettingsPopUp");
    popUps->Load(settings, LoadPopUpMode::Immediate, std::nullopt);
    popUps->Load(settings, LoadPopUpMode::Immediate, "gear");
    popUps->Unload(settings);
    popUps->Unload(settings);
    // Two openings are followed by three closings. The third finds nothing left in the stack and
    // is logged all the same. All five lines appear without a frame being stepped.
    popUps->Unload(settings);
    EXPECT_THAT(recorder->events, ElementsAre("open_s_SettingsPopUp popup_name=s_SettingsPopUp",
                                              "open_s_SettingsPopUp popup_name=s_SettingsPopUp source=gear",
                                              "close_s_SettingsPopUp popup_name=s_SettingsPopUp",
                                              "close_s_SettingsPopUp popup_name=s_SettingsPopUp",
                                              "close_s_SettingsPopUp popup_name=s_SettingsPopUp"));
}

}  // namespace
}  // namespace px::scene_management
