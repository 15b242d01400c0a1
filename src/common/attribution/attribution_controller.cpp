/*
 * Passes the user id, events and ad revenue on to the shared sdk_. The test-device flag is read
 * afresh on every call, so switching it affects later calls alone, and what was dropped is not
 * kept for sending later.
 */
#include "common/attribution/attribution_controller.h"

namespace px::attribution {

void AttributionController::SetSingUserId(std::string_view userId) {
    if (isTestDevice_) return;
    sdk_->SetCustomUserId(userId);
}

void AttributionController::SendLoginEvent(bool isSuccess) {
    if (isTestDevice_) return;
    // A failed login is sent too, under the same event name with the attribute false.
    sdk_->Event({{std::string(SuccessAttributeName), isSuccess}}, LoginEventName);
}

void AttributionController::SendRateAppEvent(bool isSuccess) {
    if (isTestDevice_) return;
    sdk_->Event({{std::string(SuccessAttributeName), isSuccess}}, RateAppEventName);
}

void AttributionController::SendGenericEvent(std::string_view eventName,
                                             const analytics::AnalyticsAttributes* attributes) {
    if (isTestDevice_) return;
    // A non-null but empty attribute set still takes the first branch.
    if (attributes) {
        sdk_->Event(*attributes, eventName);
    } else {
        sdk_->Event(eventName);
    }
}

void AttributionController::SendAdRevenueEvent(std::string_view adNetwork, std::string_view currency, double revenue,
                                               std::string_view adUnitId) {
    if (isTestDevice_) return;
    sdk_->AdRevenue({.adPlatform = std::string(adNetwork),
                     .currency = std::string(currency),
                     .revenue = revenue,
                     .adUnitId = std::string(adUnitId)});
}

}  // namespace px::attribution
