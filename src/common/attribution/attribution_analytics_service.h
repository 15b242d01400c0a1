#pragma once

#include <memory>
#include <set>
#include <string>

#include "common/attribution/attribution_controller.h"
#include "sdk/analytics/analytics_service.h"

namespace px::attribution {

// The analytics sink that turns every event into an attribution event. A change stream's first value per event and
// parameter name (the two joined, so "ab"+"c" and "a"+"bc" share one) is swallowed, every later one sent; the names
// are remembered for the sink's life.
class AttributionAnalyticsService final : public analytics::IAnalyticsService {
public:
    explicit AttributionAnalyticsService(std::shared_ptr<AttributionController> controller)
        : controller_(std::move(controller)) {}

    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, std::string_view parameterName, int32_t parameterValue) override;
    void LogEvent(std::string_view name, std::string_view parameterName, int64_t parameterValue) override;
    void LogEvent(std::string_view name, std::string_view parameterName, double parameterValue) override;
    void LogEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue) override;
    void LogEvent(std::string_view name, const analytics::AnalyticsAttributes& attributes) override;
    rx::Subscription LogChangeEvents(std::string_view name, std::string_view parameterName,
                                     rx::Observable<int32_t> values) override;
    // Sets the user id, then reports a successful login.
    void SetEnabled(std::string_view userId) override;
    // std::logic_error when additional parameters are given: the attribution service takes none.
    void LogAdRevenuePaid(std::string_view adNetwork, std::string_view adUnitId, std::string_view currency,
                          double revenue, const analytics::AnalyticsAttributes* additionalParameters) override;
    void LogRateAppEvent(bool isSuccess) override;

private:
    std::shared_ptr<AttributionController> controller_;
    // Shared with the change streams' handlers, which may outlive a call.
    std::shared_ptr<std::set<std::string, std::less<>>> changeListenerInitializations_ =
        std::make_shared<std::set<std::string, std::less<>>>();
};

}  // namespace px::attribution
