/*
 * Keeps the device's come-back notifications in step with sessions and with the player's settings.
 * Initialize brings the device to a known state, schedules what is allowed and subscribes to
 * changes, which then go through the public schedule, update and cancel methods. Those methods
 * share scheduledNotifications_, keyed by the address of the configuration, so a caller must pass
 * the same object each time and keep it alive while it is scheduled.
 */
#include "common/notifications/local_notifications_controller.h"

#include <stdexcept>
#include <utility>

#include "core/log/log.h"

namespace px::notifications {

LocalNotificationsController::LocalNotificationsController(
    LocalNotificationsConfig config, std::shared_ptr<ILocalNotificationService> service,
    std::shared_ptr<const time_provider::ITimeProvider> time,
    std::shared_ptr<const session_management::ISessionProvider> sessions,
    std::shared_ptr<INotificationSettingsController> settings)
    : config_(std::move(config)),
      service_(std::move(service)),
      time_(std::move(time)),
      sessions_(std::move(sessions)),
      settings_(std::move(settings)) {}

// Moves the local time and keeps the offset: 10:00 +02:00 with 3600 seconds gives 11:00 +02:00.
DateTimeOffset LocalNotificationsController::InFromNow(int32_t seconds) const {
    const DateTimeOffset now = time_->GetNowUtc();
    return DateTimeOffset(now.Local() + TimeSpan::FromSeconds(seconds), now.Offset());
}

void LocalNotificationsController::Initialize() {
    for (const ChannelConfig& channel : config_.channels)
        service_->RegisterChannel(channel.id, channel.name, channel.description);
    // The map starts empty, but the device may still hold notifications from an earlier run.
    // Clearing them makes the two agree, also for ids that have since been switched off.
    service_->CancelAllScheduledNotifications();
    for (const ComeBackNotificationConfig& comeBack : config_.comeBackNotifications) {
        // This points at the element inside config_, whose address is the map key; a copy would
        // never match its entry.
        const NotificationConfig* config = &comeBack;
        const rx::ReadOnlyProperty<bool>& allowed = settings_->IsNotificationAllowed(comeBack.id);
        if (allowed.Value()) ScheduleNotification(comeBack, InFromNow(comeBack.scheduleTimeInSeconds));
        // Uses the Try form because nothing may be scheduled: an id switched off, on and off again
        // within one session has no entry the second time, and CancelNotification would throw.
        subscriptions_ += allowed.Subscribe([this, config](bool isAllowed) {
            if (!isAllowed) TryCancelNotification(*config);
        });
        // The check comes first because UpdateNotification throws for an id that is not allowed.
        subscriptions_ += sessions_->SessionCount().Subscribe([this, &comeBack, &allowed](int32_t) {
            if (allowed.Value()) UpdateNotification(comeBack, InFromNow(comeBack.scheduleTimeInSeconds));
        });
    }
    // Runs last, so the clearing above cannot remove notifications a game schedules here.
    // Subscriptions added to the bag end with Dispose.
    InitializeInternal(subscriptions_);
}

void LocalNotificationsController::Dispose() {
    subscriptions_.Clear();
}

void LocalNotificationsController::ScheduleNotification(const NotificationConfig& config, DateTimeOffset time) {
    if (scheduledNotifications_.contains(&config))
        throw std::logic_error("Notification " + config.id + " is already scheduled.");
    if (!settings_->IsNotificationAllowed(config.id).Value())
        throw std::logic_error("Notification " + config.id + " is not allowed.");
    log::Info("Scheduling notification {} at {}.", config.id, time.UtcDateTime().ToIso8601());
    scheduledNotifications_.emplace(&config, time);
    // The service takes a delay, so the moment is converted back by UTC ticks, whatever its
    // offset: 12:00 +02:00 asked for at 09:30 UTC gives 30 minutes.
    service_->ScheduleNotificationIn(config.numericId, config.channel, config.title, config.body,
                                     TimeSpan(time.UtcTicks() - time_->GetNowUtc().UtcTicks()));
}

void LocalNotificationsController::UpdateNotification(const NotificationConfig& config, DateTimeOffset time) {
    // Checked before cancelling, so a refused update leaves the present schedule as it was.
    if (!settings_->IsNotificationAllowed(config.id).Value())
        throw std::logic_error("Notification " + config.id + " is not allowed.");
    // Removes the entry that ScheduleNotification would otherwise reject as already scheduled.
    TryCancelNotification(config);
    ScheduleNotification(config, time);
}

bool LocalNotificationsController::TryCancelNotification(const NotificationConfig& config) {
    if (!scheduledNotifications_.contains(&config)) return false;
    CancelNotification(config);
    return true;
}

// Does not ask whether the id is allowed, since it is also called just after an id has been
// switched off.
void LocalNotificationsController::CancelNotification(const NotificationConfig& config) {
    if (!scheduledNotifications_.contains(&config))
        throw std::logic_error("Notification " + config.id + " is not scheduled.");
    log::Info("Cancelling notification {}.", config.id);
    scheduledNotifications_.erase(&config);
    service_->CancelScheduledNotification(config.numericId);
}

}  // namespace px::notifications
