#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "sdk/analytics/analytics_service.h"

namespace px::analytics {

// Checks event and parameter names, then forwards each call unchanged to every sink in the order given. All
// checks of a call run before the first sink is called, so a rejected call reaches no sink. A sink that throws
// ends that call's fan-out and the error reaches the caller.
class CompositeAnalyticsService final : public IAnalyticsService {
public:
    explicit CompositeAnalyticsService(std::vector<std::shared_ptr<IAnalyticsService>> services);

    // Throws std::invalid_argument when the name holds a space, '$', '/', '[', ']' or '-'. Case, length and
    // other punctuation are not tested; an empty name passes.
    static void CheckName(std::string_view name);

    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, std::string_view parameterName, int32_t parameterValue) override;
    void LogEvent(std::string_view name, std::string_view parameterName, int64_t parameterValue) override;
    void LogEvent(std::string_view name, std::string_view parameterName, double parameterValue) override;
    void LogEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue) override;
    // The name, then every attribute key in order; values are not tested.
    void LogEvent(std::string_view name, const AnalyticsAttributes& attributes) override;
    // One subscription holding every sink's.
    rx::Subscription LogChangeEvents(std::string_view name, std::string_view parameterName,
                                     rx::Observable<int32_t> values) override;
    // Not checked.
    void SetEnabled(std::string_view userId) override;
    void LogAdRevenuePaid(std::string_view adNetwork, std::string_view adUnitId, std::string_view currency,
                          double revenue, const AnalyticsAttributes* additionalParameters) override;
    void LogRateAppEvent(bool isSuccess) override;

private:
    template <typename F>
    void ForEach(F&& f);

    std::vector<std::shared_ptr<IAnalyticsService>> services_;
};

}  // namespace px::analytics
