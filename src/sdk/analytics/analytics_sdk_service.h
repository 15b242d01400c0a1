#pragma once

#include <memory>
#include <set>
#include <string>

#include "sdk/analytics/analytics_sdk.h"
#include "sdk/analytics/analytics_service.h"
#include "sdk/consent/consent_platform.h"

namespace px::analytics {

// The analytics sink of the cloud platform's analytics SDK, with the player's consent read from the consent
// platform. Names pass unchanged. A change stream's first value per event and parameter name is swallowed.
class AnalyticsSdkService final : public IAnalyticsService {
public:
    AnalyticsSdkService(std::shared_ptr<IAnalyticsSdk> sdk, std::shared_ptr<consent::IConsentPlatform> consent)
        : sdk_(std::move(sdk)), consent_(std::move(consent)) {}

    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, std::string_view parameterName, int32_t parameterValue) override;
    void LogEvent(std::string_view name, std::string_view parameterName, int64_t parameterValue) override;
    void LogEvent(std::string_view name, std::string_view parameterName, double parameterValue) override;
    void LogEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue) override;
    // Texts stay texts, integers become 64-bit integers, floats doubles, and anything else (a bool) its text.
    void LogEvent(std::string_view name, const AnalyticsAttributes& attributes) override;
    rx::Subscription LogChangeEvents(std::string_view name, std::string_view parameterName,
                                     rx::Observable<int32_t> values) override;
    // The user id, collection on, and the ad-personalisation property and the four consent types as the consent
    // platform allows.
    void SetEnabled(std::string_view userId) override;
    // The event "ad_impression"; an additional parameter named like one of the four fixed ones is
    // std::invalid_argument.
    void LogAdRevenuePaid(std::string_view adNetwork, std::string_view adUnitId, std::string_view currency,
                          double revenue, const AnalyticsAttributes* additionalParameters) override;
    // The event "Rate_App" with "isSucess" "True" or "False".
    void LogRateAppEvent(bool isSuccess) override;

private:
    std::shared_ptr<IAnalyticsSdk> sdk_;
    std::shared_ptr<consent::IConsentPlatform> consent_;
    std::shared_ptr<std::set<std::string, std::less<>>> changeListenerInitializations_ =
        std::make_shared<std::set<std::string, std::less<>>>();
};

}  // namespace px::analytics
