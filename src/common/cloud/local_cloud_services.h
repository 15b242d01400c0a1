#pragma once

#include <memory>
#include <string>

#include "common/cloud/cloud_document_reads.h"
#include "common/cloud/local_sign_in_service.h"
#include "common/cloud/user_id_migration_service.h"
#include "common/cloud/user_id_update_service.h"
#include "core/rx/property.h"
#include "core/time/time_span.h"
#include "engine/preferences/preferences.h"
#include "sdk/analytics/analytics_sdk.h"
#include "sdk/cloud/device_notifications.h"
#include "sdk/cloud/games_platform.h"
#include "sdk/cloud/local_cloud.h"
#include "sdk/cloud/review_flow.h"
#include "sdk/crash_reports/crash_reporter.h"

namespace px::cloud_services {

struct LocalCloudServicesSettings {
    // The stand-in's one file; data folders that name the same file are devices of one cloud.
    std::string databasePath;
    // This data folder's device; its session survives a restart.
    std::string deviceId;
    // How the stand-in answers at first; the cloud's own setters change it later.
    TimeSpan answerDelay;
    bool offline = false;
    bool failing = false;
    // The player's account at the stand-in games service.
    std::string gamesAccountKey = "local-player";
    std::shared_ptr<Preferences> preferences;
    std::shared_ptr<crash_reports::ICrashReporter> crashReporter;
    std::shared_ptr<analytics::IAnalyticsSdk> analytics;
};

// The account and cloud services over the local stand-ins, built in the order they depend on each other. Nothing is
// initialized: whoever binds them runs their initialization passes.
struct CloudServices {
    std::shared_ptr<cloud::LocalCloud> cloud;
    std::shared_ptr<cloud::LocalGamesPlatform> games;
    std::shared_ptr<cloud::LocalNotificationPermission> notificationPermission;
    std::shared_ptr<cloud::LocalNotificationPlatform> localNotifications;
    std::shared_ptr<cloud::LocalReviewFlow> reviewFlow;
    std::shared_ptr<CloudDocumentReads> documentReads;
    std::shared_ptr<sign_in::LocalSignInService> signIn;
    std::shared_ptr<sign_in::UserIdMigrationService> userIdMigration;
    // The signed-in user id, for the services that key their documents by it.
    std::shared_ptr<rx::Property<std::string>> userId;
    std::shared_ptr<sign_in::UserIdUpdateService> userIdUpdate;
};

// The cloud answers the events poll ("getActiveLiveOpsEvents") with no event announced.
CloudServices MakeLocalCloudServices(const LocalCloudServicesSettings& settings);

}  // namespace px::cloud_services
