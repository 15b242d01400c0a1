#pragma once

#include <string>
#include <string_view>

#include "sdk/analytics/analytics_service.h"

namespace px::attribution {

// The attribution SDK's settings, from the content.
struct AttributionSdkConfig {
    std::string sdkKey;

    bool operator==(const AttributionSdkConfig&) const = default;
};

// One ad impression's revenue.
struct AttributionAdData {
    std::string adPlatform;
    std::string currency;
    double revenue = 0;
    std::string adUnitId;
};

// The attribution SDK: it reports installs, sessions, events and ad revenue to the attribution service. Main thread
// only; no call waits for an answer.
class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;

    virtual void LimitDataSharing(bool limit) = 0;
    // Takes the SDK's settings; before Initialize.
    virtual void Configure(const AttributionSdkConfig& config) = 0;
    virtual void SetCustomUserId(std::string_view userId) = 0;
    // Throws when the SDK cannot start.
    virtual void Initialize() = 0;
    virtual void Event(std::string_view name) = 0;
    virtual void Event(const analytics::AnalyticsAttributes& attributes, std::string_view name) = 0;
    virtual void AdRevenue(const AttributionAdData& data) = 0;
    // The device's advertising id; throws when the device does not give one.
    virtual std::string AdvertisingId() const = 0;
};

}  // namespace px::attribution
