/*
 * Loads the saved notification settings and builds two chains on them. The first holds the
 * player's settings and connects them to the save file; the second schedules local notifications
 * through the device platform and takes those same settings. The settings controller therefore has
 * to exist before the rest. The cloud content, the serializer, the sign-in service, the session
 * provider and the time provider must be bound before this runs.
 */
#include <memory>
#include <string>

#include "common/cloud/sign_in_service.h"
#include "common/notifications/local_notification_service.h"
#include "common/notifications/local_notifications_controller.h"
#include "common/notifications/notification_settings_controller.h"
#include "common/notifications/notification_settings_save_data_controller.h"
#include "common/notifications/notification_settings_save_file.h"
#include "common/saving/binary_path_serializer.h"
#include "common/session_management/session_provider.h"
#include "common/time_provider/time_provider.h"
#include "game/bootstrapping/game_content_cloud.h"
#include "game/bootstrapping/install_cloud_features.h"
#include "sdk/cloud/cloud_functions.h"
#include "sdk/cloud/device_notifications.h"
#include "sdk/cloud/documents.h"

namespace px::game {

void InstallNotifications(dependency_injection::BootstrappingContainer& container, const std::string& dataFolder) {
    using namespace notifications;
    const auto content = container.Get<CloudContent>();
    const auto serializer = container.Get<saving::BinaryPathSerializer>();
    // The slash is added here, so dataFolder is expected without one at its end: "data" gives
    // "data/" followed by the file name.
    const std::string path = dataFolder + "/" + NotificationSettingsSaveFile::FileName;
    const auto saveData = NotificationSettingsSaveFile::Load(*serializer, path);

    // The permission flag and the disallowed notifications come from the save, while the cloud
    // notification ids come from the content. The user id is passed as an observable and not as a
    // single value, so a later sign-in can still reach the controller.
    const auto settings =
        container.Bind<INotificationSettingsController>(std::make_shared<NotificationSettingsController>(
            NotificationSettingsController::Settings{
                .hasRequestedSystemPermission = saveData->hasRequestedSystemPermission,
                .disallowedNotifications = saveData->disallowedNotifications,
                .cloudNotificationIds = content->cloudNotificationIds},
            container.Get<cloud::INotificationPermission>(), container.Get<cloud::IMessaging>(),
            container.Get<cloud::IDocumentStore>(), container.Get<sign_in::ISignInService>()->UserId().AsObservable()));
    // This controller and the save file below share the saveData object that was loaded above;
    // giving either one a separate copy would cut the settings off from what the file holds.
    const auto controller = container.Bind<NotificationSettingsSaveDataController>(
        std::make_shared<NotificationSettingsSaveDataController>(saveData, settings));
    container.Bind<NotificationSettingsSaveFile>(
        std::make_shared<NotificationSettingsSaveFile>(serializer, path, saveData, *controller));

    const auto time = container.Get<time_provider::ITimeProvider>();
    const auto service = container.Bind<ILocalNotificationService>(
        std::make_shared<DeviceLocalNotificationService>(container.Get<cloud::ILocalNotificationPlatform>(), time));
    container.Bind<LocalNotificationsController>(std::make_shared<LocalNotificationsController>(
        content->localNotifications, service, time, container.Get<session_management::ISessionProvider>(), settings));
}

}  // namespace px::game
