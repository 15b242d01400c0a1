#pragma once

#include <memory>
#include <string>

#include "common/notifications/notification_settings_save_data.h"
#include "common/notifications/notification_settings_save_data_controller.h"
#include "common/saving/binary_path_serializer.h"
#include "common/saving/throttled_serializer_to_path.h"
#include "core/rx/subscription.h"

namespace px::notifications {

// The notification settings' own file beside the game's save: read once at start-up, written at the end of every
// frame in which the record changed.
class NotificationSettingsSaveFile {
public:
    static constexpr const char* FileName = "notification-settings.save";

    // The stored record; a fresh one when there is none. A file that cannot be read is logged and also gives a fresh
    // record, which replaces it at the first write.
    static std::shared_ptr<NotificationSettingsSaveData> Load(saving::BinaryPathSerializer& serializer,
                                                              const std::string& path);

    // Writes the controller's record whenever it announces a change. Pending writes are made when this object goes.
    NotificationSettingsSaveFile(std::shared_ptr<saving::BinaryPathSerializer> serializer, std::string path,
                                 std::shared_ptr<NotificationSettingsSaveData> saveData,
                                 const NotificationSettingsSaveDataController& controller);

private:
    saving::ThrottledSerializerToPath<saving::BinaryPathSerializer> writes_;
    std::string path_;
    std::shared_ptr<NotificationSettingsSaveData> saveData_;
    rx::Subscription changes_;
};

}  // namespace px::notifications
