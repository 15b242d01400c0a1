#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sdk/analytics/analytics_service.h"

namespace px::analytics {

// A buffer sink: it records events and replays them into another sink on Flush. Every event is kept as a name and
// a copy of its attributes, taken when it is logged. It cannot be enabled or take ad revenue or the rate-app event.
class FlushAnalyticsService final : public IAnalyticsService {
public:
    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, std::string_view parameterName, int32_t parameterValue) override;
    void LogEvent(std::string_view name, std::string_view parameterName, int64_t parameterValue) override;
    void LogEvent(std::string_view name, std::string_view parameterName, double parameterValue) override;
    void LogEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue) override;
    void LogEvent(std::string_view name, const AnalyticsAttributes& attributes) override;
    // Every value, the first included, is recorded.
    rx::Subscription LogChangeEvents(std::string_view name, std::string_view parameterName,
                                     rx::Observable<int32_t> values) override;
    // std::logic_error: not supported.
    void SetEnabled(std::string_view userId) override;
    // std::logic_error "This method should not be called on FlushAnalyticsService".
    void LogAdRevenuePaid(std::string_view adNetwork, std::string_view adUnitId, std::string_view currency,
                          double revenue, const AnalyticsAttributes* additionalParameters) override;
    // std::logic_error: not supported.
    void LogRateAppEvent(bool isSuccess) override;

    // Replays every recorded event, oldest first, as a dictionary event of `target`, then forgets them. When the
    // target throws, the error passes on and every event stays recorded, the replayed ones included.
    void Flush(IAnalyticsService& target);
    size_t OutstandingCount() const { return outstandingEvents_->size(); }

private:
    void Record(std::string_view name, AnalyticsAttributes attributes);

    using Outstanding = std::pair<std::string, AnalyticsAttributes>;
    // Shared with the change streams' handlers.
    std::shared_ptr<std::vector<Outstanding>> outstandingEvents_ = std::make_shared<std::vector<Outstanding>>();
};

}  // namespace px::analytics
