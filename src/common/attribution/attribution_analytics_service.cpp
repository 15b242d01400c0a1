/*
 * Translates analytics calls into calls on the shared attribution controller. The LogEvent
 * overloads all end in SendGenericEvent, those with a single parameter wrapping it in a one-entry
 * attribute set first. Login, ad revenue and app rating go to the controller's dedicated methods
 * instead. The only state kept here is the set of change streams already seen.
 */
#include "common/attribution/attribution_analytics_service.h"

#include <stdexcept>

namespace px::attribution {

void AttributionAnalyticsService::LogEvent(std::string_view name) {
    // Null stands for an event without attributes.
    controller_->SendGenericEvent(name, nullptr);
}

void AttributionAnalyticsService::LogEvent(std::string_view name, std::string_view parameterName,
                                           int32_t parameterValue) {
    const analytics::AnalyticsAttributes attributes{{std::string(parameterName), parameterValue}};
    // The pointer refers to a local that ends with this call.
    controller_->SendGenericEvent(name, &attributes);
}

void AttributionAnalyticsService::LogEvent(std::string_view name, std::string_view parameterName,
                                           int64_t parameterValue) {
    const analytics::AnalyticsAttributes attributes{{std::string(parameterName), parameterValue}};
    controller_->SendGenericEvent(name, &attributes);
}

void AttributionAnalyticsService::LogEvent(std::string_view name, std::string_view parameterName,
                                           double parameterValue) {
    const analytics::AnalyticsAttributes attributes{{std::string(parameterName), parameterValue}};
    controller_->SendGenericEvent(name, &attributes);
}

void AttributionAnalyticsService::LogEvent(std::string_view name, std::string_view parameterName,
                                           std::string_view parameterValue) {
    const analytics::AnalyticsAttributes attributes{{std::string(parameterName), std::string(parameterValue)}};
    controller_->SendGenericEvent(name, &attributes);
}

void AttributionAnalyticsService::LogEvent(std::string_view name, const analytics::AnalyticsAttributes& attributes) {
    controller_->SendGenericEvent(name, &attributes);
}

rx::Subscription AttributionAnalyticsService::LogChangeEvents(std::string_view name, std::string_view parameterName,
                                                              rx::Observable<int32_t> values) {
    // The handler owns copies of the names and shares the controller and the set, so it depends
    // neither on the caller's string views nor on this object's lifetime.
    return values.Subscribe([controller = controller_, seen = changeListenerInitializations_, name = std::string(name),
                             parameterName = std::string(parameterName)](int32_t value) {
        // insert reports true only for a new key, so values 5, 7, 9 send 7 and 9. A second
        // subscription under the same names sends its first value too, as the key is already
        // there.
        if (seen->insert(name + parameterName).second) return;
        const analytics::AnalyticsAttributes attributes{{parameterName, value}};
        controller->SendGenericEvent(name, &attributes);
    });
}

void AttributionAnalyticsService::SetEnabled(std::string_view userId) {
    controller_->SetSingUserId(userId);
    controller_->SendLoginEvent(true);
}

void AttributionAnalyticsService::LogAdRevenuePaid(std::string_view adNetwork, std::string_view adUnitId,
                                                   std::string_view currency, double revenue,
                                                   const analytics::AnalyticsAttributes* additionalParameters) {
    // Even an empty attribute set is refused, before anything is sent; callers must pass null.
    if (additionalParameters) {
        throw std::logic_error(
            "The attribution service does not support additional parameters for Ad Revenue Paid event.");
    }
    // The controller takes the currency second and the ad unit last, unlike this method. All three
    // texts have the same type, so the compiler would not catch a swap.
    controller_->SendAdRevenueEvent(adNetwork, currency, revenue, adUnitId);
}

void AttributionAnalyticsService::LogRateAppEvent(bool isSuccess) {
    controller_->SendRateAppEvent(isSuccess);
}

}  // namespace px::attribution
