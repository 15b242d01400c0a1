/*
 * Fans one analytics call out to a list of sinks that share its own interface, so callers hold a
 * single service and a composite can itself be a sink of another. Event calls pass through one
 * character test and then a common loop, which runs on the caller's stack and finishes before the
 * call returns. Change streams take the same path, but there each sink makes its own subscription
 * and later values go from the stream to the sinks directly, without coming back here. The sink
 * list is set at construction and does not change.
 */
#include "sdk/analytics/composite_analytics_service.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace px::analytics {

namespace {

// A set of single characters, not a sequence: one of them anywhere in a name is enough to reject
// it. The underscore is not in it.
constexpr std::string_view IllegalEventNameCharacters = " $/[]-";

}  // namespace

// The entries must not be null, because the loop dereferences each one unchecked. An empty list is
// fine: names are still tested and nothing is forwarded.
CompositeAnalyticsService::CompositeAnalyticsService(std::vector<std::shared_ptr<IAnalyticsService>> services)
    : services_(std::move(services)) {}

void CompositeAnalyticsService::CheckName(std::string_view name) {
    // For "level-up" the search stops at index 5 and the throw follows; "level_up" has no match,
    // gives npos and returns here.
    if (name.find_first_of(IllegalEventNameCharacters) == std::string_view::npos) return;
    throw std::invalid_argument("Event name or parameter '" + std::string(name) +
                                "' contains illegal characters. Event names must not contain spaces, dollar signs, "
                                "slashes, square brackets, or hyphens.");
}

// The body can stay in this source file because the template is private and used only here. The
// callable is run once per sink, so it is called as an lvalue and never forwarded.
template <typename F>
void CompositeAnalyticsService::ForEach(F&& f) {
    for (const auto& service : services_) f(*service);
}

void CompositeAnalyticsService::LogEvent(std::string_view name) {
    CheckName(name);
    ForEach([&](IAnalyticsService& service) { service.LogEvent(name); });
}

void CompositeAnalyticsService::LogEvent(std::string_view name, std::string_view parameterName,
                                         int32_t parameterValue) {
    CheckName(name);
    CheckName(parameterName);
    // Capturing by reference is enough, since the loop is over before this method returns. The
    // value keeps its type, so each sink's overload for the same type is picked.
    ForEach([&](IAnalyticsService& service) { service.LogEvent(name, parameterName, parameterValue); });
}

void CompositeAnalyticsService::LogEvent(std::string_view name, std::string_view parameterName,
                                         int64_t parameterValue) {
    CheckName(name);
    CheckName(parameterName);
    ForEach([&](IAnalyticsService& service) { service.LogEvent(name, parameterName, parameterValue); });
}

void CompositeAnalyticsService::LogEvent(std::string_view name, std::string_view parameterName, double parameterValue) {
    CheckName(name);
    CheckName(parameterName);
    ForEach([&](IAnalyticsService& service) { service.LogEvent(name, parameterName, parameterValue); });
}

void CompositeAnalyticsService::LogEvent(std::string_view name, std::string_view parameterName,
                                         std::string_view parameterValue) {
    CheckName(name);
    CheckName(parameterName);
    ForEach([&](IAnalyticsService& service) { service.LogEvent(name, parameterName, parameterValue); });
}

void CompositeAnalyticsService::LogEvent(std::string_view name, const AnalyticsAttributes& attributes) {
    CheckName(name);
    // With the keys "level" and "max-hp" the second one throws, and "level" has not been sent
    // anywhere by then.
    for (const auto& [key, value] : attributes) CheckName(key);
    ForEach([&](IAnalyticsService& service) { service.LogEvent(name, attributes); });
}

rx::Subscription CompositeAnalyticsService::LogChangeEvents(std::string_view name, std::string_view parameterName,
                                                            rx::Observable<int32_t> values) {
    CheckName(name);
    CheckName(parameterName);
    // The bag is shared so that the returned subscription's callback keeps it alive after this
    // method ends; clearing it there ends the subscriptions of all sinks at once.
    auto bag = std::make_shared<rx::SubscriptionBag>();
    ForEach([&](IAnalyticsService& service) { bag->Add(service.LogChangeEvents(name, parameterName, values)); });
    return rx::Subscription([bag] { bag->Clear(); });
}

void CompositeAnalyticsService::SetEnabled(std::string_view userId) {
    ForEach([&](IAnalyticsService& service) { service.SetEnabled(userId); });
}

void CompositeAnalyticsService::LogAdRevenuePaid(std::string_view adNetwork, std::string_view adUnitId,
                                                 std::string_view currency, double revenue,
                                                 const AnalyticsAttributes* additionalParameters) {
    ForEach([&](IAnalyticsService& service) {
        // The pointer goes on as it came, null included, so each sink has to handle null itself.
        service.LogAdRevenuePaid(adNetwork, adUnitId, currency, revenue, additionalParameters);
    });
}

void CompositeAnalyticsService::LogRateAppEvent(bool isSuccess) {
    ForEach([&](IAnalyticsService& service) { service.LogRateAppEvent(isSuccess); });
}

}  // namespace px::analytics
