/*
 * Turns each analytics call into one line of text, which Record logs and keeps in calls_ in call
 * order. The setters and LogEvent only format.
 */
#include "sdk/analytics/analytics_sdk.h"

#include <fmt/format.h>

#include "core/log/log.h"

namespace px::analytics {

namespace {

// Indexed by the value of AnalyticsConsentType, so the order must follow the enum: AdStorage is 1
// and gives "ad_storage".
constexpr std::string_view ConsentTypeNames[] = {"ad_personalization", "ad_storage", "ad_user_data",
                                                 "analytics_storage"};

}  // namespace

void LocalAnalyticsSdk::Record(std::string line) {
    // Logged before the move below, which gives the text away.
    log::Debug("Analytics SDK stand-in: {}", line);
    calls_.push_back(std::move(line));
}

void LocalAnalyticsSdk::SetUserId(std::string_view userId) {
    Record(fmt::format("user id of {} characters", userId.size()));
}

void LocalAnalyticsSdk::SetAnalyticsCollectionEnabled(bool enabled) {
    Record(fmt::format("collection {}", enabled ? "on" : "off"));
}

void LocalAnalyticsSdk::SetUserProperty(std::string_view name, std::string_view value) {
    Record(fmt::format("user property {}={}", name, value));
}

// Builds one line for the whole list, such as "consent ad_storage=granted ad_user_data=denied"; an
// empty list leaves just "consent".
void LocalAnalyticsSdk::SetConsent(
    const std::vector<std::pair<AnalyticsConsentType, AnalyticsConsentStatus>>& consent) {
    std::string line = "consent";
    for (const auto& [type, status] : consent) {
        line += fmt::format(" {}={}", ConsentTypeNames[static_cast<size_t>(type)],
                            status == AnalyticsConsentStatus::Granted ? "granted" : "denied");
    }
    Record(std::move(line));
}

void LocalAnalyticsSdk::LogEvent(std::string_view name, const AnalyticsSdkParameters& parameters) {
    std::string line = fmt::format("event {}", name);
    // By its pair, not a binding: the static analyser takes a binding captured by a lambda for unset.
    for (const auto& parameter : parameters) {
        const std::string& key = parameter.first;
        line += std::visit(
            [&key](const auto& v) {
                // Text is quoted and numbers are not, so level="5" and level=5 can be told apart
                // in the kept lines.
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
                    return fmt::format(" {}=\"{}\"", key, v);
                } else {
                    return fmt::format(" {}={}", key, v);
                }
            },
            parameter.second);
    }
    Record(std::move(line));
}

}  // namespace px::analytics
