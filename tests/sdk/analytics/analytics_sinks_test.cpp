/*
 * Checks two analytics sinks by recording what they pass on. The logging sink gets no logger of
 * its own: it writes to the one the runtime scope holds, with names and values spelled out. The
 * crash report sink gets its reporter directly, leaves only event names and throws for calls it
 * cannot report. Both follow a stream of values for as long as the subscription they return is
 * alive.
 */
#include <cstdint>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/log/log.h"
#include "core/runtime.h"
#include "core/rx/subject.h"
#include "sdk/analytics/crash_report_analytics_service.h"
#include "sdk/analytics/log_analytics_service.h"

namespace px::analytics {
namespace {

using ::testing::ElementsAre;

// Keeps text and level in two lists with matching positions. The text is copied because a
// string_view need not outlive the call.
class Lines final : public Logger {
public:
    void Write(LogLevel level, std::string_view message) override {
        lines.emplace_back(message);
        levels.push_back(level);
    }
    std::vector<std::string> lines;
    std::vector<LogLevel> levels;
};

// Records only the user id and the lines; the other overrides do nothing and exist because the
// interface asks for them.
class RecordingCrashReporter final : public crash_reports::ICrashReporter {
public:
    void SetUserId(std::string_view id) override { userId = id; }
    void SetCollectionEnabled(bool) override {}
    void Log(std::string_view message) override { lines.emplace_back(message); }
    void LogException(std::exception_ptr) override {}

    std::string userId;
    std::vector<std::string> lines;
};

TEST(LogAnalyticsService, WritesEveryCallAsOneInformationLine) {
    Lines log;
    // Declared after the log, so the scope ends before the logger it points to is destroyed.
    const RuntimeScope runtime({.logger = &log});
    LogAnalyticsService sink;
    sink.LogEvent("tutorial_started");
    sink.LogEvent("level_up", "level", int32_t{3});
    // Too large for 32 bits, whose signed maximum is 2147483647, so a narrowing on the way would
    // change the printed number.
    sink.LogEvent("session", "seconds", int64_t{5000000000});
    sink.LogEvent("boost", "multiplier", 1.5);
    sink.LogEvent("page", "name", "shop");
    // One event with mixed types: 50.0f prints as 50, true as True, and each attribute is followed
    // by a comma and a blank, including the last.
    sink.LogEvent("hard_currency_added", {{"amount", 50.0f}, {"source", std::string("shop")}, {"first", true}});
    // Adds no line: the expected list goes from hard_currency_added straight to the ad revenue.
    sink.SetEnabled("user-1");
    const AnalyticsAttributes extra{{"placement", std::string("idle")}};
    // A null pointer leaves out the additionalParameters part, which the next call, with
    // attributes, does print.
    sink.LogAdRevenuePaid("Network", "unit-7", "USD", 0.25, nullptr);
    sink.LogAdRevenuePaid("Network", "unit-7", "USD", 0.25, &extra);
    sink.LogRateAppEvent(false);
    rx::Subject<int32_t> values;
    {
        // The inner block ends the subscription, so 1 and 2 are logged and the 3 sent afterwards
        // is not.
        const rx::Subscription changes = sink.LogChangeEvents("talents", "count", values.AsObservable());
        values.OnNext(1);
        values.OnNext(2);
    }
    values.OnNext(3);
    EXPECT_THAT(
        log.lines,
        ElementsAre("LogAnalyticsEvent: tutorial_started", "LogAnalyticsEvent: level_up, level: 3",
                    "LogAnalyticsEvent: session, seconds: 5000000000", "LogAnalyticsEvent: boost, multiplier: 1.5",
                    "LogAnalyticsEvent: page, name: shop",
                    "LogAnalyticsEvent: hard_currency_added, attributes:[amount: 50, source: shop, first: True, ]",
                    "LogAnalyticsEvent: Ad_Revenue_Paid, adNetwork: Network, adUnitId: unit-7, currency: USD, "
                    "revenue: 0.25",
                    "LogAnalyticsEvent: Ad_Revenue_Paid, adNetwork: Network, adUnitId: unit-7, currency: USD, "
                    "revenue: 0.25, additionalParameters:[placement: idle, ]",
                    "LogAnalyticsEvent: Rate_App, isSuccess: False", "LogAnalyticsEvent: talents, count: 1",
                    "LogAnalyticsEvent: talents, count: 2"));
    for (const LogLevel level : log.levels) EXPECT_EQ(level, LogLevel::Info);
}

TEST(CrashReportAnalyticsService, LeavesEachEventNameAsALineAndRefusesWhatItCannotReport) {
    // Shared, so that the test can still read the reporter after handing it to the sink.
    auto reporter = std::make_shared<RecordingCrashReporter>();
    CrashReportAnalyticsService sink(reporter);
    sink.LogEvent("tutorial_started");
    sink.LogEvent("level_up", "level", int32_t{3});
    sink.LogEvent("session", "seconds", int64_t{5});
    sink.LogEvent("boost", "multiplier", 1.5);
    sink.LogEvent("page", "name", "shop");
    sink.LogEvent("hard_currency_added", {{"amount", 50.0f}});
    rx::Subject<int32_t> values;
    {
        const rx::Subscription changes = sink.LogChangeEvents("talents", "count", values.AsObservable());
        // Each value leaves the event name alone, so these two give "talents" twice, with neither
        // the parameter nor the number.
        values.OnNext(1);
        values.OnNext(2);
    }
    values.OnNext(3);
    // Goes to the reporter as its user id and leaves no line.
    sink.SetEnabled("user-1");
    EXPECT_THAT(reporter->lines, ElementsAre("tutorial_started", "level_up", "session", "boost", "page",
                                             "hard_currency_added", "talents", "talents"));
    EXPECT_EQ(reporter->userId, "user-1");
    EXPECT_THROW(sink.LogAdRevenuePaid("Network", "unit-7", "USD", 0.25, nullptr), std::logic_error);
    EXPECT_THROW(sink.LogRateAppEvent(true), std::logic_error);
    // Still the eight lines from before: a refused call throws without leaving a line behind.
    EXPECT_EQ(reporter->lines.size(), 8U);
}

}  // namespace
}  // namespace px::analytics
