/*
 * Passes each paid revenue from the rewarded-ad provider straight to the attribution controller,
 * with currency and amount unchanged.
 */
#include "common/attribution/attribution_ads_analytics_listener.h"

namespace px::attribution {

void AttributionAdsAnalyticsListener::Initialize() {
    disposables_ += rewardedAdProvider_->OnRevenuePaid().Subscribe([this](const ads::RevenuePaidData& paid) {
        controller_->SendAdRevenueEvent(paid.AdNetwork(), paid.Currency(), paid.Revenue(), paid.AdUnitId());
    });
}

}  // namespace px::attribution
