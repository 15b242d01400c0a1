/*
 * Declares the link between the sign-in service and those who need only the user id as a string.
 * The shared property is written from the constructor on, while crash reports and analytics hear
 * of an id only through the subscription that Initialize makes.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/cloud/sign_in_service.h"
#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "core/rx/property.h"
#include "core/rx/subscription.h"
#include "sdk/analytics/analytics_sdk.h"
#include "sdk/crash_reports/crash_reporter.h"

namespace px::sign_in {

// Keeps the given string equal to the signed-in user id, and hands every new id to crash reports and analytics.
class UserIdUpdateService final : public initializables::IInitializable, public dependency_injection::IDisposable {
public:
    UserIdUpdateService(std::shared_ptr<rx::Property<std::string>> userId,
                        std::shared_ptr<ISignInService> signInService,
                        std::shared_ptr<crash_reports::ICrashReporter> crashReporter,
                        std::shared_ptr<analytics::IAnalyticsSdk> analytics);

    void Initialize() override;
    void Dispose() override;

private:
    // Shared with its readers, who see each new id without knowing the sign-in service.
    std::shared_ptr<rx::Property<std::string>> userId_;
    std::shared_ptr<ISignInService> signInService_;
    std::shared_ptr<crash_reports::ICrashReporter> crashReporter_;
    std::shared_ptr<analytics::IAnalyticsSdk> analytics_;
    // Empty before Initialize and after Dispose, which ends the updates by resetting it.
    std::optional<rx::Subscription> userIdSubscription_;
};

}  // namespace px::sign_in
