/*
 * Holds events in memory until another sink is ready to take them. Each logging overload is
 * brought to one form, a name with a list of attributes, so a single vector keeps the order across
 * plain events, events with parameters and stream values. Flush walks that vector and empties it.
 * Names are not tested here, so a target that tests them does so only at the flush.
 */
#include "sdk/analytics/flush_analytics_service.h"

#include <stdexcept>

namespace px::analytics {

void FlushAnalyticsService::Record(std::string_view name, AnalyticsAttributes attributes) {
    // The view is copied into a string because the caller's text may be gone by the time of the
    // flush.
    outstandingEvents_->emplace_back(std::string(name), std::move(attributes));
}

void FlushAnalyticsService::LogEvent(std::string_view name) {
    Record(name, {});
}

void FlushAnalyticsService::LogEvent(std::string_view name, std::string_view parameterName, int32_t parameterValue) {
    // The value is stored under its own type, so a 32-bit integer is still one when it is
    // replayed.
    Record(name, {{std::string(parameterName), parameterValue}});
}

void FlushAnalyticsService::LogEvent(std::string_view name, std::string_view parameterName, int64_t parameterValue) {
    Record(name, {{std::string(parameterName), parameterValue}});
}

void FlushAnalyticsService::LogEvent(std::string_view name, std::string_view parameterName, double parameterValue) {
    Record(name, {{std::string(parameterName), parameterValue}});
}

void FlushAnalyticsService::LogEvent(std::string_view name, std::string_view parameterName,
                                     std::string_view parameterValue) {
    // The variant has no view alternative, so the text becomes an owned string.
    Record(name, {{std::string(parameterName), std::string(parameterValue)}});
}

void FlushAnalyticsService::LogEvent(std::string_view name, const AnalyticsAttributes& attributes) {
    Record(name, attributes);
}

rx::Subscription FlushAnalyticsService::LogChangeEvents(std::string_view name, std::string_view parameterName,
                                                        rx::Observable<int32_t> values) {
    // The handler shares the vector instead of pointing to this object, so a stream that outlives
    // the sink still writes to valid memory.
    return values.Subscribe([events = outstandingEvents_, name = std::string(name),
                             parameterName = std::string(parameterName)](int32_t value) {
        events->emplace_back(name, AnalyticsAttributes{{parameterName, value}});
    });
}

void FlushAnalyticsService::SetEnabled(std::string_view) {
    throw std::logic_error("The flush analytics sink cannot be enabled");
}

void FlushAnalyticsService::LogAdRevenuePaid(std::string_view, std::string_view, std::string_view, double,
                                             const AnalyticsAttributes*) {
    throw std::logic_error("This method should not be called on FlushAnalyticsService");
}

void FlushAnalyticsService::LogRateAppEvent(bool) {
    throw std::logic_error("The flush analytics sink does not record the rate-app event");
}

void FlushAnalyticsService::Flush(IAnalyticsService& target) {
    // The target must not log back into this sink during the loop, since growing the vector would
    // invalidate the iteration. Clearing comes last, so an exception skips it.
    for (const auto& [name, attributes] : *outstandingEvents_) target.LogEvent(name, attributes);
    outstandingEvents_->clear();
}

}  // namespace px::analytics
