/*
 * Formats analytics calls as text and hands them to the log at info level. The overloads with one
 * parameter share one line writer, those with attributes share one list writer, and both get their
 * values from the same text conversion, so a value reads the same in either form. The event
 * description at namespace level is separate from these lines and has its own format, with quoted
 * texts.
 */
#include "sdk/analytics/log_analytics_service.h"

#include <fmt/format.h>

#include "core/log/log.h"

namespace px::analytics {

namespace {

constexpr std::string_view Prefix = "LogAnalyticsEvent: ";

// "{key}: {value}, " for each entry.
std::string EntriesText(const AnalyticsAttributes& attributes) {
    std::string text;
    // The separator follows every entry, the last one too: level 3 and a true flag named won give
    // "level: 3, won: True, ". An empty list gives an empty text.
    for (const auto& [key, value] : attributes) text += fmt::format("{}: {}, ", key, ValueText(value));
    return text;
}

void WriteOne(std::string_view name, std::string_view parameterName, const AnalyticsValue& value) {
    log::Info("{}{}, {}: {}", Prefix, name, parameterName, ValueText(value));
}

}  // namespace

std::string ValueText(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            // The bool needs its own branch because fmt would write it in lower case. The type is
            // decayed first, as the visitor receives a const reference, which would never compare
            // equal to bool.
            if constexpr (std::is_same_v<V, bool>) {
                return v ? "True" : "False";
            } else {
                return fmt::format("{}", v);
            }
        },
        value);
}

std::string DescribeEvent(std::string_view name, const AnalyticsAttributes& attributes) {
    std::string text(name);
    // Without attributes the braces are left out too, so the result is the bare name.
    if (attributes.empty()) return text;
    text += " {";
    for (size_t i = 0; i < attributes.size(); ++i) {
        if (i > 0) text += ", ";
        text += attributes[i].first;
        text += '=';
        const AnalyticsValue& value = attributes[i].second;
        // Quotes keep the text "3" apart from the number 3: an event win with level 3 and mode
        // hard becomes win {level=3, mode="hard"}. Quotes inside a text are not escaped.
        text += std::holds_alternative<std::string>(value) ? fmt::format("\"{}\"", std::get<std::string>(value))
                                                           : ValueText(value);
    }
    text += '}';
    return text;
}

void LogAnalyticsService::LogEvent(std::string_view name) {
    log::Info("{}{}", Prefix, name);
}

void LogAnalyticsService::LogEvent(std::string_view name, std::string_view parameterName, int32_t parameterValue) {
    WriteOne(name, parameterName, parameterValue);
}

void LogAnalyticsService::LogEvent(std::string_view name, std::string_view parameterName, int64_t parameterValue) {
    WriteOne(name, parameterName, parameterValue);
}

void LogAnalyticsService::LogEvent(std::string_view name, std::string_view parameterName, double parameterValue) {
    WriteOne(name, parameterName, parameterValue);
}

void LogAnalyticsService::LogEvent(std::string_view name, std::string_view parameterName,
                                   std::string_view parameterValue) {
    // The explicit string is needed because a view does not convert to the variant by itself.
    WriteOne(name, parameterName, std::string(parameterValue));
}

void LogAnalyticsService::LogEvent(std::string_view name, const AnalyticsAttributes& attributes) {
    log::Info("{}{}, attributes:[{}]", Prefix, name, EntriesText(attributes));
}

rx::Subscription LogAnalyticsService::LogChangeEvents(std::string_view name, std::string_view parameterName,
                                                      rx::Observable<int32_t> values) {
    // Both names are copied, as the views may be gone when a value arrives. The service itself is
    // not captured, so the handler does not depend on its lifetime.
    return values.Subscribe([name = std::string(name), parameterName = std::string(parameterName)](int32_t value) {
        WriteOne(name, parameterName, value);
    });
}

// There is no on or off state here: lines are written whether or not this was called.
void LogAnalyticsService::SetEnabled(std::string_view) {}

void LogAnalyticsService::LogAdRevenuePaid(std::string_view adNetwork, std::string_view adUnitId,
                                           std::string_view currency, double revenue,
                                           const AnalyticsAttributes* additionalParameters) {
    std::string line = fmt::format("{}Ad_Revenue_Paid, adNetwork: {}, adUnitId: {}, currency: {}, revenue: {}", Prefix,
                                   adNetwork, adUnitId, currency, revenue);
    // Null leaves this part out altogether, while an empty list still writes ",
    // additionalParameters:[]".
    if (additionalParameters) line += fmt::format(", additionalParameters:[{}]", EntriesText(*additionalParameters));
    // The finished line is passed as an argument, not as the format, so braces inside an id are
    // not taken for placeholders.
    log::Info("{}", line);
}

void LogAnalyticsService::LogRateAppEvent(bool isSuccess) {
    log::Info("{}Rate_App, isSuccess: {}", Prefix, isSuccess ? "True" : "False");
}

}  // namespace px::analytics
