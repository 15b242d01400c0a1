/*
 * Passes the signed-in user id on to a shared property, crash reports and analytics. The
 * constructor copies the id once, and Initialize subscribes for the changes until Dispose.
 */
#include "common/cloud/user_id_update_service.h"

#include <utility>

namespace px::sign_in {

UserIdUpdateService::UserIdUpdateService(std::shared_ptr<rx::Property<std::string>> userId,
                                         std::shared_ptr<ISignInService> signInService,
                                         std::shared_ptr<crash_reports::ICrashReporter> crashReporter,
                                         std::shared_ptr<analytics::IAnalyticsSdk> analytics)
    : userId_(std::move(userId)),
      signInService_(std::move(signInService)),
      crashReporter_(std::move(crashReporter)),
      analytics_(std::move(analytics)) {
    // Filled here so that holders of the property have the id before Initialize runs. Both
    // pointers must be set.
    userId_->Set(signInService_->UserId().Value());
}

void UserIdUpdateService::Initialize() {
    userIdSubscription_ = signInService_->UserId().Subscribe([this](const std::string& id) {
        userId_->Set(id);
        // The two SDKs get the id the service holds at this moment, not the parameter.
        const std::string& current = signInService_->UserId().Value();
        crashReporter_->SetUserId(current);
        analytics_->SetUserId(current);
    });
}

void UserIdUpdateService::Dispose() {
    userIdSubscription_.reset();
}

}  // namespace px::sign_in
