#pragma once

#include <memory>
#include <string>

#include "common/bootstrap/bootstrapper.h"
#include "sdk/ads/mediation_sdk.h"

namespace px::ads {

// The mediation SDK's settings, from the content.
struct MediationSdkConfig {
    std::string sdkKey;

    bool operator==(const MediationSdkConfig&) const = default;
};

// The start-up step that hands the mediation SDK the player's user id (the string bound under userIdKey) and the
// key of the MediationSdkConfig in the container, initializes it and completes once the SDK reports that it is
// initialized, also when it does so within the call. An SDK that throws while it is set up fails the step with
// "Could not initialize the ad mediation SDK: " and its message; a cancelled step ends cancelled.
class BootstrapMediationSdk final : public bootstrap::Bootstrapper {
public:
    BootstrapMediationSdk(std::string userIdKey, std::shared_ptr<IMediationSdk> sdk);

protected:
    tasks::Task<> RunInternal(tasks::CancellationToken cancellationToken) override;

private:
    std::string userIdKey_;
    std::shared_ptr<IMediationSdk> sdk_;
};

}  // namespace px::ads
