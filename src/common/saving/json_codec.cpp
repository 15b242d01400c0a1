#include "common/saving/json_codec.h"

#include <fmt/format.h>

namespace px::saving {
namespace {

constexpr int16_t MaxJsonOffsetMinutes = 14 * 60;

}  // namespace

Json ParseJson(std::string_view text) {
    const Json::parser_callback_t limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > MaxJsonDepth) throw JsonDecodeError("JSON nested too deeply");
        return true;
    };
    return Json::parse(text, limitDepth);
}

namespace detail {

void FailJson(std::string_view what, const Json& json) {
    // A scalar is shown; a structure only by its kind, so that a hostile file is not copied into the message.
    if (json.is_structured()) throw JsonDecodeError(fmt::format("{}, found an {}", what, json.type_name()));
    std::string shown = json.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (shown.size() > 40) shown = shown.substr(0, 40) + "...";
    throw JsonDecodeError(fmt::format("{}, found {}", what, shown));
}

Json DoubleToJson(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return value;
}

double DoubleFromJson(const Json& json) {
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
        if (text == "Infinity") return std::numeric_limits<double>::infinity();
        if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
    }
    FailJson("expected a number", json);
}

}  // namespace detail

Json JsonCodec<DateTimeOffset>::ToJson(const DateTimeOffset& value) {
    return {{"utcTicks", value.UtcTicks()},
            {"offsetMinutes", static_cast<int32_t>(value.Offset().Ticks() / TimeSpan::TicksPerMinute)}};
}

DateTimeOffset JsonCodec<DateTimeOffset>::FromJson(const Json& json) {
    if (!json.is_object() || !json.contains("utcTicks") || !json.contains("offsetMinutes")) {
        detail::FailJson("expected a timestamp {\"utcTicks\", \"offsetMinutes\"}", json);
    }
    const auto utcTicks = detail::IntegerFromJson<int64_t>(json["utcTicks"]);
    const auto minutes = detail::IntegerFromJson<int32_t>(json["offsetMinutes"]);
    if (utcTicks < 0 || utcTicks > DateTime::MaxTicks) detail::FailJson("timestamp beyond the calendar", json);
    if (minutes < -MaxJsonOffsetMinutes || minutes > MaxJsonOffsetMinutes) {
        detail::FailJson("timestamp offset out of range", json);
    }
    const TimeSpan offset(minutes * TimeSpan::TicksPerMinute);
    return DateTimeOffset(DateTime(utcTicks + offset.Ticks()), offset);
}

}  // namespace px::saving
