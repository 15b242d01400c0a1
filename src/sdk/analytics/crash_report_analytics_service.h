#pragma once

#include <memory>

#include "sdk/analytics/analytics_service.h"
#include "sdk/crash_reports/crash_reporter.h"

namespace px::analytics {

// The analytics sink that leaves each event's name as a line of the crash reports' log, so that a report shows
// what the player did last. Parameters are dropped; ad revenue and the rate-app event are not supported.
class CrashReportAnalyticsService final : public IAnalyticsService {
public:
    explicit CrashReportAnalyticsService(std::shared_ptr<crash_reports::ICrashReporter> reporter)
        : reporter_(std::move(reporter)) {}

    void LogEvent(std::string_view name) override { reporter_->Log(name); }
    void LogEvent(std::string_view name, std::string_view, int32_t) override { reporter_->Log(name); }
    void LogEvent(std::string_view name, std::string_view, int64_t) override { reporter_->Log(name); }
    void LogEvent(std::string_view name, std::string_view, double) override { reporter_->Log(name); }
    void LogEvent(std::string_view name, std::string_view, std::string_view) override { reporter_->Log(name); }
    void LogEvent(std::string_view name, const AnalyticsAttributes&) override { reporter_->Log(name); }
    // Every value, the first included, is one line.
    rx::Subscription LogChangeEvents(std::string_view name, std::string_view parameterName,
                                     rx::Observable<int32_t> values) override;
    void SetEnabled(std::string_view userId) override { reporter_->SetUserId(userId); }
    // std::logic_error: not supported.
    void LogAdRevenuePaid(std::string_view adNetwork, std::string_view adUnitId, std::string_view currency,
                          double revenue, const AnalyticsAttributes* additionalParameters) override;
    // std::logic_error: not supported.
    void LogRateAppEvent(bool isSuccess) override;

private:
    std::shared_ptr<crash_reports::ICrashReporter> reporter_;
};

}  // namespace px::analytics
