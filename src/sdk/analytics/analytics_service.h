#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/rx/observable.h"
#include "core/rx/subscription.h"

namespace px::analytics {

// The value of an event attribute; each sink decides how it passes each kind on.
using AnalyticsValue = std::variant<std::string, int32_t, int64_t, float, double, bool>;
// An event's attributes in the order they were given.
using AnalyticsAttributes = std::vector<std::pair<std::string, AnalyticsValue>>;

// Where the game reports analytics events. Main thread only.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    virtual void LogEvent(std::string_view name) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameterName, int32_t parameterValue) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameterName, int64_t parameterValue) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameterName, double parameterValue) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue) = 0;
    virtual void LogEvent(std::string_view name, const AnalyticsAttributes& attributes) = 0;
    // Turns every value of the stream into an event `name` with the one parameter `parameterName`; how the first
    // value is treated is the sink's choice. Disposing the result ends the events.
    [[nodiscard]] virtual rx::Subscription LogChangeEvents(std::string_view name, std::string_view parameterName,
                                                           rx::Observable<int32_t> values) = 0;
    virtual void SetEnabled(std::string_view userId) = 0;
    // additionalParameters may be null.
    virtual void LogAdRevenuePaid(std::string_view adNetwork, std::string_view adUnitId, std::string_view currency,
                                  double revenue, const AnalyticsAttributes* additionalParameters) = 0;
    virtual void LogRateAppEvent(bool isSuccess) = 0;
};

}  // namespace px::analytics
