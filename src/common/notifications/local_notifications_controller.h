#pragma once

#include <map>
#include <memory>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/notifications/local_notification_service.h"
#include "common/notifications/local_notifications_config.h"
#include "common/notifications/notification_settings_controller.h"
#include "common/session_management/session_provider.h"
#include "common/time_provider/time_provider.h"
#include "core/rx/subscription.h"
#include "core/time/date_time.h"

namespace px::notifications {

// Schedules each come-back notification its delay after the session began, pushes it back at every new session, and
// cancels it while its id is switched off (switching it on again schedules it at the next session). A game adds
// notifications of its own in InitializeInternal.
class LocalNotificationsController : public initializables::IInitializable, public dependency_injection::IDisposable {
public:
    LocalNotificationsController(LocalNotificationsConfig config, std::shared_ptr<ILocalNotificationService> service,
                                 std::shared_ptr<const time_provider::ITimeProvider> time,
                                 std::shared_ptr<const session_management::ISessionProvider> sessions,
                                 std::shared_ptr<INotificationSettingsController> settings);

    void Initialize() override;
    // Scheduled notifications stay on the device.
    void Dispose() override;

    // The errors are std::logic_error: "Notification <id> is already scheduled." or "... is not allowed.".
    void ScheduleNotification(const NotificationConfig& config, DateTimeOffset time);
    // Throws std::logic_error "Notification <id> is not allowed."; otherwise cancels it if scheduled and schedules it.
    void UpdateNotification(const NotificationConfig& config, DateTimeOffset time);
    bool TryCancelNotification(const NotificationConfig& config);
    // Throws std::logic_error "Notification <id> is not scheduled.".
    void CancelNotification(const NotificationConfig& config);

    const LocalNotificationsConfig& Config() const { return config_; }

protected:
    virtual void InitializeInternal(rx::SubscriptionBag& subscriptions) { (void)subscriptions; }
    DateTimeOffset InFromNow(int32_t seconds) const;

private:
    LocalNotificationsConfig config_;
    std::shared_ptr<ILocalNotificationService> service_;
    std::shared_ptr<const time_provider::ITimeProvider> time_;
    std::shared_ptr<const session_management::ISessionProvider> sessions_;
    std::shared_ptr<INotificationSettingsController> settings_;
    rx::SubscriptionBag subscriptions_;
    // By the configuration's identity.
    std::map<const NotificationConfig*, DateTimeOffset> scheduledNotifications_;
};

}  // namespace px::notifications
