/*
 * Passes notification requests on to the device platform, turning a delay into a fire time and
 * looking at the id's current status before scheduling. It also listens for received notifications
 * from construction until Dispose.
 */
#include "common/notifications/local_notification_service.h"

#include <utility>

namespace px::notifications {

DeviceLocalNotificationService::DeviceLocalNotificationService(
    std::shared_ptr<cloud::ILocalNotificationPlatform> platform,
    std::shared_ptr<const time_provider::ITimeProvider> time)
    : platform_(std::move(platform)), time_(std::move(time)) {
    // The handler captures this, so the subscription must not outlive the service.
    received_ = platform_->OnReceived().Subscribe([this](int32_t id) { platform_->Cancel(id); });
}

void DeviceLocalNotificationService::RegisterChannel(std::string_view id, std::string_view name,
                                                     std::string_view description) {
    platform_->RegisterChannel(id, name, description);
}

void DeviceLocalNotificationService::ScheduleNotificationIn(int32_t id, std::string_view channelId,
                                                            std::string_view title, std::string_view text,
                                                            TimeSpan timeUntilFire) {
    // The fire time is local clock time plus the delay: at 09:00 with a delay of two hours it is
    // 11:00. The texts are copied into strings because the views need only last for this call.
    cloud::ScheduledNotification notification{.channelId = std::string(channelId),
                                              .title = std::string(title),
                                              .text = std::string(text),
                                              .fireTime = time_->GetNow().Local() + timeUntilFire,
                                              .smallIcon = std::string(SmallIcon),
                                              .largeIcon = std::string(LargeIcon)};
    // Unknown and Unavailable differ: an Unknown id is still scheduled, while Unavailable drops
    // the request without telling the caller.
    switch (platform_->StatusOf(id)) {
        case cloud::NotificationStatus::Scheduled: platform_->Schedule(id, std::move(notification)); break;
        case cloud::NotificationStatus::Delivered:
            platform_->Cancel(id);
            platform_->Schedule(id, std::move(notification));
            break;
        case cloud::NotificationStatus::Unknown: platform_->Schedule(id, std::move(notification)); break;
        case cloud::NotificationStatus::Unavailable: break;
    }
}

void DeviceLocalNotificationService::CancelScheduledNotification(int32_t id) {
    platform_->Cancel(id);
}

void DeviceLocalNotificationService::CancelAllScheduledNotifications() {
    platform_->CancelAll();
}

void DeviceLocalNotificationService::Dispose() {
    // Ends only the removal of received notifications; scheduling and cancelling do not depend on
    // this subscription.
    received_.Dispose();
}

}  // namespace px::notifications
