/*
 * Answers the attribution interface locally by turning calls into short lines, which go through
 * one recorder to the log and to a list in memory. The settings given at construction decide
 * whether starting and reading the advertising id succeed.
 */
#include "sdk/attribution/local_attribution_sdk.h"

#include <stdexcept>

#include <fmt/format.h>

#include "core/log/log.h"
#include "sdk/analytics/log_analytics_service.h"

namespace px::attribution {

void LocalAttributionSdk::Record(std::string line) {
    // Logging comes first because the move on the next line gives the text away.
    log::Info("Attribution stand-in: {}", line);
    calls_.push_back(std::move(line));
}

void LocalAttributionSdk::LimitDataSharing(bool limit) {
    Record(fmt::format("limit data sharing {}", limit));
}

void LocalAttributionSdk::Configure(const AttributionSdkConfig& config) {
    Record(fmt::format("configure with a key of {} characters", config.sdkKey.size()));
}

void LocalAttributionSdk::SetCustomUserId(std::string_view userId) {
    Record(fmt::format("user id of {} characters", userId.size()));
}

void LocalAttributionSdk::Initialize() {
    // The throw comes before the recording, so a failed start leaves no line among the calls.
    if (settings_.failInitialization) throw std::runtime_error("the attribution SDK stand-in was told to fail");
    Record("initialize");
}

void LocalAttributionSdk::Event(std::string_view name) {
    Record(fmt::format("event {}", name));
}

void LocalAttributionSdk::Event(const analytics::AnalyticsAttributes& attributes, std::string_view name) {
    // An empty attribute list gives the same line as the overload without attributes, for example
    // "event win".
    Record(fmt::format("event {}", analytics::DescribeEvent(name, attributes)));
}

void LocalAttributionSdk::AdRevenue(const AttributionAdData& data) {
    Record(fmt::format("ad revenue {} {} from {} ({})", data.revenue, data.currency, data.adPlatform, data.adUnitId));
}

std::string LocalAttributionSdk::AdvertisingId() const {
    // Reading the id is not recorded, whether it succeeds or throws.
    if (settings_.failAdvertisingId) throw std::runtime_error("no advertising id on this device");
    return settings_.advertisingId;
}

}  // namespace px::attribution
