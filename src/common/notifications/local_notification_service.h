#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/dependency_injection/disposable.h"
#include "common/time_provider/time_provider.h"
#include "core/rx/subscription.h"
#include "core/time/time_span.h"
#include "sdk/cloud/device_notifications.h"

namespace px::notifications {

// Schedules and cancels the device's own notifications by numeric id.
class ILocalNotificationService {
public:
    virtual ~ILocalNotificationService() = default;
    virtual void RegisterChannel(std::string_view id, std::string_view name, std::string_view description) = 0;
    virtual void ScheduleNotificationIn(int32_t id, std::string_view channelId, std::string_view title,
                                        std::string_view text, TimeSpan timeUntilFire) = 0;
    virtual void CancelScheduledNotification(int32_t id) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
};

// Over the device's notifications. A notification that fires while the game runs is taken off the device's list
// at once. A scheduled id is replaced in place, a delivered one is cancelled first; nothing is scheduled for an id
// whose state the device cannot tell.
class DeviceLocalNotificationService final : public ILocalNotificationService,
                                             public dependency_injection::IDisposable {
public:
    static constexpr std::string_view SmallIcon = "small_icon";
    static constexpr std::string_view LargeIcon = "large_icon";

    DeviceLocalNotificationService(std::shared_ptr<cloud::ILocalNotificationPlatform> platform,
                                   std::shared_ptr<const time_provider::ITimeProvider> time);

    void RegisterChannel(std::string_view id, std::string_view name, std::string_view description) override;
    void ScheduleNotificationIn(int32_t id, std::string_view channelId, std::string_view title, std::string_view text,
                                TimeSpan timeUntilFire) override;
    void CancelScheduledNotification(int32_t id) override;
    void CancelAllScheduledNotifications() override;
    void Dispose() override;

private:
    std::shared_ptr<cloud::ILocalNotificationPlatform> platform_;
    std::shared_ptr<const time_provider::ITimeProvider> time_;
    rx::Subscription received_;
};

// For a device without local notifications: does nothing.
class LocalNotificationServiceStub final : public ILocalNotificationService {
public:
    void RegisterChannel(std::string_view, std::string_view, std::string_view) override {}
    void ScheduleNotificationIn(int32_t, std::string_view, std::string_view, std::string_view, TimeSpan) override {}
    void CancelScheduledNotification(int32_t) override {}
    void CancelAllScheduledNotifications() override {}
};

}  // namespace px::notifications
