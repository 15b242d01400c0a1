#include "common/cloud/local_cloud_services.h"

namespace px::cloud_services {

namespace {

// The poll for events the server announces, and its answer while the stand-in announces none.
constexpr const char* ActiveEventsFunction = "getActiveLiveOpsEvents";

nlohmann::json NoEventsAnnounced(cloud::LocalCloud::FunctionContext&, const nlohmann::json&) {
    return {{"activeEvents", nlohmann::json::array()}};
}

}  // namespace

CloudServices MakeLocalCloudServices(const LocalCloudServicesSettings& settings) {
    CloudServices services;
    services.cloud =
        std::make_shared<cloud::LocalCloud>(cloud::LocalCloud::Settings{.databasePath = settings.databasePath,
                                                                        .deviceId = settings.deviceId,
                                                                        .answerDelay = settings.answerDelay,
                                                                        .offline = settings.offline,
                                                                        .failing = settings.failing});
    services.cloud->RegisterFunction(ActiveEventsFunction, NoEventsAnnounced);
    services.games = std::make_shared<cloud::LocalGamesPlatform>(
        cloud::LocalGamesPlatform::Settings{.accountKey = settings.gamesAccountKey});
    services.notificationPermission = std::make_shared<cloud::LocalNotificationPermission>();
    services.localNotifications = std::make_shared<cloud::LocalNotificationPlatform>();
    services.reviewFlow = std::make_shared<cloud::LocalReviewFlow>();
    services.documentReads = std::make_shared<CloudDocumentReads>();
    services.signIn = std::make_shared<sign_in::LocalSignInService>(services.cloud, services.cloud, services.games);
    services.userIdMigration =
        std::make_shared<sign_in::UserIdMigrationService>(services.cloud, services.signIn, settings.preferences);
    services.userId = std::make_shared<rx::Property<std::string>>(std::string());
    services.userIdUpdate = std::make_shared<sign_in::UserIdUpdateService>(services.userId, services.signIn,
                                                                           settings.crashReporter, settings.analytics);
    return services;
}

}  // namespace px::cloud_services
