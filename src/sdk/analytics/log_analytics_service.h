#pragma once

#include <string>

#include "sdk/analytics/analytics_service.h"

namespace px::analytics {

// The analytics sink that writes every call to the log, one "LogAnalyticsEvent: " line each; it sends nothing
// anywhere.
class LogAnalyticsService final : public IAnalyticsService {
public:
    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, std::string_view parameterName, int32_t parameterValue) override;
    void LogEvent(std::string_view name, std::string_view parameterName, int64_t parameterValue) override;
    void LogEvent(std::string_view name, std::string_view parameterName, double parameterValue) override;
    void LogEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue) override;
    void LogEvent(std::string_view name, const AnalyticsAttributes& attributes) override;
    // Every value, the first included, is one event.
    rx::Subscription LogChangeEvents(std::string_view name, std::string_view parameterName,
                                     rx::Observable<int32_t> values) override;
    void SetEnabled(std::string_view userId) override;
    void LogAdRevenuePaid(std::string_view adNetwork, std::string_view adUnitId, std::string_view currency,
                          double revenue, const AnalyticsAttributes* additionalParameters) override;
    void LogRateAppEvent(bool isSuccess) override;
};

// An attribute's value as the log lines write it: numbers as they are, a bool as "True" or "False".
std::string ValueText(const AnalyticsValue& value);

// "name" or "name {key=value, ...}" with texts in quotes: how tests and the stand-ins describe an event.
std::string DescribeEvent(std::string_view name, const AnalyticsAttributes& attributes);

}  // namespace px::analytics
