#include "common/notifications/notification_settings_save_data_controller.h"

#include <utility>

namespace px::notifications {

NotificationSettingsSaveDataController::NotificationSettingsSaveDataController(
    std::shared_ptr<NotificationSettingsSaveData> saveData,
    std::shared_ptr<const INotificationSettingsController> settings)
    : SaveDataController(std::move(saveData)), settings_(std::move(settings)) {}

void NotificationSettingsSaveDataController::Initialize() {
    disposables_ += settings_->DisallowedNotifications().ObserveCountChanged(true).Subscribe([this](size_t) {
        OnSaveDataChanged(settings_->DisallowedNotifications(), [this](const rx::ReactiveList<std::string>& list) {
            SaveData().disallowedNotifications.assign(list.begin(), list.end());
        });
    });
    disposables_ += settings_->HasRequestedSystemPermission().Subscribe([this](bool requested) {
        OnSaveDataChanged(requested, [this](bool value) { SaveData().hasRequestedSystemPermission = value; });
    });
    disposables_ += settings_->HasSystemPermission().Subscribe(
        [this](bool held) { OnSaveDataChanged(held, [this](bool value) { SaveData().hasSystemPermission = value; }); });
    SetIsInitialized(true);
}

void NotificationSettingsSaveDataController::Dispose() {
    disposables_.Clear();
    SetIsInitialized(false);
}

}  // namespace px::notifications
