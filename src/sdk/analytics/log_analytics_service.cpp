#include "sdk/analytics/log_analytics_service.h"

#include <fmt/format.h>

#include "core/log/log.h"

namespace px::analytics {

namespace {

std::string ValueText(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::string>) {
                return fmt::format("\"{}\"", v);
            } else {
                return fmt::format("{}", v);
            }
        },
        value);
}

void Write(std::string_view name, const AnalyticsAttributes& attributes) {
    log::Info("Analytics: {}", DescribeEvent(name, attributes));
}

}  // namespace

std::string DescribeEvent(std::string_view name, const AnalyticsAttributes& attributes) {
    std::string text(name);
    if (attributes.empty()) return text;
    text += " {";
    for (size_t i = 0; i < attributes.size(); ++i) {
        if (i > 0) text += ", ";
        text += attributes[i].first;
        text += '=';
        text += ValueText(attributes[i].second);
    }
    text += '}';
    return text;
}

void LogAnalyticsService::LogEvent(std::string_view name) {
    Write(name, {});
}

void LogAnalyticsService::LogEvent(std::string_view name, std::string_view parameterName, int32_t parameterValue) {
    Write(name, {{std::string(parameterName), parameterValue}});
}

void LogAnalyticsService::LogEvent(std::string_view name, std::string_view parameterName, int64_t parameterValue) {
    Write(name, {{std::string(parameterName), parameterValue}});
}

void LogAnalyticsService::LogEvent(std::string_view name, std::string_view parameterName, double parameterValue) {
    Write(name, {{std::string(parameterName), parameterValue}});
}

void LogAnalyticsService::LogEvent(std::string_view name, std::string_view parameterName,
                                   std::string_view parameterValue) {
    Write(name, {{std::string(parameterName), std::string(parameterValue)}});
}

void LogAnalyticsService::LogEvent(std::string_view name, const AnalyticsAttributes& attributes) {
    Write(name, attributes);
}

rx::Subscription LogAnalyticsService::LogChangeEvents(std::string_view name, std::string_view parameterName,
                                                      rx::Observable<int32_t> values) {
    return values.Subscribe([name = std::string(name), parameterName = std::string(parameterName)](int32_t value) {
        Write(name, {{parameterName, value}});
    });
}

void LogAnalyticsService::SetEnabled(std::string_view userId) {
    log::Info("Analytics: enabled for user {}", userId);
}

void LogAnalyticsService::LogAdRevenuePaid(std::string_view adNetwork, std::string_view adUnitId,
                                           std::string_view currency, double revenue,
                                           const AnalyticsAttributes* additionalParameters) {
    log::Info("Analytics: ad revenue {} {} from {} ({}){}", revenue, currency, adNetwork, adUnitId,
              additionalParameters ? " " + DescribeEvent("", *additionalParameters) : std::string());
}

void LogAnalyticsService::LogRateAppEvent(bool isSuccess) {
    log::Info("Analytics: rate app {}", isSuccess ? "succeeded" : "failed");
}

}  // namespace px::analytics
