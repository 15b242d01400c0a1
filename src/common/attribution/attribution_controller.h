#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "sdk/analytics/analytics_service.h"
#include "sdk/attribution/attribution_sdk.h"

namespace px::attribution {

// The one way to the attribution SDK: every call of the game passes through here, and none reaches the SDK while
// the device is a test device.
class AttributionController {
public:
    static constexpr std::string_view LoginEventName = "sngLogin";
    static constexpr std::string_view RateAppEventName = "sngRate";
    static constexpr std::string_view SuccessAttributeName = "sngAttrSuccess";

    explicit AttributionController(std::shared_ptr<IAttributionSdk> sdk) : sdk_(std::move(sdk)) {}

    bool IsTestDevice() const { return isTestDevice_; }
    void SetIsTestDevice(bool isTestDevice) { isTestDevice_ = isTestDevice; }
    const std::string& DeviceId() const { return deviceId_; }
    void SetDeviceId(std::string id) { deviceId_ = std::move(id); }

    void SetSingUserId(std::string_view userId);
    void SendLoginEvent(bool isSuccess);
    void SendRateAppEvent(bool isSuccess);
    // Null attributes send the event without any.
    void SendGenericEvent(std::string_view eventName, const analytics::AnalyticsAttributes* attributes);
    void SendAdRevenueEvent(std::string_view adNetwork, std::string_view currency, double revenue,
                            std::string_view adUnitId);

private:
    std::shared_ptr<IAttributionSdk> sdk_;
    bool isTestDevice_ = false;
    std::string deviceId_;
};

}  // namespace px::attribution
