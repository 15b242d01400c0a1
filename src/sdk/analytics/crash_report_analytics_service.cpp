/*
 * Turns a change stream into log lines of the crash reporter, and refuses the two calls this sink
 * has no line for.
 */
#include "sdk/analytics/crash_report_analytics_service.h"

#include <stdexcept>
#include <string>

namespace px::analytics {

rx::Subscription CrashReportAnalyticsService::LogChangeEvents(std::string_view name, std::string_view,
                                                              rx::Observable<int32_t> values) {
    // The handler runs after this call, so it owns a copy of the name and a share of the reporter,
    // not a pointer to this service. The values 3 and 7 leave two identical lines.
    return values.Subscribe([reporter = reporter_, name = std::string(name)](int32_t) { reporter->Log(name); });
}

void CrashReportAnalyticsService::LogAdRevenuePaid(std::string_view, std::string_view, std::string_view, double,
                                                   const AnalyticsAttributes*) {
    throw std::logic_error("The crash-report analytics sink does not report ad revenue");
}

void CrashReportAnalyticsService::LogRateAppEvent(bool) {
    throw std::logic_error("The crash-report analytics sink does not report the rate-app event");
}

}  // namespace px::analytics
