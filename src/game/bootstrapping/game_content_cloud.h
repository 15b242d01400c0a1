#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "common/cloud/server_config.h"
#include "common/notifications/local_notifications_config.h"
#include "common/sheets/table.h"

namespace px::game {

// The sheet files of the account and cloud services, under the content folder.
struct CloudContentFiles {
    static constexpr std::string_view Notifications = "sheets/notifications.csv";
    static constexpr std::string_view NotificationChannels = "sheets/notification_channels.csv";
    static constexpr std::string_view Cloud = "sheets/cloud.csv";
};

// What the cloud features read; the normal start-up binds it and uses none of it.
struct CloudContent {
    // The come-back notifications (the rows of notifications.csv with a delay above 0 that do not come from the
    // server) and every channel.
    notifications::LocalNotificationsConfig localNotifications;
    // The ids of the notifications the server sends: the rows whose "FromServer" is true.
    std::set<std::string, std::less<>> cloudNotificationIds;
    // Every notification id, in sheet order: the switches of the notification settings.
    std::vector<notifications::NotificationConfig> notifications;
    // After "later", the rating prompt waits this long before it may show again.
    int32_t rateAppSkipCooldownSeconds = 0;
    // The items mirrored from the player's server inventory; none by default.
    std::set<std::string, std::less<>> serverItemIds;

    bool operator==(const CloudContent&) const;
};

// Throws sheets::SheetError naming file, row and column for a sheet that does not read.
CloudContent ReadCloudContent(const std::function<const sheets::Table&(std::string_view file)>& read);

// Under an empty Id.
template <class AssetList>
void AddCloudAssets(const CloudContent& content, AssetList& assets) {
    assets.template Add<CloudContent>({}, content);
    // Beside the cloud's content, at its defaults: the content sets no development switch.
    assets.template Add<cloud_services::ServerConfig>({}, cloud_services::ServerConfig{});
}

}  // namespace px::game
