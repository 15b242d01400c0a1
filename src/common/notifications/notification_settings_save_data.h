#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "common/saving/record_codec.h"

namespace px::notifications {

// The notification settings, kept in a file of their own, not in the root save record. The permission flag is the
// state last seen; the device is asked again at every start.
struct NotificationSettingsSaveData {
    std::vector<std::string> disallowedNotifications;
    bool hasRequestedSystemPermission = false;
    bool hasSystemPermission = false;

    static constexpr auto Members() {
        return std::tuple{
            saving::Member("DisallowedNotifications", &NotificationSettingsSaveData::disallowedNotifications),
            saving::Member("HasRequestedSystemPermission", &NotificationSettingsSaveData::hasRequestedSystemPermission),
            saving::Member("HasSystemPermission", &NotificationSettingsSaveData::hasSystemPermission)};
    }

    bool operator==(const NotificationSettingsSaveData&) const = default;
};

}  // namespace px::notifications
