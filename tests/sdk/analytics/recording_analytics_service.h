/*
 * Stands in for the analytics service in tests by turning each call into text appended to one
 * vector in call order, so that a test can compare the history as a whole. The event overloads
 * wrap their single parameter into an attribute set and go through DescribeEvent, while the
 * remaining calls write a fixed word, followed by an id or network where one is recorded.
 */
#pragma once

#include <string>
#include <vector>

#include "sdk/analytics/analytics_service.h"
#include "sdk/analytics/log_analytics_service.h"

namespace px::analytics::testing {

// Keeps every call as one line, events as DescribeEvent writes them.
class RecordingAnalyticsService : public IAnalyticsService {
public:
    void LogEvent(std::string_view name) override { calls.push_back(DescribeEvent(name, {})); }
    void LogEvent(std::string_view name, std::string_view parameterName, int32_t value) override {
        calls.push_back(DescribeEvent(name, {{std::string(parameterName), value}}));
    }
    void LogEvent(std::string_view name, std::string_view parameterName, int64_t value) override {
        calls.push_back(DescribeEvent(name, {{std::string(parameterName), value}}));
    }
    void LogEvent(std::string_view name, std::string_view parameterName, double value) override {
        calls.push_back(DescribeEvent(name, {{std::string(parameterName), value}}));
    }
    void LogEvent(std::string_view name, std::string_view parameterName, std::string_view value) override {
        calls.push_back(DescribeEvent(name, {{std::string(parameterName), std::string(value)}}));
    }
    void LogEvent(std::string_view name, const AnalyticsAttributes& attributes) override {
        // The address is kept beside the text so that a test can tell which object was passed. It
        // is not owned and dangles once the caller's attributes are gone, so compare it but do not
        // read through it later.
        lastAttributes = &attributes;
        calls.push_back(DescribeEvent(name, attributes));
    }
    rx::Subscription LogChangeEvents(std::string_view name, std::string_view parameterName,
                                     rx::Observable<int32_t> values) override {
        // Both names are copied because the views may end before the stream does. The lambda holds
        // this, so the subscription must not outlive the recorder.
        return values.Subscribe([this, name = std::string(name), parameterName = std::string(parameterName)](
                                    int32_t value) { calls.push_back(DescribeEvent(name, {{parameterName, value}})); });
    }
    void SetEnabled(std::string_view userId) override { calls.push_back("enabled " + std::string(userId)); }
    void LogAdRevenuePaid(std::string_view adNetwork, std::string_view, std::string_view, double,
                          const AnalyticsAttributes*) override {
        calls.push_back("revenue " + std::string(adNetwork));
    }
    void LogRateAppEvent(bool) override { calls.push_back("rate"); }

    std::vector<std::string> calls;
    const AnalyticsAttributes* lastAttributes = nullptr;
};

}  // namespace px::analytics::testing
