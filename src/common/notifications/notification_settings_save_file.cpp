#include "common/notifications/notification_settings_save_file.h"

#include <utility>

#include "core/log/log.h"

namespace px::notifications {

std::shared_ptr<NotificationSettingsSaveData> NotificationSettingsSaveFile::Load(
    saving::BinaryPathSerializer& serializer, const std::string& path) {
    saving::LoadResult<NotificationSettingsSaveData> loaded =
        serializer.DeserializeFrom<NotificationSettingsSaveData>(path);
    if (loaded.status == saving::LoadStatus::Loaded)
        return std::make_shared<NotificationSettingsSaveData>(*loaded.value);
    if (loaded.status != saving::LoadStatus::Missing)
        log::Warning("The notification settings could not be read; they start anew: {}", loaded.message);
    return std::make_shared<NotificationSettingsSaveData>();
}

NotificationSettingsSaveFile::NotificationSettingsSaveFile(std::shared_ptr<saving::BinaryPathSerializer> serializer,
                                                           std::string path,
                                                           std::shared_ptr<NotificationSettingsSaveData> saveData,
                                                           const NotificationSettingsSaveDataController& controller)
    : writes_(std::move(serializer)), path_(std::move(path)), saveData_(std::move(saveData)) {
    changes_ = controller.OnSaveDataChangedAsObservable().Subscribe(
        [this](const rx::Unit&) { writes_.SerializeTo(saveData_, path_); });
}

}  // namespace px::notifications
