/*
 * Translates the game's analytics calls into the SDK's narrower set of value types and forwards
 * them to sdk_. The LogEvent overloads convert their arguments and send one event each.
 * LogChangeEvents sends events for as long as its subscription delivers values, and SetEnabled
 * passes on the user id and the consent state.
 */
#include "sdk/analytics/analytics_sdk_service.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "sdk/analytics/log_analytics_service.h"

namespace px::analytics {

namespace {

// Narrows a value to the SDK's text, 64-bit integer or double. Both integer widths become int64_t
// and float becomes double.
AnalyticsSdkValue ToSdkValue(const AnalyticsValue& value) {
    return std::visit(
        [&value](const auto& v) -> AnalyticsSdkValue {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<V, int32_t> || std::is_same_v<V, int64_t>) {
                return static_cast<int64_t>(v);
            } else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>) {
                return static_cast<double>(v);
            } else {
                // Other types go out as text. ValueText takes the whole variant, hence the capture
                // of value beside v.
                return ValueText(value);
            }
        },
        value);
}

}  // namespace

void AnalyticsSdkService::LogEvent(std::string_view name) {
    sdk_->LogEvent(name, {});
}

void AnalyticsSdkService::LogEvent(std::string_view name, std::string_view parameterName, int32_t parameterValue) {
    // Widened, since the SDK's one integer type is 64 bits.
    sdk_->LogEvent(name, {{std::string(parameterName), static_cast<int64_t>(parameterValue)}});
}

void AnalyticsSdkService::LogEvent(std::string_view name, std::string_view parameterName, int64_t parameterValue) {
    sdk_->LogEvent(name, {{std::string(parameterName), parameterValue}});
}

void AnalyticsSdkService::LogEvent(std::string_view name, std::string_view parameterName, double parameterValue) {
    sdk_->LogEvent(name, {{std::string(parameterName), parameterValue}});
}

void AnalyticsSdkService::LogEvent(std::string_view name, std::string_view parameterName,
                                   std::string_view parameterValue) {
    // Copied into a string, as the SDK's variant has no alternative for a view.
    sdk_->LogEvent(name, {{std::string(parameterName), std::string(parameterValue)}});
}

void AnalyticsSdkService::LogEvent(std::string_view name, const AnalyticsAttributes& attributes) {
    AnalyticsSdkParameters parameters;
    parameters.reserve(attributes.size());
    for (const auto& [key, value] : attributes) parameters.emplace_back(key, ToSdkValue(value));
    sdk_->LogEvent(name, parameters);
}

// Treats the first value as the starting state and logs those after it: 5 then 6 sends one event,
// with 6. Values are not compared here, so a repeat that the observable delivers is logged too.
rx::Subscription AnalyticsSdkService::LogChangeEvents(std::string_view name, std::string_view parameterName,
                                                      rx::Observable<int32_t> values) {
    // Captures the members it needs instead of this, and owns copies of both names, because the
    // views may end before the subscription does.
    return values.Subscribe([sdk = sdk_, seen = changeListenerInitializations_, name = std::string(name),
                             parameterName = std::string(parameterName)](int32_t value) {
        // The set is shared by the subscriptions of this service, so subscribing again with the
        // same names logs from the first value on.
        if (seen->insert(name + parameterName).second) return;
        sdk->LogEvent(name, {{parameterName, static_cast<int64_t>(value)}});
    });
}

void AnalyticsSdkService::SetEnabled(std::string_view userId) {
    sdk_->SetUserId(userId);
    sdk_->SetAnalyticsCollectionEnabled(true);
    // Without a consent source the answer is no. It is read once per call, so a later change
    // reaches the SDK when SetEnabled runs again.
    const bool allowed = consent_ && consent_->CanRequestAds();
    sdk_->SetUserProperty(IAnalyticsSdk::UserPropertyAllowAdPersonalizationSignals, allowed ? "true" : "false");
    const AnalyticsConsentStatus status = allowed ? AnalyticsConsentStatus::Granted : AnalyticsConsentStatus::Denied;
    // One answer sets all four types, analytics storage included.
    sdk_->SetConsent({{AnalyticsConsentType::AdPersonalization, status},
                      {AnalyticsConsentType::AdStorage, status},
                      {AnalyticsConsentType::AdUserData, status},
                      {AnalyticsConsentType::AnalyticsStorage, status}});
}

// Sends the four fixed parameters, then the additional ones if given. A repeated key throws before
// anything is sent: an additional "currency" is refused, not merged.
void AnalyticsSdkService::LogAdRevenuePaid(std::string_view adNetwork, std::string_view adUnitId,
                                           std::string_view currency, double revenue,
                                           const AnalyticsAttributes* additionalParameters) {
    AnalyticsSdkParameters parameters{{"ad_source", std::string(adNetwork)},
                                      {"ad_unit_name", std::string(adUnitId)},
                                      {"currency", std::string(currency)},
                                      {"value", revenue}};
    if (additionalParameters) {
        for (const auto& [key, value] : *additionalParameters) {
            // Searches the growing list, so it covers the fixed keys and the additional ones
            // already added.
            const bool taken =
                std::ranges::any_of(parameters, [&key](const auto& entry) { return entry.first == key; });
            if (taken)
                throw std::invalid_argument(fmt::format("An item with the same key has already been added: {}", key));
            parameters.emplace_back(key, ToSdkValue(value));
        }
    }
    sdk_->LogEvent("ad_impression", parameters);
}

void AnalyticsSdkService::LogRateAppEvent(bool isSuccess) {
    // Sent as the text "True" or "False", since the SDK's values have no boolean.
    sdk_->LogEvent("Rate_App", {{"isSucess", std::string(isSuccess ? "True" : "False")}});
}

}  // namespace px::analytics
