#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/bootstrap/bootstrapper.h"
#include "sdk/attribution/attribution_sdk.h"

namespace px::attribution {

// The start-up step of the attribution SDK, after the ads are installed: it configures the SDK from the bound
// AttributionSdkConfig, hands it the player's user id (the string bound under userIdKey), initializes it, keeps the
// device's advertising id, and binds AttributionController and AttributionAdsAnalyticsListener over the bound
// rewarded-ad provider. A step cancelled before the controller is made binds nothing; any error fails start-up for
// a retry, except a device without an advertising id, which is only a warning.
class BootstrapAttributionSdk final : public bootstrap::Bootstrapper {
public:
    BootstrapAttributionSdk(std::string userIdKey, std::shared_ptr<IAttributionSdk> sdk)
        : userIdKey_(std::move(userIdKey)), sdk_(std::move(sdk)) {}

protected:
    tasks::Task<> RunInternal(tasks::CancellationToken cancellationToken) override;

private:
    std::string userIdKey_;
    std::shared_ptr<IAttributionSdk> sdk_;
};

// The start-up step of the social SDK: it initializes the SDK unless it already is, then reports the app's
// activation. A failed initialization is logged and never fails start-up. The game does not install it.
class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    // Calls `done` once initialization has ended, well or not.
    virtual void Init(std::function<void()> done) = 0;
    virtual void ActivateApp() = 0;
};

class BootstrapSocialSdk final : public bootstrap::Bootstrapper {
public:
    explicit BootstrapSocialSdk(std::shared_ptr<ISocialSdk> sdk) : sdk_(std::move(sdk)) {}

protected:
    tasks::Task<> RunInternal(tasks::CancellationToken cancellationToken) override;

private:
    std::shared_ptr<ISocialSdk> sdk_;
};

}  // namespace px::attribution
