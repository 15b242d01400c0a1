#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace px::notifications {

struct NotificationConfig {
    // The id the notification settings switch.
    std::string id;
    // The id on the device.
    int32_t numericId = 0;
    std::string channel;
    std::string title;
    std::string body;
};

// Reminds a player who has not played for `scheduleTimeInSeconds` since a session began.
struct ComeBackNotificationConfig : NotificationConfig {
    int32_t scheduleTimeInSeconds = 0;
};

struct ChannelConfig {
    std::string id;
    std::string name;
    std::string description;
};

struct LocalNotificationsConfig {
    std::vector<ComeBackNotificationConfig> comeBackNotifications;
    // Registered in order.
    std::vector<ChannelConfig> channels;
};

}  // namespace px::notifications
