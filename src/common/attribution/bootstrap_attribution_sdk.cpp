/*
 * Holds the start-up coroutines of the attribution and social SDKs. In the first the order
 * matters: the SDK is configured before the controller is bound over it, the user id goes in
 * before Initialize, and the ads listener comes last because it takes the controller.
 */
#include "common/attribution/bootstrap_attribution_sdk.h"

#include <exception>

#include "common/attribution/attribution_ads_analytics_listener.h"
#include "common/attribution/attribution_controller.h"
#include "core/log/log.h"

namespace px::attribution {

namespace {

// The device's advertising id, or empty when it gives none.
std::string ReadAdvertisingId(const IAttributionSdk& sdk) {
    try {
        return sdk.AdvertisingId();
    } catch (const std::exception& error) {
        log::Warning("Attribution SDK: Failed to get Android Advertiser ID: {}", error.what());
        return {};
    }
}

}  // namespace

tasks::Task<> BootstrapAttributionSdk::RunInternal(tasks::CancellationToken cancellationToken) {
    sdk_->LimitDataSharing(false);
    sdk_->Configure(*Get<AttributionSdkConfig>());
    // The one point where cancellation is looked at; past it the step runs to its end.
    if (cancellationToken.IsCancelled()) co_return;
    const auto controller = Bind<AttributionController>(std::make_shared<AttributionController>(sdk_));
    controller->SetSingUserId(Get<std::string>(bootstrap::BindingKey(userIdKey_)));
    sdk_->Initialize();
    if (std::string id = ReadAdvertisingId(*sdk_); !id.empty()) controller->SetDeviceId(std::move(id));
    Bind<AttributionAdsAnalyticsListener>(
        std::make_shared<AttributionAdsAnalyticsListener>(Get<ads::IRewardedAdProvider>(), controller));
}

tasks::Task<> BootstrapSocialSdk::RunInternal(tasks::CancellationToken) {
    auto initialized = std::make_shared<tasks::CompletionSource<>>();
    const auto onInit = [sdk = sdk_, initialized] {
        if (sdk->IsInitialized()) {
            sdk->ActivateApp();
        } else {
            log::Error("Failed to Initialize the social SDK");
        }
        // Set after a failure as well, or the co_await below would never resume.
        initialized->TrySetResult();
    };
    // With the SDK already up, the callback runs here and the result is set before it is awaited.
    if (sdk_->IsInitialized()) {
        onInit();
    } else {
        sdk_->Init(onInit);
    }
    co_await initialized->GetTask();
}

}  // namespace px::attribution
