/*
 * Builds one bundle of local cloud services from the project settings and binds its parts in the
 * container under the interfaces that consumers ask for. InstallLiveOperations looks for the cloud
 * functions contract, so this step has to run first if the server handler is to be chosen there.
 */
#include <memory>

#include "common/cloud/local_cloud_services.h"
#include "game/bootstrapping/bootstrap_project.h"
#include "sdk/analytics/analytics_sdk.h"

namespace px::game {

void BootstrapProjectInternal::InstallCloudServices() {
    const auto services = cloud_services::MakeLocalCloudServices({
        .databasePath = settings_.cloudDatabasePath,
        .deviceId = settings_.cloudDeviceId,
        .answerDelay = settings_.cloudAnswerDelay,
        .offline = settings_.cloudOffline,
        .failing = settings_.cloudFailing,
        .preferences = settings_.preferences,
        .crashReporter = CrashReporter(),
        .analytics = std::make_shared<analytics::LocalAnalyticsSdk>(),
    });
    // One object answers for authentication, documents, functions and messaging, so state that it
    // changes through one contract is the state behind the other three.
    Bind<cloud::IAuthentication>(services.cloud);
    Bind<cloud::IDocumentStore>(services.cloud);
    Bind<cloud::ICloudFunctions>(services.cloud);
    Bind<cloud::IMessaging>(services.cloud);
    Bind<cloud::IGamesPlatform>(services.games);
    Bind<cloud::INotificationPermission>(services.notificationPermission);
    Bind<cloud::ILocalNotificationPlatform>(services.localNotifications);
    Bind<cloud::IReviewFlow>(services.reviewFlow);
    Bind<cloud_services::CloudDocumentReads>(services.documentReads);
    Bind<sign_in::ISignInService>(services.signIn);
    Bind<sign_in::UserIdMigrationService>(services.userIdMigration);
    Bind<sign_in::UserIdUpdateService>(services.userIdUpdate);
}

}  // namespace px::game
